/*
 * Holds the four balances and the energy refill. The INC and DEC functions go through credit and
 * debit, which end in changeBalance, where the new balance is stored and flushed. While the player
 * is signed out, debit also adds to a pending total and credit reduces it. Energy does not grow by
 * itself: InitEnergyTimer has to be called to turn elapsed time into units.
 */
#include "records/wallet.h"

#include <algorithm>

#include "engine/store.h"
#include "records/stored_numbers.h"
#include "records/stored_time.h"

namespace quillan {
namespace {

struct CurrencyKeys {
    const char* balance;
    const char* pendingSpend;
};

// The rows stand in the order of Currency, whose value is the index.
constexpr CurrencyKeys kKeys[] = {
    {"GameCoin", "SOTranCoin"},
    {"GameDiamond", "SOTranDiam"},
    {"GameTools", "SOTranTool"},
    {"GameChefCap", "SOTranCap"},
};

// Leaves more than a billion between a balance and the largest 32-bit int, as room for the change
// that is added to it.
constexpr int kLargestBalance = 999'999'999;

const StoredTime kRefillStart{"GlobalTimerSavedMonth", "GlobalTimerSavedDay", "GlobalTimerSavedHour",
                              "GlobalTimerSavedMin", "GlobalTimerSavedSec"};

void changeBalance(Currency currency, int change) {
    const int changed = balance(currency) + change;
    // Energy 9 plus 3 stores 10; the other currencies have no such stop.
    store().setInt(balanceKey(currency), currency == Currency::Energy ? std::min(changed, kFullEnergy) : changed);
    store().flush();
}

} // namespace

const char* balanceKey(Currency currency) {
    return kKeys[static_cast<int>(currency)].balance;
}

const char* pendingSpendKey(Currency currency) {
    return kKeys[static_cast<int>(currency)].pendingSpend;
}

int balance(Currency currency) {
    return storedWithin(balanceKey(currency), -kLargestBalance, kLargestBalance);
}

void credit(Currency currency, int amount) {
    const int pending = storedCount(pendingSpendKey(currency));
    // With 30 pending, a credit of 20 leaves 10 pending, and one of 50 leaves 0.
    if (!isSignIn && pending > 0)
        store().setInt(pendingSpendKey(currency), std::max(pending - amount, 0));
    changeBalance(currency, amount);
}

void debit(Currency currency, int amount) {
    // Must run before the balance changes. Spending from full energy starts a new count; below
    // that, the count already running goes on.
    if (currency == Currency::Energy && getTools() >= kFullEnergy)
        restartEnergyClock();
    if (!isSignIn)
        store().setInt(pendingSpendKey(currency), storedCount(pendingSpendKey(currency)) + amount);
    changeBalance(currency, -amount);
}

int getCoin() {
    return balance(Currency::Coins);
}

int getDiamond() {
    return balance(Currency::Diamonds);
}

int getTools() {
    return balance(Currency::Energy);
}

int getChefCap() {
    return balance(Currency::ChefCaps);
}

void INCCoin(int amount) {
    credit(Currency::Coins, amount);
}

void INCDiamond(int amount) {
    credit(Currency::Diamonds, amount);
}

void INCTools(int amount) {
    credit(Currency::Energy, amount);
}

void INCChefCap(int amount) {
    credit(Currency::ChefCaps, amount);
}

void DECCoin(int amount) {
    debit(Currency::Coins, amount);
}

void DECDiamond(int amount) {
    debit(Currency::Diamonds, amount);
}

void DECTools(int amount) {
    debit(Currency::Energy, amount);
}

void DECChefCap(int amount) {
    debit(Currency::ChefCaps, amount);
}

void restartEnergyClock() {
    kRefillStart.setToNow();
}

float InitEnergyTimer() {
    if (getTools() >= kFullEnergy)
        return 0;
    const double elapsed = kRefillStart.secondsElapsed();
    // 2000 seconds make 2.2, so 2 units. Clamping before the cast holds a long absence to 10 units
    // and a negative time to 0.
    const int units = static_cast<int>(std::clamp<double>(elapsed / kEnergyRefillSeconds, 0, kFullEnergy));
    if (units > 0)
        INCTools(units);
    // A start that lies ahead is last year's, or the device's clock was turned back.
    if (units > 0 || elapsed < 0)
        restartEnergyClock();
    // 300 seconds elapsed give 600; the 2000 above give -1100.
    return static_cast<float>(kEnergyRefillSeconds - elapsed);
}

} // namespace quillan

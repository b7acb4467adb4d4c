/*
 * Decides which gift is offered next and keeps it in the store. drawFreeGift draws once and is
 * then blocked by a flag until retireFreeGift clears it and advances the counter, so repeated
 * calls leave the offer as it is.
 */
#include "records/free_gifts.h"

#include "engine/random.h"
#include "engine/store.h"
#include "records/once_flags.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

constexpr const char* kKindKey = "FGRewardType";
constexpr const char* kAmountKey = "FGRewardValue";
constexpr const char* kCounterKey = "FGClaimCounter";
constexpr const char* kDrawnKey = "isRewardValueset";

constexpr int kChefCapTurn = 10;
constexpr int kLastTurn = 11;

void storeInt(const char* key, int value) {
    store().setInt(key, value);
    store().flush();
}

void offer(Currency kind, int least, int most) {
    setFGType(kind);
    // Both ends are included: for 8 to 10 this adds randomBelow(3), which is 0 to 2, to 8.
    setFGRewardValue(least + randomBelow(most - least + 1));
}

} // namespace

Currency getFGType() {
    const int kind = store().getInt(kKindKey);
    return kind >= 0 && kind < std::ssize(kCurrencies) ? static_cast<Currency>(kind) : Currency::Coins;
}

void setFGType(Currency kind) {
    storeInt(kKindKey, static_cast<int>(kind));
}

int getFGRewardValue() {
    return storedCount(kAmountKey);
}

void setFGRewardValue(int amount) {
    storeInt(kAmountKey, amount);
}

int getFGlaimCounter() {
    return storedWithin(kCounterKey, 0, kLastTurn);
}

void setFGlaimCounter() {
    const int paid = getFGlaimCounter();
    storeInt(kCounterKey, paid == kLastTurn ? 0 : paid + 1);
}

void drawFreeGift() {
    if (!claimOnce(kDrawnKey))
        return;
    // After ten paid gifts the eleventh is chef caps. Otherwise the stored kind is still that of
    // the previous gift: coins lead to diamonds, and diamonds or chef caps lead to coins.
    if (getFGlaimCounter() == kChefCapTurn)
        offer(Currency::ChefCaps, 2, 5);
    else if (getFGType() == Currency::Coins)
        offer(Currency::Diamonds, 8, 10);
    else
        offer(Currency::Coins, 30, 50);
}

void retireFreeGift() {
    store().setBool(kDrawnKey, false);
    setFGlaimCounter();
}

} // namespace quillan

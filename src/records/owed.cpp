/*
 * Keeps promised rewards in the store until they are paid. noteOwed and noteOwedStars record a
 * debt, the pay functions clear it and hand the reward over, and payAllThatIsOwed settles whatever
 * is still recorded.
 */
#include "records/owed.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/store.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

constexpr const char* kStarsKey = "OwedStars";
constexpr const char* kTruckKey = "OwedStarsTruck";
constexpr const char* kLevelKey = "OwedStarsLevel";

std::string owedKey(Currency currency) {
    return format("Owed%s", balanceKey(currency));
}

} // namespace

// A negative amount takes debt away, but not below 0: with 50 owed, -80 leaves 0.
void noteOwed(Currency currency, int amount) {
    store().setInt(owedKey(currency), std::max(storedCount(owedKey(currency)) + amount, 0));
    store().flush();
}

void payOwed(Currency currency, int amount) {
    noteOwed(currency, -amount);
    credit(currency, amount);
}

void noteOwedStars(int truck, int level, int stars) {
    store().setInt(kTruckKey, truck);
    store().setInt(kLevelKey, level);
    store().setInt(kStarsKey, stars);
    store().flush();
}

void payOwedStars(int truck, int level, int stars) {
    // Not flushed here, because setNumberOfStar flushes after it has set the stars.
    store().setInt(kStarsKey, 0);
    setNumberOfStar(truck, truck, level, stars);
}

void payAllThatIsOwed() {
    for (const Currency currency : kCurrencies)
        if (const int amount = storedCount(owedKey(currency)); amount > 0)
            payOwed(currency, amount);
    // The clamps on truck and level keep the stars on a restaurant and level that exist.
    if (const int stars = storedWithin(kStarsKey, 0, kMaxStars); stars > 0)
        payOwedStars(storedWithin(kTruckKey, 1, kTruckCount), storedWithin(kLevelKey, 1, kLevelCount), stars);
}

} // namespace quillan

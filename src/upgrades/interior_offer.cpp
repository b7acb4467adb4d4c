/*
 * Works out an interior item's level, next price and affordability from the records of the running
 * country and truck, with one clamped level as the basis.
 */
#include "upgrades/interior_offer.h"

#include <algorithm>

#include "catalogue/item_ids.h"
#include "catalogue/item_values.h"
#include "catalogue/prices.h"
#include "records/items.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {

// A recorded level below 0 counts as 0, and one above the top step as the top step.
int interiorLevel(int item) {
    return std::clamp(getItemLevel(RunningCountry, RunningTruck, item), 0, kTopInteriorStep);
}

bool isFullyUpgraded(int item) {
    return interiorLevel(item) == kTopInteriorStep;
}

bool isRecomended(int item) {
    return hasOpenStep(item, kTopInteriorStep);
}

int nextLevelPrice(int item) {
    return getItemUnlockPrice(RunningCountry, RunningTruck, item, interiorLevel(item) + 1);
}

void repairNextLevelPrice(int item) {
    constexpr int kMarkUp = 10;
    if (nextLevelPrice(item) > 1)
        return;
    // With an owned level priced 200 and a next price of 0, the next becomes 210, and a second
    // call then returns early.
    const int level = interiorLevel(item);
    const int ownedPrice = getItemUnlockPrice(RunningCountry, RunningTruck, item, level);
    setItemUnlockPrice(RunningCountry, RunningTruck, item, level + 1, ownedPrice + kMarkUp);
}

bool canBuyNextLevel(int item) {
    // The level is tested first, so no price is looked up beyond the top step.
    return !isFullyUpgraded(item) && getCoin() >= nextLevelPrice(item);
}

} // namespace quillan

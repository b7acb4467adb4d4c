/*
 * Checks whether at least one upgrade can be paid for right now. Food and machines share
 * isAffordable over different item lists, while decorations use two checks of their own. An empty
 * list gives false.
 */
#include "menus/affordable_upgrades.h"

#include <algorithm>

#include "catalogue/item_values.h"
#include "catalogue/kitchen_upgrades.h"
#include "catalogue/prices.h"
#include "catalogue/restaurant.h"
#include "records/items.h"
#include "records/running.h"
#include "records/wallet.h"
#include "upgrades/interior_offer.h"

namespace quillan {
namespace {

bool isAffordable(int item) {
    const int level = getItemLevel(RunningCountry, RunningTruck, item);
    // The price is that of the next level, 3 for an item at level 2, and is looked up only if
    // hasOpenStep agrees.
    return hasOpenStep(item, getTopStep(item)) &&
           getCoin() >= getItemUnlockPrice(RunningCountry, RunningTruck, item, level + 1);
}

bool isAnyAffordable(const std::vector<int>& items) {
    return std::any_of(items.begin(), items.end(), isAffordable);
}

} // namespace

bool isFoodUpgradeAvailWithCoin() {
    return isAnyAffordable(getUpgradeFoodList());
}

bool isMachineUpgradeAvailWithCoin() {
    return isAnyAffordable(getUpgradeAppliancesList());
}

bool isDecorationUpgradeAvailWithCoin() {
    for (int item : runningOrFirstRestaurant().interiorIds())
        if (isRecomended(item) && canBuyNextLevel(item))
            return true;
    return false;
}

} // namespace quillan

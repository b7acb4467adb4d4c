/*
 * Counts the running restaurant's items that have reached a needed level and records the count
 * beside the number of items. Without a running restaurant nothing is recorded.
 */
#include "catalogue/kitchen_achievements.h"

#include "catalogue/kitchen_upgrades.h"
#include "catalogue/restaurant.h"
#include "records/achievements.h"
#include "records/items.h"
#include "records/running.h"

namespace quillan {
namespace {

/// Records how many of the items have reached the level that `levelNeeded` gives for their id.
template <class LevelNeeded>
void recordItems(Feat feat, IdRange items, LevelNeeded levelNeeded) {
    // The count starts afresh from the stored levels each time, so repeated calls do not add up.
    int count = 0;
    for (const int id : items)
        count += getItemLevel(RunningCountry, RunningTruck, id) >= levelNeeded(id);
    recordFeat(feat, count, items.size());
}

// Level 1 is the item itself, so reaching it means owning it.
void recordOwned(Feat feat, IdRange items) {
    recordItems(feat, items, [](int) { return 1; });
}

} // namespace

void addAchievementUnlockAllAppliances() {
    if (const Restaurant* restaurant = runningRestaurant())
        recordOwned(Feat::AppliancesUnlocked, restaurant->applianceIds());
}

void addAchievementFullyUpgradeAllAppliances() {
    // `getTopStep` is called for each id, because the storage is complete at level 3 and the other
    // appliances at level 4.
    if (const Restaurant* restaurant = runningRestaurant())
        recordItems(Feat::AppliancesUpgraded, restaurant->applianceIds(), getTopStep);
}

void addAchievementUnLockReciepes() {
    if (const Restaurant* restaurant = runningRestaurant())
        recordOwned(Feat::RecipesUnlocked, restaurant->finalDishIds());
}

} // namespace quillan

/*
 * Derives an item's cook time, burning time and coins from its level. The level is either the one
 * owned or the number of steps open at some level, which `countOpenSteps` finds.
 */
#include "catalogue/item_values.h"

#include <algorithm>

#include "catalogue/restaurant.h"
#include "records/items.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr int kFirstCookTime = 5;
constexpr int kShortestCookTime = 2;
constexpr int kCoinsPerUpgrade = 2;
constexpr float kForgivingBurnFactor = 3;

} // namespace

// Stops at the first step that is still closed, so a later step counts only if all before it are
// open. With steps opening at 4, 7 and 10, level 8 gives 2.
int countOpenSteps(int country, int truck, int id, int topStep, int level) {
    int steps = 0;
    while (steps < topStep && getItemUnlockLevel(country, truck, id, steps + 1) <= level)
        ++steps;
    return steps;
}

bool hasOpenStep(int id, int topStep) {
    const int reach = getReachLevel(RunningCountry, RunningTruck);
    return getItemLevel(RunningCountry, RunningTruck, id) <
           countOpenSteps(RunningCountry, RunningTruck, id, topStep, reach);
}

float getItemPatience(int country, int truck, int id, bool atLevel) {
    const int level =
        atLevel ? countOpenSteps(country, truck, id, kTopKitchenStep, WhichLevel) : getItemLevel(country, truck, id);
    // Levels 1 to 4 cook in 5, 4, 3 and 2 seconds; the lower bound keeps higher levels at 2.
    return static_cast<float>(std::max(kFirstCookTime - (level - 1), kShortestCookTime));
}

float getItemBurningTime(int country, int truck, int id) {
    // Each level adds two seconds of grace while the cook time loses one, so burning takes 8 + 5 =
    // 13 seconds at level 1 and 14 + 2 = 16 at level 4.
    const int grace = 2 * getItemLevel(country, truck, id) + 6;
    const float seconds = std::max(getItemPatience(country, truck, id, false) + static_cast<float>(grace), 1.0f);
    const Restaurant* restaurant = runningRestaurant();
    const bool forgiving = restaurant && restaurant->forgivingLevels > 0 && WhichLevel <= restaurant->forgivingLevels;
    return forgiving ? kForgivingBurnFactor * seconds : seconds;
}

int getItemCoin(int country, int truck, int id, bool atReach) {
    const int level = atReach ? countOpenSteps(country, truck, id, kTopKitchenStep, getReachLevel(country, truck))
                              : getItemLevel(country, truck, id);
    // Level 1 earns the initial coins and each further level 2 more: 5 at first becomes 11 at
    // level 4. An item at level 0 would fall 2 below its initial coins, but never under 1.
    return std::max(getItemInitCoin(country, truck, id) + kCoinsPerUpgrade * (level - 1), 1);
}

} // namespace quillan

/*
 * Works out a level's size from its number, and collects the dishes it can use. `setupLevel` runs
 * the steps in a fixed order and leaves the results in shared level state. Dishes are counted
 * first and then grouped into orders, so the customer total follows from the dishes.
 */
#include "play/level_generator.h"

#include <algorithm>

#include "catalogue/dish_variants.h"
#include "catalogue/goals.h"
#include "catalogue/item_ranges.h"
#include "engine/random.h"
#include "play/level_orders.h"
#include "play/level_state.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr double kCoinGoalGainPerLevel = 0.4;

constexpr int kFirstGrowingLevel = 3;
constexpr int kFirstLevelWithLargeOrders = 9;
constexpr int kOpeningDishes = 5;
constexpr int kFewestGrownDishes = 7;
constexpr float kDishesPerLevel = 1.8f;
/// The last levels would outgrow this, and draw their number from the few just below it.
constexpr int kMostDishes = 80;
constexpr int kMostDishesSpread = 6;

/// The shares of a level's dishes that come in orders of three and of two, and how the one grows at the other's cost.
constexpr double kShareInThrees = 0.6;
constexpr double kShareInTwos = 0.38;
constexpr double kShareShiftPerLevel = 0.004;

void storeCoinGoalPercentages() {
    const int hardness = getTruckHardness(RunningCountry, RunningTruck);
    const double base = hardness == 1 ? 55 : hardness == 2 ? 65 : 75;
    // Fills in every level of the restaurant, not just the running one. With hardness 1, level 1
    // asks for 55 percent and level 11 for 59.
    for (int level = 1; level <= kLevelCount; ++level)
        setCoinGoalPercentage(RunningCountry, RunningTruck, level,
                              static_cast<float>(base + kCoinGoalGainPerLevel * (level - 1)));
}

int drawDishCount(int level) {
    if (level < kFirstGrowingLevel)
        return kOpeningDishes;
    // Level 3 gives 5 and is raised to 7, level 12 gives 21, and level 46 gives 82, which is over
    // the limit and becomes a draw from 75 to 80.
    const int dishes = static_cast<int>(static_cast<float>(level) * kDishesPerLevel);
    if (dishes > kMostDishes)
        return kMostDishes - kMostDishesSpread + 1 + randomBelow(kMostDishesSpread);
    return std::max(dishes, kFewestGrownDishes);
}

// Level 12 with 21 dishes: 0.648 of them make 4 orders of three, 9 dishes remain, 0.332 of the
// total makes 3 orders of two, and 3 single dishes are left. That is 10 customers.
void shareDishesAmongOrders(int level, int dishes) {
    const double shift = kShareShiftPerLevel * level;
    const float total = static_cast<float>(dishes);
    MaxThreeActCount = static_cast<int>(static_cast<float>(kShareInThrees + shift) * total / 3.0f);
    const int rest = dishes - 3 * MaxThreeActCount;
    // The cap at half the rest keeps the number of single orders from going below zero.
    MaxTwoActCount = std::min(static_cast<int>(total * static_cast<float>(kShareInTwos - shift) * 0.5f), rest / 2);
    MaxOneActCount = rest - 2 * MaxTwoActCount;
}

void setCounts(int level) {
    // One customer for each dish, until larger orders lower the number of customers. In levels 1
    // and 2 the three order counts stay at zero.
    LevelTotalCustomer = LevelTotalActivity = drawDishCount(level);
    MaxOneActCount = MaxTwoActCount = MaxThreeActCount = 0;
    if (level >= kFirstLevelWithLargeOrders) {
        shareDishesAmongOrders(level, LevelTotalActivity);
        LevelTotalCustomer = MaxOneActCount + MaxTwoActCount + MaxThreeActCount;
    } else if (level >= kFirstGrowingLevel) {
        MaxOneActCount = LevelTotalActivity;
    }
}

void listDishes() {
    UnlockActivityList = availableDishes({FinalRecipeStart, FinalRecipeEnd});
    // Keeps base dishes only, so a variant is not listed beside its base.
    std::erase_if(UnlockActivityList, [](int dish) { return baseDishOf(dish) != dish; });

    LastUnlockActivityList.clear();
    LastUnlockActivityCount.fill(0);
    for (const int recent : getLastUnlockActivityList(kRecentDishCount)) {
        // Available variants turn into their base before the duplicate test, so two variants of
        // one dish count once.
        const int dish = isDishAvailable(recent) ? baseDishOf(recent) : recent;
        if (std::ranges::count(LastUnlockActivityList, dish) == 0)
            LastUnlockActivityList.push_back(dish);
    }
}

} // namespace

void setupLevel() {
    storeCoinGoalPercentages();
    setRecipeLoopValue();
    setCounts(WhichLevel);
    listDishes();
    PrepareAllData();
    // Clears the likes of the level before, as only a level with the likes goal sets them again.
    LikeCustomer.fill(kGivesNoLike);
    if (hasGoal(Goal::Likes))
        generateLikeCustomer();
}

void generateLikeCustomer() {
    // Needs `LevelTotalCustomer` to be set. The cap keeps the fill within the array when the
    // spares would run past its end.
    std::fill_n(LikeCustomer.begin(), std::min(LevelTotalCustomer + kSpareOrdinals, kMaxOrdinals), kGivesLike);
}

} // namespace quillan

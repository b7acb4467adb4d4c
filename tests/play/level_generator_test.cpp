/*
 * Sets up levels for a chosen restaurant and checks the globals that result: dish and customer
 * counts, goals, likes and the order list. generate() brings the player's records and the
 * leftovers of an earlier level into a known state before setupLevel(), so a test can call it
 * repeatedly. expectSoundLevel() reads the orders back and holds the rules for every restaurant
 * and level, while the other tests pin exact figures for single levels.
 */
#include "play/level_generator.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/configuration.h"
#include "catalogue/dish_variants.h"
#include "catalogue/goals.h"
#include "catalogue/recipes.h"
#include "catalogue/restaurant.h"
#include "engine/format.h"
#include "play/level_orders.h"
#include "play/level_state.h"
#include "records/items.h"
#include "records/lessons.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

using testing::Each;
using testing::ElementsAre;

/// Sets a level up for a player who has just reached it, coming from the map.
void generate(int truck, int level) {
    setRunningRestaurant(truck);
    WhichLevel = level;
    // A stored reach level never falls, so a test that wants several levels of one restaurant to
    // be newly reached has to generate them in rising order.
    setReachLevel(truck, truck, level);
    setTruckConfig();
    // Cleared so that a hint found after setupLevel() was chosen by this call and is not left from
    // an earlier one.
    SelectedHintActivity = kNoDish;
    isHintAvailable = false;
    clearData();
    setupLevel();
}

// The default count is read at each call, so it fits the level generated last. A larger count also
// takes in the entries behind the regular customers.
std::vector<Order> orders(int count = LevelTotalCustomer) {
    return {CustActivity.begin(), CustActivity.begin() + count};
}

void expectMakeable(int dish) {
    EXPECT_TRUE(runningRestaurant()->finalDishIds().contains(dish) && isDishAvailable(dish)) << dish;
    EXPECT_FALSE(getRecipe(dish).empty()) << dish;
    // These two are priced with an ingredient that opens later, but are made without it.
    if (RunningTruck == 9 && (dish == 502 || dish == 504))
        return;
    for (const int ingredient : getRecipe(dish))
        EXPECT_GE(getItemLevel(RunningCountry, RunningTruck, ingredient), 1) << dish << " needs " << ingredient;
}

void expectSoundLevel() {
    int ordersOfSize[4] = {};
    for (const Order& order : orders()) {
        // A failed ASSERT leaves this function, so a size above 3 never indexes past the end of
        // ordersOfSize.
        ASSERT_TRUE(!order.empty() && order.size() <= 3);
        ++ordersOfSize[order.size()];
        std::ranges::for_each(order, expectMakeable);
    }
    // Level 9 of restaurant 2 has 3, 2 and 3 orders of each size, which makes 3 + 4 + 9 = 16
    // dishes. Single orders are not compared with MaxOneActCount, which is 0 at level 2 although
    // five customers order there.
    EXPECT_EQ(ordersOfSize[1] + 2 * ordersOfSize[2] + 3 * ordersOfSize[3], LevelTotalActivity);
    EXPECT_EQ(ordersOfSize[2], MaxTwoActCount);
    EXPECT_EQ(ordersOfSize[3], MaxThreeActCount);

    EXPECT_TRUE(LevelGoalCoin > 0 && LevelGoalCoin < LevelTotalCoin);
    EXPECT_TRUE(LevelGoalDish > 0 && LevelGoalDish < LevelTotalActivity);
    EXPECT_TRUE(!isTimedLevel() || LevelTotalSeconds > LevelTotalActivity);
    EXPECT_EQ(std::ranges::count(LikeCustomer, kGivesLike),
              hasGoal(Goal::Likes) ? LevelTotalCustomer + kSpareOrdinals : 0);
}

TEST(LevelGenerator, EveryLevelOfEveryRestaurantCanBeServed) {
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        for (int level = 1; level <= kLevelCount; ++level) {
            SCOPED_TRACE(format("truck %d, level %d", truck, level));
            generate(truck, level);
            expectSoundLevel();
        }
    }
}

TEST(LevelGenerator, TheVeryFirstLevelIsFiveOfOneDish) {
    generate(1, 1);
    EXPECT_EQ(LevelTotalCustomer, 5);
    EXPECT_THAT(orders(15), Each(ElementsAre(502)));
    EXPECT_EQ(LevelTotalCoin, 50);
    EXPECT_EQ(LevelGoalCoin, 20);
    EXPECT_FLOAT_EQ(getCoinGoalPercentage(1, 1, 50), 94.6f);
}

TEST(LevelGenerator, CountsGrowWithTheLevel) {
    // level, dishes, customers, orders of one, two and three
    const std::array<int, 6> cases[] = {
        {2, 5, 5, 0, 0, 0},     {3, 7, 7, 7, 0, 0},     {5, 9, 9, 9, 0, 0},   {8, 14, 14, 14, 0, 0},
        {9, 16, 8, 3, 2, 3},    {10, 18, 9, 3, 3, 3},   {11, 19, 8, 1, 3, 4}, {20, 36, 15, 2, 5, 8},
        {30, 54, 23, 4, 7, 12}, {44, 79, 31, 3, 8, 20},
    };
    for (const auto& counts : cases) {
        generate(2, counts[0]);
        EXPECT_EQ((std::array{WhichLevel, LevelTotalActivity, LevelTotalCustomer, MaxOneActCount, MaxTwoActCount,
                              MaxThreeActCount}),
                  counts);
    }

    std::vector<int> dishes;
    // The dish count of level 45 differs between draws, so it takes many of them to meet both 75
    // and 80.
    for (int draw = 0; draw < 40; ++draw) {
        generate(2, 45);
        dishes.push_back(LevelTotalActivity);
    }
    EXPECT_EQ(std::ranges::min(dishes), 75);
    EXPECT_EQ(std::ranges::max(dishes), 80);
}

TEST(LevelGenerator, RecentDishesFoldOntoTheirBaseDishWhenOwned) {
    generate(1, 9);
    EXPECT_THAT(getLastUnlockActivityList(4), ElementsAre(508, 506, 503, 501));
    EXPECT_THAT(LastUnlockActivityList, ElementsAre(508, 506, 502, 501));
    EXPECT_THAT(UnlockActivityList, ElementsAre(501, 502, 506, 508));

    LevelTotalActivity = 36;
    // Of 36 dishes, five orders of the first dish in the list are too few and six are enough,
    // while three suffice for the others.
    LastUnlockActivityCount = {5, 3, 3, 3};
    EXPECT_FALSE(checkUnlockActivityTargetDone());
    LastUnlockActivityCount = {6, 3, 3, 3};
    EXPECT_TRUE(checkUnlockActivityTargetDone());
}

TEST(LevelGenerator, TheFirstCustomerOrdersANewDishUntilItIsTaught) {
    generate(1, 20);
    EXPECT_TRUE(isHintAvailable);
    EXPECT_EQ(SelectedHintActivity, 511);
    EXPECT_THAT(CustActivity[0], ElementsAre(511));

    setDishTaught(1, 1, 511, true);
    generate(1, 20);
    EXPECT_FALSE(isHintAvailable);

    generate(6, 32); // opens 509, which has no walk-through
    EXPECT_FALSE(isHintAvailable);
}

TEST(LevelGenerator, TheComboLessonGetsItsThreeDishes) {
    generate(1, 11);
    EXPECT_THAT(orders(2), ElementsAre(Order{501}, Order{502, 506}));

    setComboHintComplete();
    generate(1, 11);
    EXPECT_THAT(orders(2), testing::Not(ElementsAre(Order{501}, Order{502, 506})));
}

// Asks for one dish four times with one order of each size left. Each grant uses up its size, so
// the answers are 1, 3 and 2, and with nothing left it is 1 again.
TEST(LevelGenerator, AnOrderSizeThatHasRunOutBecomesTheLargestLeft) {
    MaxOneActCount = MaxTwoActCount = MaxThreeActCount = 1;
    std::vector<int> granted;
    for (int customer = 0; customer < 4; ++customer)
        granted.push_back(filterActivity(1));
    EXPECT_THAT(granted, ElementsAre(1, 3, 2, 1));
}

} // namespace
} // namespace quillan

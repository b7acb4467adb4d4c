#include "play/level_totals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/interior_benefits.h"
#include "catalogue/restaurant.h"
#include "play/level_state.h"
#include "records/items.h"
#include "records/outfits.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr int kPlainDish = 501; // of one ingredient, in both restaurants used here

/// Three customers order 1, 2 and 3 of a dish that cooks in 2 s and sells for 50, or 56 with all upgrades.
void prepare(int truck, int level, int reach) {
    setRunningRestaurant(truck);
    WhichLevel = level;
    setReachLevel(truck, truck, reach);
    for (const int id : runningRestaurant()->ingredientIds()) {
        setItemInitCoin(truck, truck, id, 50);
        setItemLevel(truck, truck, id, 1);
        setItemUnlockLevel(truck, truck, id, -10);
    }
    for (const int id : runningRestaurant()->applianceIds())
        setItemUnlockLevel(truck, truck, id, -10);

    LevelTotalCustomer = 3;
    LevelTotalActivity = 6;
    for (int customer = 0; customer < LevelTotalCustomer; ++customer)
        CustActivityTemp[customer] = Order(customer + 1, kPlainDish);
}

TEST(LevelTotals, CoinsAndGoalsFollowPricesTipsAndReach) {
    const struct {
        int truck, level, reach, coins, coinGoal, dishGoal;
    } cases[] = {
        {1, 3, 3, 336, 137, 2},           // the opening levels count on prices alone
        {1, 5, 3, 336 + 30 + 15, 155, 2}, // tips, and 0.4255 of the 36 coins that upgrades would add
        {1, 5, 4, 336 + 30 + 15, 288, 4}, // no newcomer any more
        {5, 21, 20, 336 + 30 + 20, 304, 4},
        {5, 19, 20, 336 + 20, 281, 4}, // a level of dishes has no tips
    };
    for (const auto& [truck, level, reach, coins, coinGoal, dishGoal] : cases) {
        SCOPED_TRACE(testing::Message() << truck << '/' << level << '/' << reach);
        prepare(truck, level, reach);
        generateFinalActivitySteps();
        EXPECT_EQ(LevelTotalCoin, coins);
        EXPECT_EQ(LevelGoalCoin, coinGoal);
        EXPECT_EQ(LevelGoalDish, dishGoal);
    }
}

TEST(LevelTotals, ExpectedDecorationAndCombosRaiseTheTotal) {
    prepare(5, 21, 20);
    setInteriorBenefit(5, 5, kTipAmount, 0, 12, 2);
    generateFinalActivitySteps();
    EXPECT_EQ(LevelTotalCoin, 386 + 7);

    setInteriorBenefit(5, 5, kExtraCustomers, 0, 12, 12);
    ASSERT_GE(getInteriorBenefitValueUptoReachLevel(5, 5, kExtraCustomers), 2);
    generateFinalActivitySteps();
    EXPECT_GT(LevelTotalCoin, 386 + 7);
    EXPECT_GT(LevelGoalCustomer, 2);

    for (const auto& [dishes, comboCoins] : {std::pair{15, 0}, {20, 15}}) {
        LevelTotalActivity = dishes;
        generateFinalActivitySteps();
        EXPECT_EQ(LevelTotalComboCoin, comboCoins);
    }
}

TEST(LevelTotals, ATimedLevelShrinksWithReach) {
    setDressUpBenefit(DressUpBenefitCode::LevelTime, 25);
    MaxTwoActCount = MaxThreeActCount = 1;
    prepare(5, 21, 20);
    generateFinalActivitySteps();
    EXPECT_EQ(LevelTotalSeconds, 2 + 25 + 12); // 12 s of cooking, less two entry intervals; 2 s a dish

    prepare(5, 22, 20);
    generateFinalActivitySteps();
    EXPECT_EQ(LevelTotalSeconds, 18 + 12);
}

TEST(LevelTotals, SpareCustomersRepeatTheOrdersAndNothingOfAnEarlierLevelFollows) {
    CustActivity.fill({519});
    prepare(5, 21, 20);
    generateFinalActivitySteps();
    for (int ordinal = 0; ordinal < 3 + kSpareOrdinals; ++ordinal)
        EXPECT_EQ(std::ssize(CustActivity[ordinal]), ordinal % 3 + 1) << ordinal;
    EXPECT_THAT(std::span(CustActivity).subspan(3 + kSpareOrdinals), testing::Each(testing::IsEmpty()));
}

TEST(LevelTotals, AReplayEndsWhereBetterPricesHaveEarnedTheTotal) {
    prepare(1, 3, 3);
    setNumberOfStar(1, 1, 3, 1);
    generateFinalActivitySteps();
    EXPECT_EQ(LevelTotalActivity, 6);

    for (const int id : runningRestaurant()->ingredientIds()) {
        // Bought ahead of the reach level: 20 coins a dish against a total of 6 times 14.
        setItemInitCoin(1, 1, id, 14);
        setItemUnlockLevel(1, 1, id, 3);
        setItemLevel(1, 1, id, 4);
    }
    generateFinalActivitySteps();
    EXPECT_EQ(LevelTotalCustomer, 3);
    EXPECT_EQ(LevelTotalActivity, 4);
}

} // namespace
} // namespace quillan

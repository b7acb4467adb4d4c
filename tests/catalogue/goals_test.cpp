/*
 * Checks which goals a level sets, how long a randomly drawn rule lasts, and the texts and icons
 * that go with goals. Goals follow from the restaurant and level, and practice cuts them down. The
 * advice for coins also looks at the wallet and the item levels, so the order in which a test
 * changes these matters.
 */
#include "catalogue/goals.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/configuration.h"
#include "catalogue/restaurant.h"
#include "records/items.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {
namespace {

using enum Goal;

// Levels 0 and 51 are there for the edges: both give Coins, Customers and OneStar.
TEST(Goals, DependOnRestaurantLevelAndPractice) {
    const struct {
        int truck, level;
        std::vector<Goal> goals;
    } cases[] = {
        {1, 4, {Dishes, Customers, OneStar}},     {2, 4, {Likes, Customers, OneStar}},
        {1, 44, {Likes, Time, NoLostCustomer}},   {8, 18, {Coins, Customers, NoBurntFood}},
        {27, 50, {Dishes, Customers, NoDustbin}}, {2, 0, {Coins, Customers, OneStar}},
        {1, 51, {Coins, Customers, OneStar}},
    };
    for (const auto& [truck, level, goals] : cases) {
        setRunningRestaurant(truck);
        EXPECT_EQ(getGoal(truck, truck, level), goals) << truck << '/' << level;
    }
    isPractice = true;
    EXPECT_THAT(getGoal(1, 1, 44), testing::ElementsAre(Coins, Customers));
}

TEST(Goals, ADrawnRuleHoldsForTheWholeAttempt) {
    setRunningRestaurant(7);
    WhichLevel = 18;
    std::set<Goal> rules;
    // If both rules are equally likely, twenty attempts miss one of them about once in 500,000
    // runs.
    for (int attempt = 0; attempt < 20; ++attempt) {
        beginLevelAttempt();
        const Goal shown = levelGoals().back();
        for (int look = 0; look < 5; ++look)
            EXPECT_EQ(levelGoals().back(), shown);
        rules.insert(shown);
    }
    EXPECT_THAT(rules, testing::ElementsAre(NoDustbin, NoLostCustomer));
}

TEST(Goals, CoinAdviceSuggestsUpgradesOnlyWhenTheyAreMissingAndAffordable) {
    const auto advice = [] { return getGoalMessage(Coins, GoalMessage::Advice); };
    setTruckConfig();
    INCCoin(200);
    WhichLevel = 4;
    EXPECT_EQ(advice(), "Firstly, Serve The Priority Customers!");
    WhichLevel = 5;
    EXPECT_EQ(advice(), "Use Booster/Upgrade Recipes To Finish Level");
    // This single coin tips the balance: the same level gave the general advice just before it.
    INCCoin(1);
    EXPECT_THAT(advice(), testing::StartsWith("Upgrade "));

    // With every ingredient and appliance at the top step nothing is left to suggest, so the
    // general advice returns although the coins are still there.
    for (const IdRange items : {runningRestaurant()->ingredientIds(), runningRestaurant()->applianceIds()})
        for (const int id : items)
            setItemLevel(1, 1, id, kTopKitchenStep);
    EXPECT_EQ(advice(), "Use Booster/Upgrade Recipes To Finish Level");
}

TEST(Goals, ThoseWithoutALookOfTheirOwnFallBack) {
    EXPECT_EQ(getGoalIconImageNameNew(Likes), "PAGoalIcon_Like2_NEW.png");
    EXPECT_EQ(getGoalIconImageName(OneStar), "PAGoalIcon_Timer.png");
    EXPECT_EQ(getGoalMessage(Inspector, GoalMessage::Failure), "Sorry! You Forget To Serve Inspector.");
    EXPECT_EQ(getGoalMessage(Inspector, GoalMessage::Congratulation), "");
    // A value outside the enumerators must give an empty text too.
    EXPECT_EQ(getGoalMessage(Goal{-1}, GoalMessage::Failure), "");
}

} // namespace
} // namespace quillan

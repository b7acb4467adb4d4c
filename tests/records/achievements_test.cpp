/*
 * Feeds single feats into the achievement counters and reads them back as percentages, which rest
 * on values in the store. Progress and claims belong to the running restaurant, so
 * setRunningRestaurant() decides which set a feat counts for.
 */
#include "records/achievements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

using testing::ElementsAre;

// The vector is a copy, so each id can be overwritten with its percentage in place.
std::vector<int> percentages(std::vector<AchievementId> ids) {
    for (int& id : ids)
        id = getAchievementPercentage(id);
    return ids;
}

TEST(Achievements, AreEarnedAndClaimedPerRestaurant) {
    setRunningRestaurant(3);
    for (int served = 0; served < 11; ++served) {
        // Checked before the serve is added, so ten serves are on record when it first holds.
        EXPECT_EQ(isAchievementClaimable(0), served == 10);
        addAchievementServeCustomer();
    }
    EXPECT_THAT(percentages({0, 1, 5, 9}), ElementsAre(100, 22, 1, 0));
    // The stored value runs on past the goal, 11 serves at 10 points each, while the percentage
    // read above stops at 100.
    EXPECT_EQ(store().getInt("0Achievement_Progress_3_3"), 110);

    setClaimed(3, 0);
    EXPECT_FALSE(isAchievementClaimable(0));
    EXPECT_EQ(store().getInt("Country_3_FoodTruck3Achievement_ 0Claimed"), 1);

    setRunningRestaurant(4);
    EXPECT_EQ(getAchievementPercentage(0), 0);
}

TEST(Achievements, EachFeatFeedsItsOwn) {
    using enum BoosterId;
    for (const BoosterId booster : {NoBurning, NoBurning, NoBurning, ZeroCookingTime, ZeroCookingTime})
        addAchievementUseAllBoosters(booster);
    EXPECT_THAT(percentages({15, 6, 7, 8}), ElementsAre(40, 50, 20, 5));

    addAchievementPrepareDish();
    addAchievementWatchAds();
    EXPECT_THAT(percentages({9, 13, 14}), ElementsAre(2, 20, 4));

    setReachLevel(1, 1, 6);
    addAchievementLevelUnLock();
    EXPECT_THAT(percentages({19, 20, 21}), ElementsAre(100, 25, 12));
}

TEST(Achievements, ProgressFromAnotherDeviceSurvivesUntilTheReset) {
    setAchievementPercentage(1, 80);
    setClaimed(1, 0);
    // One serve is worth 2 here, and the 80 already recorded is not lowered to it.
    addAchievementServeCustomer();
    EXPECT_EQ(getAchievementPercentage(1), 80);

    resetAllAchievement();
    addAchievementServeCustomer();
    EXPECT_EQ(getAchievementPercentage(1), 2);
    EXPECT_FALSE(isClaimed(1, 0));
}

} // namespace
} // namespace quillan

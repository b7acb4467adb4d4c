/*
 * Checks that the kitchen achievements turn item levels into percentages, rounded down.
 */
#include "catalogue/kitchen_achievements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "records/achievements.h"
#include "records/items.h"
#include "records/running.h"

namespace quillan {
namespace {

TEST(KitchenAchievements, FollowTheItemLevels) {
    setRunningRestaurant(9); // four appliances, the last its storage, and twelve recipes
    // Three of four appliances are unlocked, giving 75. Two count as full, 1001 at 4 and the
    // storage at 3, giving 50. Recipe 513 lies outside the twelve, so 2 of 12 gives 16.
    for (const auto& [id, level] : {std::pair{1001, 4}, {1002, 3}, {1003, -1}, {1004, 3}, {501, 1}, {512, 1}, {513, 1}})
        setItemLevel(9, 9, id, level);

    addAchievementUnlockAllAppliances();
    addAchievementFullyUpgradeAllAppliances();
    addAchievementUnLockReciepes();
    EXPECT_EQ(getAchievementPercentage(16), 75);
    EXPECT_EQ(getAchievementPercentage(17), 50);
    EXPECT_EQ(getAchievementPercentage(18), 16);
}

} // namespace
} // namespace quillan

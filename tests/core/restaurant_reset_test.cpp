/*
 * Plays two restaurants to the end, resets one and checks that its level, stars, earned coins,
 * items, lessons and claims start over while the other restaurant and the wallet stay as they
 * were.
 */
#include "core/restaurant_reset.h"

#include <gtest/gtest.h>

#include "catalogue/configuration.h"
#include "engine/store.h"
#include "records/achievements.h"
#include "records/items.h"
#include "records/lessons.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr int kFirstMachine = 1001;
constexpr int kFirstDish = 501;

void playThrough(int truck) {
    // This has to come first, because setTruckConfig takes no restaurant and works on the running
    // one.
    setRunningRestaurant(truck);
    setTruckStatus(truck, truck, 1);
    setReachLevel(truck, truck, kLevelCount);
    WhichLevel = kLevelCount;
    setTruckConfig();
    setItemLevel(truck, truck, kFirstMachine, 4);
    setNumberOfStar(truck, truck, kLevelCount, 3);
    store().setInt(earnedCoinsKey(truck, kLevelCount), 900);
    setDishTaught(truck, truck, kFirstDish, true);
    setClaimed(truck, 0);
}

TEST(ResetTruck, StartsOneRestaurantOverAndLeavesTheRest) {
    INCCoin(500);
    playThrough(2);
    playThrough(3);
    ResetTruck(3, 3);

    EXPECT_EQ(WhichLevel, 1);
    EXPECT_EQ(getReachLevel(3, 3), 1);
    EXPECT_EQ(getTotalStarOfTruck(3, 3), 0);
    EXPECT_EQ(store().getInt(earnedCoinsKey(3, kLevelCount)), 0);
    // The bound covers any starting level up to 1, so the test does not depend on how this machine
    // begins.
    EXPECT_LE(getItemLevel(3, 3, kFirstMachine), 1);
    EXPECT_FALSE(isDishTaught(3, 3, kFirstDish));
    EXPECT_FALSE(isClaimed(3, 0));

    // A reset does not take the restaurant away again.
    EXPECT_EQ(getTruckStatus(3, 3), 1);
    EXPECT_EQ(getCoin(), 500);
    EXPECT_EQ(getTotalStarOfTruck(2, 2), 3);
    EXPECT_EQ(getItemLevel(2, 2, kFirstMachine), 4);
}

} // namespace
} // namespace quillan

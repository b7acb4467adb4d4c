/*
 * Plays truck 14 through simulated taps and checks the timing of its oven, roti stove and coffee
 * jug. Each test starts a level with LevelPlay, taps stations by identity and compares the seconds
 * that pass with cookTime(), within kFrames.
 */
#include <gtest/gtest.h>

#include "restaurants/egypt/description.h"
#include "support/level_play.h"

namespace quillan::egypt {
namespace {

constexpr int kTruck = 14;
constexpr double kFrames = 0.06;

TEST(Truck14, ASourceWaitsItsTurnButTheChefDoesNotWalkToIt) {
    LevelPlay play({.truck = kTruck, .level = 20, .upgraded = true});
    play.tapStation(kFirstStoragePlate);
    play.tapStation(kSimitTray);
    play.secondsUntil([&] { return play.chef().getIsChefBusy(); });
    play.secondsUntil([&] { return !play.chef().getIsChefBusy(); });
    EXPECT_TRUE(play.station(kOvenSlot).isFree());

    const Vec2 atPlate = play.chef().position();
    // The tray's tap is queued behind the plate's, so the oven must be busy at most 0.26 s after
    // the chef is free again.
    EXPECT_LE(play.secondsUntil([&] { return play.station(kOvenSlot).getIsBusy(); }), 0.2 + kFrames);
    play.wait(1);
    EXPECT_EQ(play.chef().position(), atPlate);
}

TEST(Truck14, ARotiBakesForTheTimeOfFulAndTakesBeansUnlessItIsBurnt) {
    LevelPlay play;
    for (const bool burnt : {false, true}) {
        play.start({.truck = kTruck, .level = 15, .upgraded = true});
        play.use(kRotiTray);
        EXPECT_NEAR(play.secondsUntilReady(kRotiStove), cookTime(kFul), kFrames);
        if (burnt)
            play.station(kRotiStove).spoil();
        play.use({kRotiStove, kFulPot});
        EXPECT_EQ(play.hand(), std::vector<int>{burnt ? kRoti : kFul});
    }
}

TEST(Truck14, TheJugFillsTheFirstOfTwoCupsInHalfTheTime) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.use(kCoffeeJug);
    const double first = play.secondsUntilReady(kCoffeeCup);
    EXPECT_NEAR(first, 0.2 + cookTime(kCoffee) / 2, kFrames);
    // The first wait has used up part of the same pour, so both are added to time the second cup
    // from the start.
    EXPECT_NEAR(first + play.secondsUntilReady(kCoffeeCup + 1), cookTime(kCoffee), kFrames);
}

} // namespace
} // namespace quillan::egypt

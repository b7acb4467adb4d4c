#include <gtest/gtest.h>

#include "hud/level_boosters.h"

#include "restaurants/melbourne/description.h"
#include "support/level_play.h"

namespace quillan::melbourne {
namespace {

const LevelOptions kFullKitchen{.truck = 10, .level = 48, .upgraded = true};

/// Fills every plate, and leaves a second load waiting in the steamer.
void steamTwoLoads(LevelPlay& play) {
    play.use(kSteamer);
    play.secondsUntilReady(kDumplingPlate + 2);
    play.use(kSteamer);
    play.secondsUntilReady(kSteamer);
}

TEST(Truck10, AWaitingLoadMovesOnlyAtATap) {
    LevelPlay play(kFullKitchen);
    steamTwoLoads(play);
    play.use({kDumplingPlate, kDumplingPlate + 1});
    EXPECT_TRUE(play.station(kDumplingPlate).isFree());

    play.use(kSteamer);
    EXPECT_TRUE(play.station(kSteamer).isFree());
    EXPECT_NEAR(play.secondsUntilReady(kDumplingPlate), 0.32, 0.04);
    EXPECT_TRUE(play.station(kDumplingPlate + 1).getIsItemReady());
}

TEST(Truck10, ABurntLoadGoesIntoTheHand) {
    LevelPlay play(kFullKitchen);
    steamTwoLoads(play);
    play.secondsUntilBurnt(kSteamer);
    play.use(kSteamer);
    EXPECT_EQ(play.chef().hand(), (std::vector<HeldItem>{{kDumplings, true}}));
}

// The booster cuts the steaming, and the plates take their time to fill all the same.
TEST(Truck10, TheZeroCookingTimeBoosterDoesNotHurryThePlates) {
    LevelPlay play(kFullKitchen);
    isNoCookingTime = true;
    play.use(kSteamer);
    EXPECT_NEAR(play.secondsUntilReady(kDumplingPlate), 0.1 + 0.32, 0.04);
}

TEST(Truck10, AGelatoNeedsAFreePlateAsWellAsAShaper) {
    LevelPlay play(kFullKitchen);
    play.use({kRoseTub, kCoconutTub, kRoseTub});
    play.secondsUntilReady(kSpaghettiPlate + 2);
    play.use(kCoconutTub);
    EXPECT_TRUE(play.station(kShaper).isFree());

    play.use({kSpaghettiPlate + 1, kCoconutTub});
    EXPECT_TRUE(play.station(kShaper).getIsBusy());
    play.secondsUntilReady(kSpaghettiPlate + 1);
    play.use({kSpaghettiPlate, kSyrupBowl});
    EXPECT_EQ(play.hand(), (std::vector<int>{kCoconutSpaghetti, kChocoRoseSpaghetti}));
}

// At a station that is not the walk-through's step the chef does nothing at all, and does not protest at an empty
// plate.
TEST(Truck10, AStationThatIsNotTheStepDoesNothingWhenTheChefComes) {
    LevelPlay play({.truck = 10, .level = 48, .upgraded = true, .teaches = kDumplings});
    play.secondsUntil([&] { return play.hintStep() == kSteamer; });
    play.use(kSteamer);
    play.secondsUntil(
        [&] { return play.hintStep() == kDumplingPlate && play.station(kDumplingPlate).getIsItemReady(); });
    play.tapStation(kDumplingPlate);
    play.use(kDumplingPlate);
    play.wait(1);
    EXPECT_EQ(play.hand(), std::vector<int>{kDumplings});
    EXPECT_EQ(play.chef().protests(), 0);
}

} // namespace
} // namespace quillan::melbourne

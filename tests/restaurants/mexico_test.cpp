/*
 * Plays truck 13 through its stations: the jug and its glasses, the two ovens with their shelves,
 * the pitaya board and two walk-throughs. Each test starts a level with chosen machines, taps
 * stations, and then reads the hand, the station states or the seconds that passed. Timings are
 * compared within the shared tolerance of 0.08.
 */
#include <gtest/gtest.h>

#include "restaurants/mexico/description.h"
#include "support/level_play.h"

namespace quillan::mexico {
namespace {

constexpr int kTruck = 13;
constexpr double kFrames = 0.08;

TEST(Truck13, TheJugFillsThreeGlassesInTurn) {
    LevelPlay play({.truck = kTruck, .level = 48, .items = {{kJugMachine, 3}}});
    play.use(kJug);
    double seconds = 0;
    for (int glass = kGlass; double expected : {1.20, 2.01, 2.90}) {
        // Each wait begins where the last one ended, so the sum counts from the tap on the jug;
        // the expected gaps are 1.20, 0.81 and 0.89.
        seconds += play.secondsUntilReady(glass++);
        EXPECT_NEAR(seconds, expected, kFrames);
    }
}

TEST(Truck13, AGlassTakenWhileTheJugPoursIsFilledAgain) {
    LevelPlay play({.truck = kTruck, .level = 48, .items = {{kJugMachine, 3}}});
    play.use(kJug);
    play.secondsUntilReady(kGlass);
    play.use(kGlass);
    play.secondsUntilReady(kGlass + 2);
    // The third glass is full, yet the jug still pours because the first one was emptied
    // meanwhile.
    EXPECT_TRUE(play.station(kJug).getIsBusy());
    play.secondsUntilReady(kGlass);
    EXPECT_EQ(play.hand(), std::vector<int>{kTejuino});
}

TEST(Truck13, ABakeKeepsOnTheShelfAndBurnsInTheOven) {
    LevelPlay play({.truck = kTruck, .level = 20, .items = {{kFireOvenMachine, 1}}});
    play.use(kMixtureCups);
    EXPECT_NEAR(play.secondsUntilReady(kOvenShelf), 5, kFrames);
    play.use(kMixtureCups);
    // The first bake still occupies the shelf, so the second has to stay in the oven and burns
    // there.
    EXPECT_NEAR(play.secondsUntilBurnt(kFireOven), 18, kFrames);
    EXPECT_FALSE(play.station(kOvenShelf).getIsBurned());
}

TEST(Truck13, OneBakeFillsTheBasketAndEachTapTakesABun) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.use(kElectricOven);
    play.secondsUntilReady(kBunShelf);
    // The onion and meat go to the one bun in hand, and the bun taken afterwards stays plain. The
    // first bun is left on the shelf.
    play.use({kBunShelf + 2, kOnionBowl, kMeatBowl, kBunShelf + 1});
    EXPECT_EQ(play.hand(), (std::vector<int>{kFullTorta, kBun}));
    EXPECT_TRUE(play.station(kBunShelf).getIsItemReady());
}

TEST(Truck13, TheBunBasketKeepsTapsFromTheOvenBehindItWhileNoBunWaits) {
    constexpr Vec2 kOnBasketAndOven{973, 105};
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    ASSERT_TRUE(play.station(kElectricOven).covers(kOnBasketAndOven));
    play.tap(kOnBasketAndOven);
    play.wait(0.5);
    EXPECT_TRUE(play.station(kElectricOven).isFree());

    play.use(kElectricOven);
    play.secondsUntilReady(kBunShelf);
    play.tap(kOnBasketAndOven);
    EXPECT_TRUE(play.station(kBunShelf + 2).isQueued());
}

TEST(Truck13, APitayaIsCutAgainAShortPauseAfterEachPickUp) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.secondsUntilReady(kPitayaBoard);
    play.use(kPitayaBoard);
    EXPECT_NEAR(play.secondsUntilReady(kPitayaBoard), 0.35 + cookTime(kPitaya), kFrames);
    play.use(kPitayaBoard);
    EXPECT_EQ(play.hand(), (std::vector<int>{kPitaya, kPitaya}));
    // Longer than the pause of 0.35, so the next cut has begun.
    play.wait(0.4);
    EXPECT_TRUE(play.station(kPitayaBoard).getIsBusy());
}

TEST(Truck13, ATapOnThePastesOrTheBirriaDoesNotEndTheWalkThrough) {
    const struct {
        int dish, source, slot;
    } cases[] = {{kPaste, kPasteTray, kOvenShelf}, {kBirria, kBirriaPot, kBirriaDish}};
    LevelPlay play;
    for (const auto& [dish, source, slot] : cases) {
        play.start({.truck = kTruck, .level = 20, .teaches = dish});
        for (int step : {source, slot}) {
            play.secondsUntil([&] { return play.hintStep() == step; });
            // Lets the step stand a while before the tap, so a walk-through that ended early would
            // show.
            play.wait(2);
            play.use(step);
        }
        play.secondsUntil([&] { return play.hintStep() == kServeStep; });
        EXPECT_EQ(play.hand(), std::vector{dish});
    }
}

} // namespace
} // namespace quillan::mexico

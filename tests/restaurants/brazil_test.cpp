/*
 * Plays the soup pot with its toppings, and the drinks under a walk-through. The soup test opens a
 * new level for each list of taps, and the drink test compares the hand and the hint step after a
 * wrong and a right tap.
 */
#include <gtest/gtest.h>

#include "restaurants/brazil/description.h"
#include "support/level_play.h"

namespace quillan::brazil {
namespace {

constexpr int kTruck = 15;

TEST(Truck15, TheSoupNeverRunsOutAndTakesItsToppingsInEitherOrder) {
    const struct {
        std::vector<int> taps, hand;
    } cases[] = {
        {{kSoupPot, kSoupPot}, {kSoup, kSoup}},
        {{kSoupPot, kVeggieBowl, kBreadPlate}, {kSoupWithBoth}},
        {{kSoupPot, kBreadPlate, kVeggieBowl}, {kSoupWithBoth}},
        {{kSoupPot, kBreadPlate, kBreadPlate}, {kSoupWithBread}},
    };
    LevelPlay play;
    for (const auto& [taps, hand] : cases) {
        play.start({.truck = kTruck, .level = 48, .upgraded = true});
        for (int station : taps)
            play.use(station);
        // Vegetables and bread end in the same dish in either order, while a second bread changes
        // nothing.
        EXPECT_EQ(play.hand(), hand);
    }
}

TEST(Truck15, OnlyTheFirstGlassMovesTheWalkThroughOn) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true, .teaches = kCaipirinha});
    play.secondsUntil([&] { return play.hintStep() == kBottle; });
    play.use(kBottle);
    play.secondsUntilReady(kGlass + 1);
    play.wait(2);

    play.tap(play.station(kGlass + 1).position());
    // Three seconds give the chef time to fetch, so an empty hand means that the tap was refused
    // and is not merely pending.
    play.wait(3);
    EXPECT_TRUE(play.hand().empty());
    EXPECT_EQ(play.hintStep(), kGlass);

    play.use(kGlass);
    EXPECT_EQ(play.hand(), std::vector<int>{kCaipirinha});
}

} // namespace
} // namespace quillan::brazil

/*
 * Plays short scenes in the Bangkok kitchen and compares the chef's hand or a station's state with
 * what is expected. Each test opens its own level, waits with secondsUntilReady until food can be
 * taken, and then sends taps through use, tapStation or tap. The order of the calls matters,
 * because the hand lists the dishes in a fixed order.
 */
#include <gtest/gtest.h>

#include "restaurants/bangkok/description.h"
#include "support/level_play.h"
#include "support/tap_points.h"

namespace quillan::bangkok {
namespace {

const LevelOptions kFullKitchen{.truck = 8, .level = 48, .upgraded = true};

TEST(Truck08Bangkok, TheCabbageGoesOnTheLatestPickUp) {
    LevelPlay play(kFullKitchen);
    play.use({kSausageTray, kIsawTray});
    play.secondsUntilReady(kGrillSlot + 1);
    play.use({kGrillSlot, kGrillSlot + 1, kCabbageBowl});
    // The isaw was picked up second, so it takes the cabbage, and the sausage before it stays
    // plain.
    EXPECT_EQ(play.hand(), (std::vector<int>{kSausage, kDressedIsaw}));
}

TEST(Truck08Bangkok, TheRiceCakeBoxAndTheSoupPotRestAMomentAfterAPickUp) {
    for (const int station : {kRiceCakeBox, kSoupPot}) {
        SCOPED_TRACE(station);
        LevelPlay play(kFullKitchen);
        play.secondsUntilReady(station);
        // The point is found before the pick-up, so both later taps hit the same spot whatever the
        // station shows by then.
        const Vec2 point = tapPointOf(play.truck(), play.station(station)).value();
        play.use(station);
        play.tap(point);
        EXPECT_FALSE(play.station(station).isQueued());
        play.wait(0.1);
        play.tap(point);
        EXPECT_TRUE(play.station(station).isQueued());
    }
}

TEST(Truck08Bangkok, TheJugPoursAtOnceAndCallsTheChefToo) {
    LevelPlay play(kFullKitchen);
    play.tapStation(kJug);
    EXPECT_TRUE(play.station(kJug).getIsBusy());
    EXPECT_TRUE(play.station(kJug).isQueued());
    EXPECT_FALSE(play.station(kGlass).isVisible());

    play.secondsUntilReady(kGlass);
    EXPECT_TRUE(play.station(kGlass + 2).getIsItemReady());
    play.use(kGlass + 2);
    EXPECT_EQ(play.hand(), std::vector<int>{kJuice});
}

TEST(Truck08Bangkok, TheBoxAndThePotCookByThemselvesTimeAfterTime) {
    LevelPlay play;
    for (const auto& [station, dish] : {std::pair{kRiceCakeBox, kRiceCake}, {kSoupPot, kTomYum}}) {
        play.start(kFullKitchen);
        for (int round = 0; round < 2; ++round) {
            play.secondsUntilReady(station);
            play.use(station);
        }
        // Each dish starts a new level, so the hand holds the two pick-ups of this dish and
        // nothing from the dish before.
        EXPECT_EQ(play.hand(), (std::vector<int>{dish, dish}));
    }
}

} // namespace
} // namespace quillan::bangkok

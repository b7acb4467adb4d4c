/*
 * Plays restaurant 20 in simulated time and checks how its two machines hand food on to their
 * holders. The pot fills bowls one after another, while the grill passes a whole batch to a plate
 * as soon as one is free.
 */
#include <gmock/gmock.h>

#include "restaurants/afghanistan/description.h"
#include "support/level_play.h"

namespace quillan::afghanistan {
namespace {

using testing::ElementsAre;

constexpr int kTruck = 20;

TEST(Truck20, OnePourFillsTheBowlsInTurnAndThePotIsDeafMeanwhile) {
    LevelPlay play({.truck = kTruck, .level = 30, .items = {{kKhurmaMachine, 3}}});
    play.tapStation(kKhurmaPot);
    // Time is counted from the moment the pot starts to pour; each later wait is added to it, so
    // the due times are measured from that start.
    double now = play.secondsUntil([&] { return play.station(kKhurmaPot).getIsBusy(); });

    int tapsHeard = 0;
    play.station(kKhurmaPot).on(Event::Tapped, [&] { ++tapsHeard; });
    play.tap(Vec2{112, 330});
    EXPECT_EQ(tapsHeard, 0);

    for (int bowl = kKhurmaBowl; double due : {3.40, 3.45, 3.50}) {
        now += play.secondsUntilReady(bowl++);
        EXPECT_NEAR(now, due, 0.04);
    }

    // A bowl waits by its own number, not by its place among the free ones.
    play.station(kKhurmaBowl).empty();
    // The first and third bowls are emptied and the second stays full, so the third is still due
    // at 3.50 s and not at 3.45.
    play.station(kKhurmaBowl + 2).empty();
    play.secondsUntil([&] { return play.station(kKhurmaPot).isFree(); });
    play.tapStation(kKhurmaPot);
    now = play.secondsUntil([&] { return play.station(kKhurmaPot).getIsBusy(); });
    now += play.secondsUntilReady(kKhurmaBowl);
    EXPECT_NEAR(now, 3.40, 0.04);
    now += play.secondsUntilReady(kKhurmaBowl + 2);
    EXPECT_NEAR(now, 3.50, 0.04);
}

TEST(Truck20, KebabsWaitOnTheGrillForAPlateAndBurnThere) {
    LevelPlay play({.truck = kTruck, .level = 30, .items = {{kGrillMachine, 3}}});
    play.use(kGrill);
    play.secondsUntilReady(kKebabPlate + 2);
    EXPECT_TRUE(play.station(kGrill).isFree());

    // One plate takes the whole waiting batch.
    play.use(kGrill);
    // The plates are still full from the first batch, so this one has to stay on the grill until
    // the chef takes a plate.
    play.secondsUntilReady(kGrill);
    play.use(kKebabPlate + 1);
    EXPECT_TRUE(play.station(kKebabPlate + 1).getIsItemReady());
    EXPECT_TRUE(play.station(kGrill).isFree());

    play.use(kGrill);
    play.secondsUntilBurnt(kGrill);
    const Vec2 chefAt = play.chef().position();
    play.use(kGrill);
    // The good kebab was taken from the plate earlier. The burnt batch joins it as a single item,
    // and the chef does not move to pick it up.
    EXPECT_THAT(play.chef().hand(), ElementsAre(HeldItem{kKebab, false}, HeldItem{kKebab, true}));
    EXPECT_EQ(play.chef().position(), chefAt);
}

} // namespace
} // namespace quillan::afghanistan

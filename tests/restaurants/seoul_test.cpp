/*
 * Plays truck 6 and follows its chicken walk-through, its cake oven and its grill. The oven is the
 * involved part: it starts baking without a tap, is set off again when a cupcake is taken, and
 * holds a batch that finds no plate until it burns. The tests therefore depend on whether plates
 * are emptied in one call or in two.
 */
#include "restaurants/seoul/description.h"

#include <gmock/gmock.h>

#include "support/level_play.h"

namespace quillan::seoul {
namespace {

using testing::ElementsAre;

const LevelOptions kFullKitchen{.truck = 6, .level = 50, .upgraded = true};

TEST(Truck06Seoul, TheChickenWalkThroughMovesOnOneStepAlsoAfterADoubleTap) {
    LevelPlay play;
    for (int taps : {1, 2}) {
        play.start({.truck = 6, .level = 6, .teaches = kChicken});
        play.secondsUntil([&] { return play.hintStep() == kRawChicken; });
        // With two taps there is no wait between them, so the second arrives before the
        // walk-through has dealt with the first. It must not skip the fryer step.
        for (int tap = 0; tap < taps; ++tap)
            play.tap(play.station(kRawChicken).position());
        play.wait(3);
        EXPECT_EQ(play.hintStep(), kFryerSlot) << taps;
    }
}

TEST(Truck06Seoul, TheOvenBakesForEveryEmptyPlateAndNeverOnATap) {
    LevelPlay play(kFullKitchen);
    // Nothing has been tapped yet, so the plates fill from a bake that the oven began by itself.
    play.secondsUntilReady(kCakePlate + 2);
    play.use(kCakeOven);
    EXPECT_TRUE(play.station(kCakeOven).isFree());

    // Both plates are emptied in a single call and one bake refills the pair, which leaves the
    // oven free afterwards.
    play.use({kCakePlate, kCakePlate + 1});
    EXPECT_THAT(play.hand(), ElementsAre(kCupcake, kCupcake));
    play.secondsUntilReady(kCakePlate);
    EXPECT_TRUE(play.station(kCakePlate + 1).getIsItemReady());
    EXPECT_TRUE(play.station(kCakeOven).isFree());
}

TEST(Truck06Seoul, EachCupcakeTakenStartsABakeOfItsOwnWhichMayFindNoPlateAndBurn) {
    LevelPlay play(kFullKitchen);
    Station& oven = play.station(kCakeOven);
    play.secondsUntilReady(kCakePlate + 2);
    // Two separate calls give two bakes. The first fills both empty plates, so the second has
    // nowhere to go: it waits in the oven, the notice appears and it burns.
    play.use(kCakePlate);
    play.use(kCakePlate + 1);
    play.secondsUntil([&] { return play.station(kCakePlate).getIsItemReady(); }, 20);
    EXPECT_TRUE(play.station(kCakePlate + 1).getIsItemReady());

    play.secondsUntil([&] { return oven.getIsItemReady(); }, 5);
    EXPECT_TRUE(play.waitUntilShown("No Space", 1));
    play.secondsUntilBurnt(kCakeOven);
}

TEST(Truck06Seoul, TheOvenDoorIsHeardOnlyWhenABatchGoesOntoThePlates) {
    constexpr std::string_view kDoor = "oven door open close_korea food truck.mp3";
    LevelPlay play;
    for (const bool takenOut : {true, false}) {
        SCOPED_TRACE(takenOut ? "the burnt batch is taken out" : "a new bake takes the burnt batch up");
        play.start(kFullKitchen);
        // Only differences from this count matter, so sounds from an earlier round do not disturb
        // the check.
        const int before = play.timesPlayed(kDoor);
        play.secondsUntilReady(kCakePlate + 2);
        EXPECT_EQ(play.timesPlayed(kDoor), before + 1);

        play.use(kCakePlate);
        play.use(kCakePlate + 1);
        play.secondsUntilBurnt(kCakeOven);
        const int heard = play.timesPlayed(kDoor);
        if (takenOut) {
            play.use(kCakeOven);
            // The two cupcakes taken earlier and the burnt one. Taking it out by hand makes no
            // door sound.
            ASSERT_EQ(play.chef().hand().size(), 3u);
            EXPECT_TRUE(play.chef().hand().back().burnt);
            EXPECT_EQ(play.timesPlayed(kDoor), heard);
        } else {
            // Emptying a plate starts a new bake although the burnt batch is still in the oven.
            // The door stays silent at that point and is heard once, when the new cupcakes reach
            // the plate.
            play.use(kCakePlate);
            EXPECT_EQ(play.timesPlayed(kDoor), heard);
            play.secondsUntilReady(kCakePlate);
            EXPECT_EQ(play.timesPlayed(kDoor), heard + 1);
        }
    }
}

TEST(Truck06Seoul, EachMeatHasItsHalfOfTheGrillAndItsOwnSideDish) {
    // Beef cooks in the first grill slot and goes with rice, pork in the second and goes with
    // potato. The second and fourth cases offer the wrong side dish, which is left out: beef with
    // lettuce and then potato stays lettuce and beef.
    const struct {
        int source, slot, first, second, dish;
    } cases[] = {
        {kRawBeef, kGrillSlot, kRice, kLettuce, kLettuceRiceBeef},
        {kRawBeef, kGrillSlot, kLettuce, kPotato, kLettuceBeef},
        {kRawPork, kGrillSlot + 1, kPotato, kLettuce, kLettucePotatoPork},
        {kRawPork, kGrillSlot + 1, kLettuce, kRice, kLettucePork},
    };
    LevelPlay play;
    for (const auto& [source, slot, first, second, dish] : cases) {
        play.start(kFullKitchen);
        play.use(source);
        play.secondsUntilReady(slot);
        play.use({slot, first, second});
        EXPECT_THAT(play.hand(), ElementsAre(dish));
    }
}

} // namespace
} // namespace quillan::seoul

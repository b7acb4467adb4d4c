/*
 * Plays the Cambodian desserts, the fire pit and the steamer. The tests wait for a station to be
 * ready, send the chef there and read the hand. The walk-through test also follows the hint step,
 * which must move on with a successful pick-up and stay put after a vain visit.
 */
#include <gtest/gtest.h>

#include "engine/skeleton.h"
#include "play/chef.h"
#include "restaurants/cambodia/description.h"
#include "support/level_play.h"

namespace quillan::cambodia {
namespace {

const LevelOptions kFullKitchen{.truck = 19, .level = 48, .upgraded = true};

TEST(Truck19, TheDessertsMakeThemselvesAgainAndAgain) {
    const struct { int station, dish; } cases[] = {{kIceCreamDrum, kIceCream}, {kCakePlate, kBananaCake}};
    LevelPlay play;
    for (const auto& [station, dish] : cases) {
        SCOPED_TRACE(station);
        play.start(kFullKitchen);
        play.secondsUntilReady(station);
        play.use(station);
        EXPECT_EQ(play.hand(), std::vector{dish});
        // The count starts at the pick-up, so it covers the whole making of the next dessert.
        EXPECT_NEAR(play.secondsUntilReady(station), cookTime(dish), 0.05);
    }
}

TEST(Truck19, PorkAndBambooShareTheOpenPartOfTheFirePit) {
    LevelPlay play({.truck = 19, .level = 48, .upgraded = true, .items = {{kFirePit, 2}}});
    play.use({kPorkPile, kBambooPile, kPorkPile});
    // At item level 2 the pit has two open slots. Pork and bamboo fill them in the order of the
    // taps, and the second pork finds no room.
    EXPECT_FALSE(play.station(kPitSlot + 2).getIsBusy());
    play.secondsUntilReady(kPitSlot + 1);
    play.use({kPitSlot, kPitSlot + 1});
    EXPECT_EQ(play.hand(), (std::vector<int>{kBbqPork, kKralan}));
}

TEST(Truck19, AChefWhoComesBeforeTheFishIsSteamedLeavesTheWalkThroughWhereItWas) {
    LevelPlay play({.truck = 19, .level = 48, .upgraded = true, .teaches = kFishAmok});
    play.secondsUntil([&] { return play.hintStep() == kFishPile; });
    play.use(kFishPile);
    ASSERT_EQ(play.hintStep(), kSteamer);

    play.tapStation(kSteamer);
    // Waits for the visit to end and not for the food, since the chef must arrive while the
    // steamer is still busy.
    play.secondsUntil([&] { return !play.station(kSteamer).isQueued(); });
    ASSERT_TRUE(play.station(kSteamer).getIsBusy());
    // The cast relies on the chef's body being a Skeleton, and the text must match the animation's
    // name letter for letter.
    EXPECT_EQ(static_cast<const Skeleton*>(play.chef().body())->currentAnimation(0), "Wrong_Itme");
    EXPECT_EQ(play.hintStep(), kSteamer);

    play.secondsUntilReady(kSteamer);
    play.use(kSteamer);
    EXPECT_EQ(play.hand(), std::vector<int>{kFishAmok});
    EXPECT_EQ(play.hintStep(), kServeStep);
}

} // namespace
} // namespace quillan::cambodia

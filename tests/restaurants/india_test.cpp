/*
 * Checks truck 2: how long samosas take to be ready and to burn, when a rolling board may start
 * again, which cup a tap on a filling one stands for, and that a walk-through does not hold up the
 * chef. Each test sets up the kitchen it needs, taps stations and reads their state and the chef's
 * hand.
 */
#include "restaurants/india/description.h"

#include <gtest/gtest.h>

#include "support/level_play.h"

namespace quillan::india {
namespace {

const LevelOptions kFullKitchen{.truck = 2, .level = 50, .upgraded = true};

TEST(Truck02India, SamosasAreReadyWhenTheSkimmerHasThemAndBurnOnIt) {
    LevelPlay play({.truck = 2, .level = 1, .items = {{kFryer, 1}}});
    play.use(kSamosaPlate);
    EXPECT_NEAR(play.secondsUntilReady(kFryingKadai), 4.8, 0.05);
    // The 13 seconds are counted from the moment the samosas are ready, not from the tap.
    EXPECT_NEAR(play.secondsUntilBurnt(kFryingKadai), 13, 0.05);
}

TEST(Truck02India, ABoardRollsAgainOnlyWhenAGriddleHasTakenItsRoti) {
    LevelPlay play({.truck = 2, .level = 9, .items = {{kDoughItem, 1}, {kPan, 1}, {kRoller, 1}}});
    play.use(kRollingBoard);
    EXPECT_TRUE(play.station(kGriddle).isFree()) << "the roti is not rolled yet";

    play.secondsUntilReady(kRollingBoard);
    play.use(kRollingBoard);
    // One tap does two things: the roti moves to the griddle, and the board at once starts to roll
    // the next.
    EXPECT_TRUE(play.station(kGriddle).getIsBusy());
    EXPECT_TRUE(play.station(kRollingBoard).getIsBusy());

    play.secondsUntilReady(kRollingBoard);
    play.use(kRollingBoard);
    // With nowhere to put its roti, the board keeps it and does not roll over it.
    EXPECT_TRUE(play.station(kRollingBoard).getIsItemReady()) << "the only griddle is taken";
    play.use(kGriddle);
    EXPECT_EQ(play.hand(), std::vector<int>{kRoti});
}

TEST(Truck02India, ACupThatIsStillFillingStandsForTheNextFullOne) {
    const struct {
        int cup;
        int drink;
    } cases[] = {{kTeaCup, kTea}, {kLassiGlass, kLassi}};
    LevelPlay play;
    for (const auto& [cup, drink] : cases) {
        play.start(kFullKitchen);
        play.secondsUntilReady(cup);
        // The first tap empties the cup, which then fills again. The second tap lands on it while
        // it is filling and takes the drink from cup + 1, so that one is busy as well and only cup
        // + 2 stays full.
        play.use({cup, cup});
        EXPECT_EQ(play.hand(), (std::vector{drink, drink}));
        EXPECT_TRUE(play.station(cup + 1).getIsBusy());
        EXPECT_TRUE(play.station(cup + 2).getIsItemReady());
    }
}

// The walk-through has moved on when the chef comes back, and she takes a second paan all the same.
TEST(Truck02India, TheWalkThroughNeverHoldsTheChefBack) {
    LevelPlay play({.truck = 2, .level = 50, .upgraded = true, .teaches = kPaan});
    play.secondsUntil([&] { return play.hintStep() == kPaanPlate; });
    play.wait(1.5);
    // The first tap is left unfinished when the second is made, so both are under way before the
    // hint has moved on.
    play.tapStation(kPaanPlate);
    play.use(kPaanPlate);
    EXPECT_EQ(play.hand(), (std::vector<int>{kPaan, kPaan}));
    EXPECT_EQ(play.hintStep(), kServeStep);
}

} // namespace
} // namespace quillan::india

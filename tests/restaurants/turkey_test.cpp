/*
 * Plays truck 23 in a simulated level and checks the coffee pot's pours, the grill slots and
 * spoiling in the fridge. Each test builds its own LevelPlay, so nothing carries over between
 * them. The secondsUntil calls move game time on and return how much passed, so their order
 * matters: a later measurement starts where the last wait ended.
 */
#include <gtest/gtest.h>

#include "restaurants/turkey/description.h"
#include "support/level_play.h"

namespace quillan::turkey {
namespace {

LevelOptions upgraded() {
    return {.truck = 23, .level = 48, .upgraded = true};
}

constexpr double kFrames = 0.1;

TEST(Truck23, ThePotFillsTheCupsAtOpeningAndAgainWhenOneIsTaken) {
    LevelPlay play(upgraded());
    const double seconds = cookTime(kCoffee);
    const double first = play.secondsUntilReady(kCup);
    EXPECT_NEAR(first, 0.2 + seconds / 3, kFrames);
    // Three cups share one cook time, so the last is full about a whole cook time after opening.
    // With 6 s, the first is ready at 2.2 and the third near 6.
    EXPECT_NEAR(first + play.secondsUntilReady(kCup + 2), seconds, 0.3);

    play.wait(0.5);
    play.use(kCup + 1);
    // With one cup empty the cook time is no longer split, so this cup alone takes all of it.
    EXPECT_NEAR(play.secondsUntilReady(kCup + 1), 0.2 + seconds, kFrames);
    play.wait(0.5);
    EXPECT_TRUE(play.station(kCoffeePot).isVisible());
    EXPECT_NEAR(play.station(kCoffeePot).position().y, 364, 0.01);
}

TEST(Truck23, ACupTakenWhileThePotIsOnItsWayBackWaitsForATapOnThePot) {
    LevelPlay play(upgraded());
    play.secondsUntilReady(kCup + 2);
    play.wait(0.5);
    play.use(kCup); // a single pour of the whole cook time
    play.secondsUntilReady(kCup);
    play.use(kCup); // the chef is there already, and the pot is not back yet
    play.wait(1);
    EXPECT_TRUE(play.station(kCup).isFree());

    play.use(kCoffeePot);
    EXPECT_TRUE(play.station(kCup).getIsBusy());
}

TEST(Truck23, EachGrillSlotKeepsTheKebabThatWasPutOnIt) {
    LevelPlay play(upgraded());
    play.use({kLambTray, kKeemaTray, kLambTray}); // no space for the third
    play.secondsUntilReady(kGrillSlot + 1);
    play.use({kGrillSlot, kGrillSlot + 1});
    EXPECT_EQ(play.hand(), (std::vector<int>{kCagKebab, kSeekhKebab}));
}

TEST(Truck23, EvenTheCakeInTheFridgeSpoilsAndThenTakesNoCream) {
    LevelPlay play({.truck = 23, .level = 23, .upgraded = true});
    play.use(kCakeMixBowl);
    play.secondsUntilReady(kFridgeShelf);
    EXPECT_NEAR(play.secondsUntilBurnt(kFridgeShelf), burnTime(kFridge), kFrames);
    play.use({kFridgeShelf, kCreamTray});
    // The hand still holds a plain cake, which shows that the tap on the cream tray changed
    // nothing.
    ASSERT_EQ(play.hand(), std::vector<int>{kCake});
    EXPECT_TRUE(play.chef().hand().front().burnt);
}

} // namespace
} // namespace quillan::turkey

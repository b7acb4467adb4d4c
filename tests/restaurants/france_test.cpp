/*
 * Checks truck 22, where one tap or one touch area serves several stations: a pot that fills two
 * glasses, a coffee machine with two cups, and dough piped onto decks. Some tests measure times
 * against cookTime(), others ask which station or customer a given point reaches.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "restaurants/france/description.h"
#include "support/level_play.h"
#include "support/tap_points.h"

namespace quillan::france {
namespace {

constexpr int kTruck = 22;
constexpr double kFrames = 0.04;
/// Inside the coffee machine's touch area.
constexpr Vec2 kMachine{998, 325};

TEST(Truck22, OnePourBringsOutBothGlassesOneAfterTheOther) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.use(kDrinkPot);
    // Empty glasses are hidden, so visibility shows which of them the pour has reached.
    EXPECT_FALSE(play.station(kGlass).isVisible());
    EXPECT_NEAR(play.secondsUntilReady(kGlass), cookTime(kAbsinthe) + 0.05, kFrames);
    EXPECT_FALSE(play.station(kGlass + 1).isVisible());
    // This wait starts when the first glass is ready, so it measures the gap between the two and
    // not the whole pour.
    EXPECT_NEAR(play.secondsUntilReady(kGlass + 1), 0.05, kFrames);

    play.wait(0.2);
    play.use(kGlass);
    EXPECT_EQ(play.hand(), std::vector<int>{kAbsinthe});
    EXPECT_FALSE(play.station(kGlass).isVisible());
}

TEST(Truck22, ATapOnTheMachineTakesTheFirstReadyCupWhichBrewsAgain) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    const FoodTruck& truck = play.truck();
    // Until a cup is ready the machine's area leads to no station. Then it leads to the first
    // ready cup, and to the next one once that is taken.
    EXPECT_EQ(stationReachedAt(truck, kMachine), nullptr);
    play.secondsUntilReady(kCup + 1);
    EXPECT_EQ(stationReachedAt(truck, kMachine), &play.station(kCup));
    // This point has to reach the plate of cookies even while the cups are ready to take taps.
    EXPECT_EQ(stationReachedAt(truck, {1024, 380}), &play.station(kCookiePlate));

    play.use(kCup);
    EXPECT_EQ(stationReachedAt(truck, kMachine), &play.station(kCup + 1));
    EXPECT_NEAR(play.secondsUntilReady(kCup), cookTime(kCoffee) + 0.1, kFrames);
}

TEST(Truck22, TheMachineKeepsATapWhileNoCupIsReadyAndTheWalkThroughGoesOn) {
    // At its first upgrade the machine has no second cup ready to answer the tap, so after kCup is
    // taken the tap finds nothing to take.
    LevelPlay play({.truck = kTruck, .level = 48, .items = {{kCoffeeMachine, 1}}, .teaches = kCoffeeWithCookies});
    play.awaitCustomer();
    play.secondsUntilReady(kCup);
    play.use(kCup);
    ASSERT_EQ(play.hintStep(), kCookiePlate);
    ASSERT_TRUE(play.station(kCup).getIsBusy());

    const int protests = play.chef().protests();
    // A tap on empty floor would end the walk-through. This one must change neither the step, nor
    // the hand, nor the count of protests.
    play.tap(kMachine);
    play.wait(1);
    EXPECT_EQ(play.hintStep(), kCookiePlate);
    EXPECT_EQ(play.chef().protests(), protests);
    EXPECT_EQ(play.hand(), std::vector<int>{kCoffee});
}

TEST(Truck22, DoughIsPipedOnlyWhenTheLastFreeDeckIsFilled) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    const auto pipes = [&] {
        play.use(kDoughPlate);
        play.wait(0.4);
        // The piping shows only for a moment, so it is looked for 0.4 s after the tap. The wait of
        // 0.8 s lets it finish before the next call.
        const bool piping = std::ranges::count(shownItems(), "FRT1PActionConeLiquid.png", &ShownItem::name) > 0;
        play.wait(0.8);
        return piping;
    };
    // Two decks are free. The first dough leaves one open, the second takes the last and is piped,
    // and the third finds no room.
    EXPECT_FALSE(pipes());
    EXPECT_TRUE(pipes());
    EXPECT_FALSE(pipes()); // no space
}

TEST(Truck22, ASecondChanceMakesBurntEscargotsGoodAgain) {
    constexpr int kNoBurntFoodLevel = 29;
    LevelPlay play({.truck = kTruck, .level = kNoBurntFoodLevel, .upgraded = true});
    play.use(kEscargotTray);
    play.secondsUntilBurnt(kMaker);
    play.takeSecondChance();
    // Waits a second longer than burning takes, so the snails would be burnt again if they still
    // could be.
    play.wait(burnTime(kEscargotsMaker) + 1);
    play.use({kMaker, kPasteBowl});
    EXPECT_EQ(play.hand(), std::vector<int>{kEscargotsWithPaste});
}

TEST(Truck22, TheDrinkPotLeavesTheFirstCustomersHintFree) {
    LevelPlay play;
    const Character* first = nullptr;
    // Places are drawn by lot.
    for (int attempt = 0; attempt < 30 && (!first || first->getCharacterPlace() != 0); ++attempt) {
        // The level is restarted until the first customer stands at place 0, because the
        // coordinates below are those of that place.
        play.start({.truck = kTruck, .level = 48, .upgraded = true, .teaches = kAbsinthe});
        first = &play.awaitCustomer();
    }
    const Vec2 hint = play.truck().getHintPosition(kServeStep);
    EXPECT_NEAR(hint.x, 155, 0.5);
    EXPECT_NEAR(hint.y, 488, 0.5);
    // Both points, the hint and one up and to the left of it, must reach the customer and not the
    // drink pot.
    EXPECT_EQ(play.truck().targetAt(hint).customer, first);
    EXPECT_EQ(play.truck().targetAt({135, 460}).customer, first);
}

} // namespace
} // namespace quillan::france

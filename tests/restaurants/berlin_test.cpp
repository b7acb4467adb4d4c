/*
 * Plays the Berlin kitchen through its plates, ovens, fryer basket and walk-through. The tests
 * follow food from one station to the next, such as a Berliner from the dough tray through the
 * basket to the plate, and measure the waits on the way. A wait is counted from the moment the
 * call is made, so a time read straight after a pick-up covers the whole refill. The expected cook
 * and burn times come from the catalogue and not from fixed numbers.
 */
#include "restaurants/berlin/description.h"

#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/item_values.h"
#include "catalogue/recipes.h"

#include "support/level_play.h"

namespace quillan::berlin {
namespace {

// Asks the station about the centre of its present box without sending a tap, so the question
// changes nothing in the level.
bool takesTaps(const Station& station) {
    return station.takesTapAt(station.worldBox().centre());
}

TEST(Truck04Berlin, ASandwichLeavesItsPlateOnlyWithSaladAndEachPortionOfMeatIsCutAfresh) {
    LevelPlay play({.truck = 4, .level = 26, .upgraded = true});
    play.use(kSaladBowl);
    // The salad came before any bun, so it must start nothing, and the plate is still free.
    EXPECT_TRUE(play.station(kSandwichPlate).isFree());
    play.use(kBunBowl);
    EXPECT_FALSE(takesTaps(play.station(kSandwichPlate)));
    play.use({kSaladBowl, kSandwichPlate});
    EXPECT_EQ(play.hand(), std::vector<int>{kSandwich});

    play.secondsUntilReady(kMeatBowl);
    play.use(kMeatBowl);
    EXPECT_EQ(play.hand(), std::vector<int>{kMeatSandwich});
    EXPECT_NEAR(play.secondsUntilReady(kMeatBowl), 1.1, 0.05);
}

TEST(Truck04Berlin, ThePastryTakesNoTapWhileItBakes) {
    LevelPlay play({.truck = 4, .level = 26, .upgraded = true});
    play.secondsUntilReady(kPastry);
    play.use(kPastry);
    ASSERT_TRUE(play.station(kPastry).getIsBusy());
    EXPECT_FALSE(takesTaps(play.station(kPastry)));
    play.secondsUntilReady(kPastry);
    EXPECT_TRUE(takesTaps(play.station(kPastry)));
}

TEST(Truck04Berlin, ABerlinerWaitsInItsBasketForAPlateAndCanBeTakenThereOnlyWhenBurnt) {
    LevelPlay play({.truck = 4, .level = 30, .items = {{kDoughItem, 1}, {kFryer, 1}, {kBunLiquid, 1}}});
    // Starts one more Berliner and stops when the given station has it: the plate if that is free,
    // otherwise the basket.
    const auto fryUntilReady = [&](int identity) {
        play.use(kDoughTray);
        play.secondsUntilReady(identity);
    };
    fryUntilReady(kBerlinerPlate);
    fryUntilReady(kBasket);
    EXPECT_FALSE(takesTaps(play.station(kBasket)));
    play.use(kBerlinerPlate);
    EXPECT_NEAR(play.secondsUntilReady(kBerlinerPlate), 0.8, 0.05);

    fryUntilReady(kBasket);
    play.secondsUntilBurnt(kBasket);
    play.use({kBerlinerPlate, kBasket});
    // The first two come from the plate, the second having moved there from the basket. The third
    // burnt in the basket and is taken from there directly.
    EXPECT_EQ(play.chef().hand(), (std::vector<HeldItem>{{kBerliner}, {kBerliner}, {kBerliner, true}}));
    EXPECT_TRUE(play.station(kBerlinerPlate).isFree());
}

// The Berliner leaves for its plate a moment after its time is up, but one that finds no plate burns on time.
TEST(Truck04Berlin, ABerlinerThatFindsNoPlateBurnsAtTheEndOfItsCookAndBurnTimes) {
    LevelPlay play({.truck = 4, .level = 30, .items = {{kDoughItem, 1}, {kFryer, 1}, {kBunLiquid, 1}}});
    play.use(kDoughTray);
    play.secondsUntilReady(kBerlinerPlate);
    play.use(kDoughTray);
    const double cooked = play.secondsUntilReady(kBasket);
    const double burnt = cooked + play.secondsUntilBurnt(kBasket);
    EXPECT_NEAR(cooked, getActivityPatience(4, 4, kBerliner, true, false) + 0.15, 0.04);
    // Both sums run from the tap on the dough. The 0.15 seconds before a Berliner moves to its
    // plate do not push the burning back, and a burn time of 7.6 would count as 7.
    EXPECT_NEAR(burnt, getActivityPatience(4, 4, kBerliner, true, false) + std::trunc(getItemBurningTime(4, 4, kFryer)),
                0.04);
}

// Only a topping waits for its step: a glass tapped twice while the walk-through shows it gives two beers.
TEST(Truck04Berlin, TheWalkThroughHoldsTheChefBackOnlyAtAnotherStepsTopping) {
    LevelPlay play({.truck = 4, .level = 50, .upgraded = true, .teaches = kBeer});
    // The third glass has to be full as well, so that the second visit finds a beer.
    play.secondsUntil([&] { return play.hintStep() == kBeerGlass && play.station(kBeerGlass + 2).getIsItemReady(); });
    play.tapStation(kBeerGlass);
    play.use(kBeerGlass);
    EXPECT_EQ(play.hand(), (std::vector<int>{kBeer, kBeer}));
    EXPECT_EQ(play.hintStep(), kServeStep);
    EXPECT_EQ(play.chef().protests(), 0);

    play.start({.truck = 4, .level = 50, .upgraded = true, .teaches = kPotatoKlopse});
    play.secondsUntil([&] { return play.hintStep() == kMeatballs; });
    play.use(kMeatballs);
    play.secondsUntilReady(kKarahi);
    play.use(kKarahi);
    play.tapStation(kPotatoes);
    play.use(kPotatoes);
    // The second leaves the chef time to act on the repeated tap, so one dish and no protest is
    // the final result.
    play.wait(1);
    EXPECT_EQ(play.hand(), std::vector<int>{kPotatoKlopse});
    EXPECT_EQ(play.chef().protests(), 0);
}

} // namespace
} // namespace quillan::berlin

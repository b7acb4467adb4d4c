#include "restaurants/dubai/description.h"

#include <gtest/gtest.h>

#include "support/level_play.h"

namespace quillan::dubai {
namespace {

LevelOptions oneOven() {
    return {.truck = 3, .level = 34, .items = {{kOvens, 1}, {kVegetableItem, 1}, {kZaatarItem, 1}}};
}

TEST(Truck03Dubai, TheDoughTakesOneToppingAndBakesOnlyWithIt) {
    LevelPlay play(oneOven());
    play.use(kDoughPlate);
    EXPECT_TRUE(play.station(kOven).isFree());
    EXPECT_FALSE(play.shown("Add Topping").empty());

    play.use({kZaatar, kVegetables, kDoughPlate});
    play.secondsUntilReady(kServingPlate);
    play.use(kServingPlate);
    EXPECT_EQ(play.hand(), std::vector<int>{kZaatarManakish});
}

TEST(Truck03Dubai, AManakishWithNoPlateBurnsInTheOvenAndComesOutBurnt) {
    LevelPlay play(oneOven());
    play.use({kZaatar, kDoughPlate});
    play.secondsUntilReady(kServingPlate);
    play.use({kVegetables, kDoughPlate});
    play.secondsUntilBurnt(kOven);

    play.use({kServingPlate, kServingPlate});
    EXPECT_EQ(play.chef().hand(), (std::vector<HeldItem>{{kZaatarManakish}, {kVegetableManakish, true}}));
    EXPECT_TRUE(play.station(kOven).isFree());
}

TEST(Truck03Dubai, TheJugStandsForTheFirstCupExceptWhileItPours) {
    constexpr Vec2 kOnTheJug{1090, 70};
    LevelPlay play({.truck = 3, .level = 50, .upgraded = true});
    const Kitchen& kitchen = play.truck().kitchen();
    play.secondsUntilReady(kQahwaCup);
    play.wait(1.5);
    EXPECT_EQ(kitchen.stationAt(kOnTheJug), &play.station(kQahwaCup));

    play.use(kQahwaCup + 1);
    EXPECT_TRUE(play.station(kQahwaCup + 1).getIsBusy());
    EXPECT_EQ(kitchen.stationAt(kOnTheJug), nullptr);
}

} // namespace
} // namespace quillan::dubai

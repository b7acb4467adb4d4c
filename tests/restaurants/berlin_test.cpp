#include "restaurants/berlin/description.h"

#include <gtest/gtest.h>

#include "support/level_play.h"

namespace quillan::berlin {
namespace {

bool takesTaps(const Station& station) {
    return station.takesTapAt(station.worldBox().centre());
}

TEST(Truck04Berlin, ASandwichLeavesItsPlateOnlyWithSaladAndEachPortionOfMeatIsCutAfresh) {
    LevelPlay play({.truck = 4, .level = 26, .upgraded = true});
    play.use(kSaladBowl);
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
    EXPECT_EQ(play.chef().hand(), (std::vector<HeldItem>{{kBerliner}, {kBerliner}, {kBerliner, true}}));
    EXPECT_TRUE(play.station(kBerlinerPlate).isFree());
}

} // namespace
} // namespace quillan::berlin

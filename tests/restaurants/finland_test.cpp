/*
 * Checks how truck 18 hands out soup and wine in a fully upgraded kitchen, by tapping stations and
 * looking at the chef's hand.
 */
#include <gtest/gtest.h>

#include "restaurants/finland/description.h"
#include "support/level_play.h"

namespace quillan::finland {
namespace {

const LevelOptions kFullKitchen{.truck = 18, .level = 48, .upgraded = true};

TEST(Truck18, TheFirstSoupIsReadyAndTheNextTakesItsTime) {
    LevelPlay play(kFullKitchen);
    // Only one soup is ready, so the second tap adds nothing to the hand.
    play.use({kSoupPot, kSoupPot});
    EXPECT_EQ(play.hand(), std::vector<int>{kSoup});
    play.secondsUntilReady(kSoupPot);
    play.use({kSoupPot, kBreadBasket});
    EXPECT_EQ(play.hand(), (std::vector<int>{kSoup, kSoupWithBread}));
}

TEST(Truck18, TheWinePotFillsEveryEmptyGlassAtOnce) {
    LevelPlay play(kFullKitchen);
    play.use(kWinePot);
    EXPECT_NEAR(play.secondsUntilReady(kGlass), cookTime(kWine), 0.05);
    EXPECT_TRUE(play.station(kGlass + 1).getIsItemReady());
    // With one glass taken, a new pour must refill that one and leave its full neighbour alone.
    play.use({kGlass, kWinePot});
    EXPECT_TRUE(play.station(kGlass).getIsBusy());
    EXPECT_TRUE(play.station(kGlass + 1).getIsItemReady());
}

} // namespace
} // namespace quillan::finland

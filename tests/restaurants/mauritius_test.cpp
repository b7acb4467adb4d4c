/*
 * Follows cakes from the pile through the oven to the shelf, checking when the oven picture shows
 * and what a tap on the oven takes.
 */
#include <gtest/gtest.h>

#include "restaurants/mauritius/description.h"
#include "support/level_play.h"

namespace quillan::mauritius {
namespace {

TEST(Truck27, TheBakingTrayShowsOnlyInUseAndOnlyABurntCakeIsTakenFromIt) {
    LevelPlay play({.truck = 27, .level = 20, .upgraded = true, .items = {{kOvenMachine, 1}}});
    const Station& oven = play.station(kOven);
    EXPECT_FALSE(oven.isVisible());
    play.use(kCakePile);
    play.wait(0.1);
    EXPECT_TRUE(oven.isVisible());
    play.secondsUntilReady(kShelf);
    EXPECT_FALSE(oven.isVisible());

    // The first cake still lies on the shelf, so this one stays in the oven until it burns.
    play.use(kCakePile);
    play.secondsUntilReady(kOven);
    play.use(kOven);
    EXPECT_TRUE(play.hand().empty());
    play.secondsUntilBurnt(kOven);
    play.use(kOven);
    EXPECT_EQ(play.hand(), std::vector<int>{kCake});
}

} // namespace
} // namespace quillan::mauritius

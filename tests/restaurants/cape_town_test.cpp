#include <gtest/gtest.h>

#include "restaurants/cape_town/description.h"
#include "support/level_play.h"

namespace quillan::cape_town {
namespace {

const LevelOptions kFullKitchen{.truck = 9, .level = 48, .upgraded = true};

TEST(Truck09, EachToppingChoosesItsDish) {
    const struct {
        std::vector<int> held;
        int topping;
        std::vector<int> after;
    } cases[] = {
        {{kGameMeat, kSteak}, kRosemaryBunch, {kSteak, kGameMeatRosemary}},
        {{kFishChips, kFish}, kGreenSauceBowl, {kFish, kFishGreenChips}},
        {{kFish, kFishCabbage}, kChipsBasket, {kFish, kFishCabbageChips}},
        {{kFishRedChips}, kCabbageBowl, {kFishCabbageRedChips}},
        {{kSteak}, kChipsBasket, {kSteak, kChips}},
        {{kSteak, kSteak, kSteak, kSteak}, kChipsBasket, {kSteak, kSteak, kSteak, kSteak}},
    };
    LevelPlay play;
    for (const auto& [held, topping, after] : cases) {
        play.start(kFullKitchen);
        for (int dish : held)
            play.chef().setItemInChefHand(dish);
        play.use(topping);
        EXPECT_EQ(play.hand(), after) << "at station " << topping;
    }
}

TEST(Truck09, TheShakesSpringUpInTurnAfterTheMachineIsFree) {
    constexpr double kFrames = 0.035;
    LevelPlay play(kFullKitchen);
    play.use(kShakeMachine);
    const Station& machine = play.station(kShakeMachine);
    const double pour = 0.95 * machine.cooking().seconds + 0.05;
    EXPECT_NEAR(play.secondsUntil([&] { return machine.isFree(); }), pour, kFrames);
    EXPECT_NEAR(play.secondsUntilReady(kGlass), 0.3, kFrames);
    EXPECT_NEAR(play.secondsUntilReady(kGlass + 2), 0.1, kFrames);
}

} // namespace
} // namespace quillan::cape_town

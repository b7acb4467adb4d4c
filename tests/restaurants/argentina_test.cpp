/*
 * Plays restaurant 25 and checks what ends up in the chef's hand, and which taps she has to walk
 * for. LevelPlay starts a level with given upgrades, and its use and wait calls drive the stations
 * in order.
 */
#include <gmock/gmock.h>

#include "restaurants/argentina/description.h"
#include "support/level_play.h"

namespace quillan::argentina {
namespace {

using testing::ElementsAre;

constexpr int kTruck = 25;

TEST(Truck25, ChimichurriTopsTheLatestDishWhoseToppedFormIsUnlocked) {
    const struct {
        int level;
        // The empanadas are picked up last. At level 15 their topped form is still locked, so the
        // topping goes back to the steak, which then moves to the end of the hand.
        std::vector<int> hand;
    } cases[] = {{20, {kSteak, kToppedEmpanadas}}, {15, {kEmpanadas, kToppedSteak}}};
    LevelPlay play;
    for (const auto& [level, hand] : cases) {
        play.start({.truck = kTruck, .level = level, .upgraded = true});
        play.use({kSteakTray, kOven});
        play.secondsUntilReady(kGrill);
        play.secondsUntilReady(kOven);
        play.use({kGrill, kOven, kChimichurriBowl});
        EXPECT_EQ(play.hand(), hand) << level;
    }
}

TEST(Truck25, TheOvenStartsWithoutTheChefButSheHasToEmptyIt) {
    LevelPlay play({.truck = kTruck, .level = 20, .upgraded = true});
    const Station& oven = play.station(kOven);
    play.tapStation(kOven);
    // Starting the oven is not queued for the chef, whereas taking the finished food out is.
    EXPECT_FALSE(oven.isQueued());
    EXPECT_NEAR(play.secondsUntil([&] { return oven.getIsBusy(); }), 0.3, 0.04);

    play.secondsUntilReady(kOven);
    play.tapStation(kOven);
    EXPECT_TRUE(oven.isQueued());
}

TEST(Truck25, LocroIsReadyAtOnceAndTheNextPortionFollows) {
    LevelPlay play({.truck = kTruck, .level = 20, .upgraded = true});
    // The second use comes before the next portion is ready, so it adds nothing to the hand.
    play.use({kLocroPot, kLocroPot});
    EXPECT_THAT(play.hand(), ElementsAre(kLocro));
    play.secondsUntilReady(kLocroPot);
    play.use(kLocroPot);
    EXPECT_THAT(play.hand(), ElementsAre(kLocro, kLocro));
}

} // namespace
} // namespace quillan::argentina

#include <gtest/gtest.h>

#include "restaurants/afghanistan/description.h"
#include "restaurants/indonesia/description.h"
#include "support/level_play.h"

namespace quillan::indonesia {
namespace {

constexpr int kTruck = 21;

TEST(Truck21, TheBaksoBowlsFillWithoutATap) {
    LevelPlay play({.truck = kTruck, .level = 40, .items = {{kBaksoMachine, 4}}});
    EXPECT_NEAR(play.secondsUntilReady(kBaksoBowl), 2.0, 0.06);
    EXPECT_TRUE(play.station(kBaksoBowl + 2).getIsItemReady());

    play.use(kBaksoBowl + 1);
    EXPECT_EQ(play.hand(), std::vector<int>{kBakso});
    EXPECT_NEAR(play.secondsUntilReady(kBaksoBowl + 1), 2.0, 0.06);
}

TEST(Truck21, ASecondChanceSavesABurntKarahiHereButNotInKabul) {
    const struct {
        int truck, tray, karahi;
        bool staysBurnt;
    } cases[] = {
        {20, afghanistan::kPulaoTray, afghanistan::kKarahi, true},
        {kTruck, kRawonTray, kKarahi, false},
    };
    constexpr int kNoBurntFoodLevel = 18;
    LevelPlay play;
    for (const auto& [truck, tray, karahi, staysBurnt] : cases) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = kNoBurntFoodLevel, .upgraded = true});
        play.use(tray);
        play.secondsUntilBurnt(karahi);
        ASSERT_TRUE(play.waitForPopup("SecondChance"));
        play.wait(1);
        play.tap("SCAdButton.png");
        ASSERT_TRUE(play.waitUntil([&] { return play.truck().isTouchEnabled() && play.popups().empty(); }));
        play.wait(3);
        play.use(karahi);
        ASSERT_EQ(play.hand().size(), 1u);
        EXPECT_EQ(play.chef().hand().front().burnt, staysBurnt);
    }
}

} // namespace
} // namespace quillan::indonesia

/*
 * Checks the popups over a running level: the list of targets, the pause with its way out, and the
 * offer of a faster chef. A test enters a level through the fixture, taps by picture name or text,
 * and lets game time pass until things settle. The outcome is read from the calls the kitchen
 * recorded, from flags and from stored balances. The world map is replaced by a counter, so each
 * departure shows up as a number.
 */
#include "core/navigation.h"
#include "engine/store.h"
#include "hud/hud_fixture.h"
#include "hud/todays_target.h"
#include "records/wallet.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPauseButton = "NewComSetMenu1.png";
constexpr const char* kSpeedButton = "NewCom2xpowerBTNNew.png";
constexpr Vec2 kKitchenFloor{100, 100};

class LevelPopups : public HudTest {
protected:
    LevelPopups() {
        navigation.worldMap.leadTo([this] {
            ++mapsOpened;
            return sceneOf<Layer>();
        });
    }

    void openTargets() {
        panel->PauseAllActivity();
        kitchen->add<TodaysTarget>({.depth = kTodaysTargetDepth})->EntryEffect();
    }

    int mapsOpened = 0;
};

// The row of coins takes its 120 from `LevelGoalCoin`, not the panel's 100; the row of customers
// takes its 10 from `LevelTotalCustomer`, which `enter` sets. Without a tap, the kitchen must not
// have been called after 2 + 1.4 = 3.4 seconds, and must have been called once by 3.6.
TEST_F(LevelPopups, TheTargetsListEveryGoalAndStartPlayByThemselves) {
    LevelGoalCoin = 120;
    enterLevelWith({Goal::Coins, Goal::Customers, Goal::NoDustbin});
    openTargets();
    game.wait(2);
    for (const char* row : {"Earn 120 Coins", "10 Customers To Serve", "Don't Use Dustbin"})
        EXPECT_TRUE(game.shows(row)) << row;
    game.wait(1.4);
    EXPECT_THAT(kitchen->calls, IsEmpty());
    game.wait(0.2);
    EXPECT_THAT(kitchen->calls, ElementsAre("TargetCallback"));
    EXPECT_FALSE(game.find<TodaysTarget>());
}

TEST_F(LevelPopups, APracticeRunStartsAtOnceCountsNothingAndCanBeSkipped) {
    isPractice = true;
    enter();
    openTargets();
    // `openTargets` has just paused the level, so the list itself must have resumed it.
    EXPECT_FALSE(kitchen->isPaused());
    panel->CoinCollect({380, 450}, 30, 4);
    game.wait(4);
    EXPECT_EQ(panel->getEarnCoin(), 0);
    EXPECT_FALSE(game.shows("0/100"));

    press("Skip");
    game.wait(1);
    EXPECT_EQ(mapsOpened, 1);
    EXPECT_TRUE(isLevelOpen);
}

TEST_F(LevelPopups, ThePauseSetsTheVolumesAndResumesTheLevel) {
    enter();
    press(kPauseButton);
    EXPECT_TRUE(kitchen->isPaused() && isPauseScreen);
    EXPECT_FALSE(game.shows("Quit")) << "the level button has its sign alone";

    const Vec2 knob = game.shown("NewSSMusicIcon.png").at(0).box.centre();
    game.drag(knob, knob - Vec2{140, 0}, 1.0 / 6);
    EXPECT_NEAR(music, 0.5, 0.04);
    // A drag that starts 80 to the left of the knob must not catch it, so the effects stay at 1.
    const Vec2 besideKnob = game.shown("NewSSSoundIcon.png").at(0).box.centre() - Vec2{80, 0};
    game.drag(besideKnob, besideKnob - Vec2{100, 0});
    EXPECT_EQ(effects, 1);

    press("NewPauseLevelBTN.png");
    press("Continue");
    EXPECT_FALSE(game.shows("EXIT THE GAME"));
    EXPECT_TRUE(kitchen->isPaused());
    press("Resume");
    EXPECT_FALSE(kitchen->isPaused() || isPauseScreen || game.shows("PAUSE"));
}

TEST_F(LevelPopups, QuittingCostsOneUnitOfEnergyIfThereIsOne) {
    for (const auto& [before, after] : {std::pair{3, 2}, {0, 0}}) {
        store().setInt(balanceKey(Currency::Energy), before);
        mapsOpened = 0;
        enter();
        press(kPauseButton);
        press("NewPauseLevelBTN.png");
        const Vec2 yes = game.shown("Yes").at(0).box.centre();
        for (int impatient = 0; impatient < 6; ++impatient) {
            game.tap(yes);
            game.wait(0.3);
        }
        EXPECT_EQ(mapsOpened, 1);
        EXPECT_EQ(getTools(), after);
        EXPECT_TRUE(isLevelOpen && !isPauseScreen);
    }
}

TEST_F(LevelPopups, NoTapReachesTheLevelThroughTheSpeedOffer) {
    enter();
    press(kSpeedButton);
    // Zeroed once the offer is up, so that only the taps made over it count.
    kitchen->taps = 0;
    game.tap(kKitchenFloor);
    press(kPauseButton);
    EXPECT_FALSE(game.shows("PAUSE"));
    press("No Thanks");
    EXPECT_EQ(kitchen->taps, 0);
    EXPECT_FALSE(kitchen->isPaused() || game.shows("SPEED BOOSTER"));
    EXPECT_THAT(kitchen->calls, IsEmpty());
}

TEST_F(LevelPopups, AWatchedVideoSpeedsTheChefUpOnce) {
    enter();
    press(kSpeedButton);
    game.tap("NewSPVideoBTN.png");
    ASSERT_TRUE(game.waitUntil([&] { return !game.shows("SPEED BOOSTER"); }));
    EXPECT_THAT(kitchen->calls, ElementsAre("IncChefSpeed"));
    EXPECT_FALSE(kitchen->isPaused());

    press(kSpeedButton);
    EXPECT_FALSE(game.shows("SPEED BOOSTER"));
}

} // namespace
} // namespace quillan

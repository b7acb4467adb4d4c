/*
 * Plays levels of truck 24 and checks them through timing, taps at awkward moments and the
 * contents of the chef's hand. Each test starts a level, uses stations by their identity and lets
 * play time pass until a condition holds. The waits are relative, each counting from the moment
 * the one before it ended, so the order of the calls is part of what is measured.
 */
#include <gtest/gtest.h>

#include "restaurants/poland/description.h"
#include "restaurants/shared/cook_bar.h"
#include "support/level_play.h"

namespace quillan::poland {
namespace {

constexpr int kTruck = 24;
constexpr double kFrames = 0.06;

TEST(Truck24, TheBellRingsBeforeTheJugHasFilledTheGlass) {
    LevelPlay play({.truck = kTruck, .level = 11, .items = {{kBeerMachine, 1}}});
    play.use(kBeerJug);
    // The bell is taken to be the moment when the glass's bar stops running down, counted from the
    // use of the jug.
    const double bell = play.secondsUntil([&] { return !play.station(kGlass).bar().isRunningDown(); });
    EXPECT_NEAR(bell, 5.0, kFrames);
    EXPECT_FALSE(play.station(kGlass).getIsItemReady());
    // This second wait starts at the bell, so the two are added: 5.0 seconds to the bell and about
    // 0.2 more until the glass is full.
    EXPECT_NEAR(bell + play.secondsUntilReady(kGlass), 5.2, kFrames);
}

TEST(Truck24, TheJugTakesNoTapFromTheMomentItsPourStarts) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    // Read before the pour, so that the later tap lands where the jug stood at rest.
    const Vec2 jug = play.station(kBeerJug).worldBox().centre();
    play.use(kBeerJug);
    play.wait(0.05);
    play.tap(jug);
    play.wait(0.5);
    EXPECT_EQ(play.chef().protests(), 0);
}

TEST(Truck24, ABowlThatIsFillingIsNotThereForATapWhichEndsTheWalkThrough) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true, .teaches = kSoup});
    play.secondsUntil([&] { return play.hintStep() == kSoupPot; });
    play.wait(1.5); // from now on a stray tap would end it
    play.use(kSoupPot);
    play.wait(0.2);
    ASSERT_TRUE(isHintAvailable);

    // The tap is lost on the bowl, which must not be queued, yet it still counts as a stray tap
    // and closes the walk-through.
    play.tap(play.truck().getHintPosition(kSoupBowl));
    play.wait(0.1);
    EXPECT_FALSE(play.station(kSoupBowl).isQueued());
    EXPECT_FALSE(isHintAvailable);
    EXPECT_EQ(play.hintStep(), kNoHintStep);
}

TEST(Truck24, TwoTraysShareEachPairOfSlots) {
    const struct {
        int firstTray, secondTray, slot;
        std::vector<int> dishes;
    } cases[] = {
        {kRolmopsyTray, kOscypekTray, kGrillSlot, {kRollmops, kOscypek}},
        {kBigosTray, kFasolkaTray, kPan, {kBigos, kFasolka}},
        {kGolabkiTray, kPierogiTray, kSteamer, {kGolabki, kPierogi}},
    };
    LevelPlay play;
    for (const auto& [firstTray, secondTray, slot, dishes] : cases) {
        SCOPED_TRACE(slot);
        play.start({.truck = kTruck, .level = 48, .upgraded = true});
        // The first tray fills the lower slot and the second tray the one above it, which is why
        // the wait below is for slot + 1.
        play.use({firstTray, secondTray, firstTray}); // no space for the third
        play.secondsUntilReady(slot + 1);
        play.use({slot, slot + 1});
        EXPECT_EQ(play.hand(), dishes);
        // A free slot after both dishes are taken shows that the third tap was dropped and not
        // kept for later.
        EXPECT_TRUE(play.station(slot).isFree());
    }
}

TEST(Truck24, ALostCustomerIsMournedButNeverOverTheResult) {
    constexpr int kNoLostCustomerLevel = 48;
    constexpr const char* kMessage = "Sorry! You Lose The Customer.";
    LevelPlay play({.truck = kTruck, .level = kNoLostCustomerLevel});
    ASSERT_TRUE(play.waitUntilShown(kMessage, 90));
    play.wait(1.5);
    play.tap(kScreenCentre);
    // Play has to go on after the loss, or the level would not reach the complete screen over
    // which the message must stay away.
    play.takeSecondChance();

    ASSERT_TRUE(play.waitForPopup("LevelCompleteScreen", 90));
    EXPECT_FALSE(play.waitUntilShown(kMessage, 3));
    EXPECT_FALSE(play.truck().isTouchEnabled());
}

} // namespace
} // namespace quillan::poland

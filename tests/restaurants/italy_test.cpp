/*
 * Checks truck 16: gelato tubs that need time after a scoop, a bottle that fills three glasses in
 * turn, and four karahis shared by two dishes. Most of it concerns the bottle, whose pour, way
 * back and next pour overlap with taps on it and on the glasses. Times are taken from
 * play.seconds() where several waits follow each other.
 */
#include <gtest/gtest.h>

#include "play/level_state.h"
#include "restaurants/italy/description.h"
#include "support/level_play.h"
#include "support/tap_points.h"

namespace quillan::italy {
namespace {

constexpr int kTruck = 16;
constexpr double kFrames = 0.06;

TEST(Truck16, ACreamHasToBeRolledAgainAfterEachScoop) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true, .items = {{kScoop, 1}}});
    play.use({kConeStand, kConeStand, kGelatoToppingBowl});
    // The topping adds nothing to cones that are still empty.
    EXPECT_EQ(play.hand(), (std::vector<int>{kCone, kCone}));

    play.use(kBlueberryTub);
    const double scoopedAt = play.seconds();
    // Which of the two cones gets the first scoop is left open. The second tap comes too early and
    // must change nothing.
    const std::vector<int> oneFilled = play.hand();
    play.use(kBlueberryTub);
    EXPECT_EQ(play.hand(), oneFilled);

    play.secondsUntilReady(kBlueberryTub);
    // The time runs from the first scoop, because the refused tap in between has used up part of
    // it.
    EXPECT_NEAR(play.seconds() - scoopedAt, cookTime(kBlueberryGelato), kFrames);
    play.use(kBlueberryTub);
    EXPECT_EQ(play.hand(), (std::vector<int>{kBlueberryGelato, kBlueberryGelato}));
}

TEST(Truck16, TheFirstOfThreeGlassesIsPouredInAThirdOfTheTime) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.tapStation(kBottle);
    // The chef takes 0.15 s to get there, the bottle 0.3 s to begin, and each glass a third of the
    // whole pour.
    EXPECT_NEAR(play.secondsUntilReady(kGlass), 0.15 + 0.3 + cookTime(kAperitivo) / 3, kFrames);
    EXPECT_FALSE(play.station(kGlass + 1).getIsItemReady());
}

TEST(Truck16, AGlassTakesNoTapWhileTheBottleIsOverIt) {
    constexpr Vec2 kFirstGlass{160, 135};
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.use(kBottle);
    EXPECT_FALSE(play.station(kGlass).takesTapAt(kFirstGlass));
    play.secondsUntilReady(kGlass);
    EXPECT_TRUE(play.station(kGlass).takesTapAt(kFirstGlass));
}

/// Pours into three glasses, and taps the bottle again so that the tap takes effect just after the last glass is
/// full, which is as the bars end. Returns when the tap was made.
double tapBottleAsItsPourEnds(LevelPlay& play) {
    play.use(kBottle);
    // use() returns once the tap has taken effect, so this is the start of the pour.
    const double pouredFrom = play.seconds();
    // The tap is made 0.1 s before the pour ends and takes 0.15 s to take effect, so it arrives
    // about 0.05 s after the end.
    play.secondsUntil([&] { return play.seconds() >= pouredFrom + cookTime(kAperitivo) - 0.1; });
    play.tapStation(kBottle);
    return play.seconds();
}

TEST(Truck16, TheBottleIsFreeAgainAsItsLastPourEnds) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    tapBottleAsItsPourEnds(play);
    play.wait(0.2);
    ASSERT_TRUE(play.station(kGlass + 2).getIsItemReady());
    // A bottle still busy with its last glass would make the chef protest.
    EXPECT_EQ(play.chef().protests(), 0);
}

TEST(Truck16, ABottleOnItsWayBackPoursAgainWithNoLeadIn) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    const double tappedAt = tapBottleAsItsPourEnds(play);
    play.secondsUntilReady(kGlass + 2);
    play.station(kGlass).empty(); // as if taken

    play.secondsUntilReady(kGlass);
    // Compared with a first pour, the lead-in of 0.3 s is gone. Only one glass is empty, and it
    // takes the whole cookTime() and not a third.
    EXPECT_NEAR(play.seconds() - tappedAt, 0.15 + cookTime(kAperitivo), kFrames);
}

TEST(Truck16, DuringAWalkThroughATapOnTheGlassUnderTheBottleEndsIt) {
    LevelPlay play({.truck = kTruck, .level = 20, .teaches = kAperitivo});
    play.secondsUntil([&] { return play.hintStep() == kBottle; });
    // The point is looked up before the pour, since the glass takes no taps while the bottle is
    // over it.
    const Vec2 glass = tapPointOf(play.truck(), play.station(kGlass)).value();
    play.wait(1.1);
    play.use(kBottle);
    ASSERT_EQ(play.hintStep(), kGlass);
    ASSERT_TRUE(play.station(kGlass).getIsBusy());

    play.tap(glass);
    play.wait(0.1);
    EXPECT_FALSE(isHintAvailable);
    // The tap counts as one on nothing: it ends the walk-through and is not kept for when the
    // glass is full.
    EXPECT_FALSE(play.station(kGlass).isQueued());
}

TEST(Truck16, PastaAndRisottoShareFourKarahis) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.use({kPastaMachine, kRisottoMaker, kRisottoMaker, kPastaMachine, kRisottoMaker}); // no space for the fifth
    // The last two slots hold risotto and pasta, which may take different times, so each is waited
    // for.
    play.secondsUntilReady(kKarahi + 2);
    play.secondsUntilReady(kKarahi + 3);
    play.use({kKarahi, kKarahi + 1, kKarahi + 2, kKarahi + 3});
    // The karahis were filled from the first to the last in the order of the taps, so the hand
    // shows that order again.
    EXPECT_EQ(play.hand(), (std::vector<int>{kPasta, kRisotto, kRisotto, kPasta}));
}

} // namespace
} // namespace quillan::italy

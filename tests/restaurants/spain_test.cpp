/*
 * Plays truck 17 and checks dishes put together in either order, the torch that finishes the crema
 * bowls one by one, and a walk-through that survives a tap on an empty pan. The assembly tests
 * read the chef's hand at the end, while the torch tests look at which stations are busy or ready
 * at a given moment. Those moments are fixed by waiting for a certain bowl, so the waits cannot be
 * reordered.
 */
#include <gtest/gtest.h>

#include "engine/skeleton.h"
#include "restaurants/spain/description.h"
#include "support/level_play.h"
#include "support/tap_points.h"

namespace quillan::spain {
namespace {

const LevelOptions kFullKitchen{.truck = 17, .level = 48, .upgraded = true};

TEST(Truck17, BreadAndEggComeTogetherInEitherOrder) {
    // Two eggs stay two plain eggs, but bread turns an egg already in hand into a benedict. It
    // finds the egg behind a glass of sangria as well, and the joined dish then stands last.
    const struct {
        std::vector<int> taps, hand;
    } cases[] = {
        {{kBreadGriddle, kEggPlate}, {kEggBenedict}},
        {{kEggPlate, kBreadGriddle, kSausageTray}, {kSausageBenedict}},
        {{kEggPlate, kEggPlate}, {kPlainEgg, kPlainEgg}},
        {{kEggPlate, kGlass, kBreadGriddle}, {kSangria, kEggBenedict}},
    };
    LevelPlay play;
    for (const auto& [taps, hand] : cases) {
        play.start(kFullKitchen);
        // Poured in every case, though only the last one takes a glass, so that all cases begin
        // from the same kitchen.
        play.use(kSangriaJug);
        play.secondsUntilReady(kGlass);
        for (int station : taps)
            play.use(station);
        EXPECT_EQ(play.hand(), hand);
    }
}

TEST(Truck17, CreamAndBlueberriesGoOnInEitherOrder) {
    LevelPlay play(kFullKitchen);
    play.use(kMixtureBowl);
    play.secondsUntilReady(kCremaBowl + 1);
    // The first bowl gets cream and then blueberries, the second the reverse, and both must end as
    // the same dish.
    play.use({kCremaBowl, kCreamCan, kBlueberryBowl, kCremaBowl + 1, kBlueberryBowl, kCreamCan});
    EXPECT_EQ(play.hand(), (std::vector<int>{kDeliciosaCrema, kDeliciosaCrema}));
}

TEST(Truck17, ABowlTakenUnderTheTorchIsRefilledOnlyByAnotherTap) {
    LevelPlay play;
    for (bool tapsAgain : {false, true}) {
        SCOPED_TRACE(tapsAgain);
        play.start({.truck = 17, .level = 48, .items = {{kMixture, 2}}});
        play.use(kMixtureBowl);
        play.secondsUntilReady(kCremaBowl);
        // The first bowl is taken while the torch has still to finish the second, so a place falls
        // empty in the middle of the run.
        play.use(kCremaBowl);
        if (tapsAgain)
            play.use(kMixtureBowl);
        // Another tap sends the torch back to the first bowl, and the second waits for it.
        ASSERT_TRUE(play.station(tapsAgain ? kCremaBowl : kCremaBowl + 1).getIsBusy());
        play.secondsUntilReady(kCremaBowl + 1);
        // The second bowl is the last to be finished in both rounds. By then the first is full
        // again only if the mixture was tapped a second time.
        EXPECT_EQ(play.station(kCremaBowl).getIsItemReady(), tapsAgain);
    }
}

TEST(Truck17, TheGasBottleIsBusyWhileTheTorchIsOutAndTheMixtureStaysAtHand) {
    LevelPlay play({.truck = 17, .level = 48, .items = {{kMixture, 2}}});
    play.use(kMixtureBowl);
    EXPECT_TRUE(play.station(kGasTorch).getIsBusy());
    // The mixture has to stay free during the run, because a further tap on it is how an emptied
    // bowl gets refilled.
    EXPECT_FALSE(play.station(kMixtureBowl).getIsBusy());
    play.secondsUntilReady(kCremaBowl + 1);
    // Leaves the torch a moment to get back after the last bowl.
    play.wait(0.2);
    EXPECT_FALSE(play.station(kGasTorch).getIsBusy());
}

TEST(Truck17, AnEmptyKarahiIsRefusedBeforeTheWalkThroughIsAsked) {
    LevelPlay play({.truck = 17, .level = 48, .upgraded = true, .teaches = kFabada});
    play.secondsUntil([&] { return play.hintStep() == kFabadaTray; });
    play.use(kFabadaTray);
    play.secondsUntil([&] { return play.hintStep() == kKarahi; });
    play.wait(1.5);

    // Only the first karahi is cooking, so this tap goes to an empty one. The refusal shows as the
    // chef's animation, whose name must be spelt exactly as it is here.
    play.tap(tapPointOf(play.truck(), play.station(kKarahi + 1)).value());
    const auto& figure = dynamic_cast<const Skeleton&>(*play.chef().body());
    // The wait is limited to 5 seconds, so a result below 5 means that the animation did start.
    EXPECT_LT(play.secondsUntil([&] { return figure.currentAnimation(0) == "Wrong_Itme"; }, 5), 5);

    play.secondsUntilReady(kKarahi);
    // The walk-through has outlived the refused tap: taking the finished dish still leads on to
    // the serving step.
    play.use(kKarahi);
    EXPECT_EQ(play.hand(), std::vector<int>{kFabada});
    EXPECT_EQ(play.hintStep(), kServeStep);
}

} // namespace
} // namespace quillan::spain

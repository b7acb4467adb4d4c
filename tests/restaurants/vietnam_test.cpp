// Vietnam, and what Mauritius has in common with it.

#include <gtest/gtest.h>

#include "play/level_state.h"
#include "restaurants/mauritius/description.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/vietnam/description.h"
#include "support/level_play.h"
#include "support/tap_points.h"

namespace quillan::vietnam {
namespace {

constexpr int kArgentina = 25;
constexpr int kVietnam = 26;
constexpr int kMauritius = 27;
// Slack in seconds for times that can only fall on a frame.
constexpr double kFrames = 0.04;

// Station numbers differ between the two restaurants, so each row lets one test body run in both.
// The shelf is the first of a pair; the second is reached as shelf + 1.
constexpr struct {
    int truck, machine, pile, oven, shelf;
} kOvens[] = {
    {kVietnam, kOvenMachine, kCakePile, kOven, kShelf},
    {kMauritius, mauritius::kOvenMachine, mauritius::kCakePile, mauritius::kOven, mauritius::kShelf},
};

TEST(Truck26And27, OneBatchFillsBothShelvesAndTheEmptyOvenNeverBurns) {
    LevelPlay play;
    for (const auto& [truck, machine, pile, oven, shelf] : kOvens) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = 20, .upgraded = true, .items = {{machine, 3}}});
        play.use(pile);
        play.secondsUntilReady(shelf);
        // Checked without any further wait, so both shelves have to be filled by the time the
        // first one is.
        EXPECT_TRUE(play.station(shelf + 1).getIsItemReady());
        // One second past the burn time: a batch left behind in the oven would have burnt by now.
        play.wait(burnTime(machine) + 1);
        EXPECT_TRUE(play.station(oven).isFree());
        EXPECT_FALSE(play.station(oven).getIsBurned());
    }
}

TEST(Truck26And27, ACakeSavedFromBurningGoesToTheEmptyShelves) {
    LevelPlay play;
    for (const auto& [truck, machine, pile, oven, shelf] : kOvens) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = 20, .upgraded = true, .items = {{machine, 1}}});
        play.use(pile);
        play.secondsUntilReady(shelf);
        // The shelf still holds the first batch, so this second one has nowhere to go when it is
        // done and stays in the oven until it is about to burn.
        play.use(pile);
        play.secondsUntilBurnt(oven);
        play.use(shelf);
        ASSERT_TRUE(play.station(shelf).isFree());

        // The check has to come after the shelf was emptied, because the rescue needs a free
        // place. It is called directly here, and the cake must then arrive ready and unburnt.
        play.truck().kitchen().CheckBurnableItems();
        play.wait(0.1);
        EXPECT_TRUE(play.station(oven).isFree());
        EXPECT_TRUE(play.station(shelf).getIsItemReady());
        EXPECT_FALSE(play.station(shelf).getIsBurned());
    }
}

TEST(Truck26And27, ASecondChanceAddsAtLeastTwoCustomersUnlikeArgentina) {
    constexpr int kCustomers = 9;
    LevelPlay play;
    for (const auto& [truck, extra] : {std::pair{kArgentina, 1}, {kVietnam, 2}, {kMauritius, 2}}) {
        play.start({.truck = truck, .level = 10});
        // Set after the start, so that the sum below begins from a known count: 9 becomes 10 in
        // Argentina and 11 in the other two.
        LevelTotalCustomer = kCustomers;
        // Nobody is served in the meantime, so the level runs on until it offers the second
        // chance, for at most 300 s.
        play.secondsUntil([&] { return play.hasPopup("SecondChance"); }, 300);
        play.takeSecondChance();
        EXPECT_EQ(LevelTotalCustomer, kCustomers + extra) << truck;
    }
}

TEST(Truck26And27, EachPourLastsWhatIsLeftOfItsBarAndATakenCupStaysEmpty) {
    const struct {
        int truck, machine, jug, cup, dish;
    } cases[] = {
        {kVietnam, kCoffeeMachine, kWaterJug, kCup, kCoffee},
        {kMauritius, mauritius::kAloudaJug, mauritius::kJug, mauritius::kGlass, mauritius::kAlouda},
    };
    LevelPlay play;
    for (const auto& [truck, machine, jug, cup, dish] : cases) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = 20, .items = {{machine, 2}}});
        play.use(jug);
        const double seconds = cookTime(dish);
        // The running total of seconds since the jug was used; every later wait is added to it, so
        // that it can be compared with the whole cook time. With a cook time of 4 s the first cup
        // is ready at 2.2 and the second at 4, which leaves only 1.8 s between them.
        double now = play.secondsUntilReady(cup);
        EXPECT_NEAR(now, 0.2 + seconds / 2, kFrames);

        // The first cup is taken while its bar still runs: the bar's end fills nothing.
        play.tapStation(cup);
        // The chef's way to the cup takes time too, and has to be counted or the total would fall
        // short of the cook time.
        now += play.secondsUntil([&] { return play.hand().size() == 1; });
        now += play.secondsUntil([&] { return !play.station(cup).bar().isRunningDown(); });
        EXPECT_NEAR(now, seconds, kFrames);
        EXPECT_TRUE(play.station(cup).isFree());
        // The second cup becomes ready just as the first cup's bar ends, while the first stays
        // free although its bar has run out.
        EXPECT_NEAR(play.secondsUntilReady(cup + 1), 0, kFrames);
    }
}

TEST(Truck26And27, ASecondTapBeforeThePourStartsRetimesItInHanoiAndIsAProtestInPortLouis) {
    const struct {
        int truck, machine, jug, cup, dish;
        // How many taps the chef turns down: none where the jug accepts the second tap, one where
        // it is still busy with the first.
        int protests;
        /// From the first tap, less half the cook time.
        double ready;
    } cases[] = {
        // Hanoi's jug is never busy: the second action times the pour anew, 0.4 s after the first tap.
        {kVietnam, kCoffeeMachine, kWaterJug, kCup, kCoffee, 0, 0.35},
        {kMauritius, mauritius::kAloudaJug, mauritius::kJug, mauritius::kGlass, mauritius::kAlouda, 1, 0.5},
    };
    LevelPlay play;
    for (const auto& [truck, machine, jug, cup, dish, protests, ready] : cases) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = 20, .items = {{machine, 2}}});
        play.tapStation(jug);
        play.wait(0.1);
        play.tapStation(jug);
        // The 0.1 s between the taps is added back, because the expected time counts from the
        // first tap. With a cook time of 4 s that gives 2.35 s in Hanoi and 2.5 s in Port Louis.
        EXPECT_NEAR(0.1 + play.secondsUntilReady(cup), ready + cookTime(dish) / 2, kFrames);
        play.wait(0.5);
        EXPECT_EQ(play.chef().protests(), protests);
    }
}

TEST(Truck26And27, TheWalkThroughLeavesAPileATenthOfASecondAfterItsFoodIsReady) {
    const struct {
        int truck, dish, pile, pan;
    } cases[] = {
        {kVietnam, kFish, kFishPile, kPan},
        {kMauritius, mauritius::kRougaille, mauritius::kRougaillePile, mauritius::kPan},
    };
    LevelPlay play;
    for (const auto& [truck, dish, pile, pan] : cases) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = 48, .upgraded = true, .teaches = dish});
        // The pile may be used only once the hint points at it, otherwise the walk-through would
        // not be at the step under test.
        play.secondsUntil([&] { return play.hintStep() == pile; });
        play.use(pile);
        // The food is ready after a walk-through's second, and the hint still waits for its tenth.
        play.secondsUntilReady(pan);
        EXPECT_EQ(play.hintStep(), pile);
        // Twice the tenth of a second that the hint lingers, so it must have moved on to the pan.
        play.wait(0.2);
        EXPECT_EQ(play.hintStep(), pan);
    }
}

TEST(Truck26, ATapOnTheCupBeingPouredIsATapOnNothingAndEndsTheWalkThrough) {
    LevelPlay play({.truck = kVietnam, .level = 20, .upgraded = true, .teaches = kCoffee});
    play.secondsUntil([&] { return play.hintStep() == kWaterJug; });
    // Worked out before the pour begins, so that the later tap lands on the cup's place on the
    // screen whatever state the cup is in by then.
    const Vec2 secondCup = tapPointOf(play.truck(), play.station(kCup + 1)).value();
    play.wait(1.5); // from now on a tap on nothing ends it
    play.use(kWaterJug);
    // The tap has to fall within the second cup's pour, as it is the pouring that makes the cup
    // count as nothing.
    play.secondsUntil([&] { return play.station(kCup + 1).getIsBusy(); });
    play.tap(secondCup);
    play.wait(0.5);
    EXPECT_FALSE(isHintAvailable);
}

TEST(Truck26, OnlyThePourMakesACupReady) {
    LevelPlay play({.truck = kVietnam, .level = 20, .items = {{kCoffeeMachine, 1}}});
    play.use(kWaterJug);
    play.secondsUntil([&] { return !play.station(kCup).bar().isRunningDown(); });
    EXPECT_FALSE(play.station(kCup).getIsItemReady());
    // The bar starts with the tap but the pour 0.2 s later, so the cup is ready that much after
    // its bar has ended.
    EXPECT_NEAR(play.secondsUntilReady(kCup), 0.2, 0.06);
}

} // namespace
} // namespace quillan::vietnam

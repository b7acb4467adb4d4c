/*
 * Plays the Dubai oven and coffee cups, the walk-through and the touch on a customer. Dough gets
 * its topping, goes through the oven to the serving plate and from there into the hand, while cups
 * refill in place after a pick-up. The customer tests send the two halves of a touch to the
 * director themselves and compare the colour of the body before, during and after. Points are
 * chosen for what lies under them, and assertions check that before the touch is made.
 */
#include "restaurants/dubai/description.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "engine/director.h"
#include "engine/skeleton.h"
#include "hud/walk_through_hint.h"
#include "support/level_play.h"
#include "support/tap_points.h"

namespace quillan::dubai {
namespace {

// Keeps the ovens at item level 1, so a second manakish has to stay in the oven while the plate is
// full.
LevelOptions oneOven() {
    return {.truck = 3, .level = 34, .items = {{kOvens, 1}, {kVegetableItem, 1}, {kZaatarItem, 1}}};
}

TEST(Truck03Dubai, TheDoughTakesOneToppingAndBakesOnlyWithIt) {
    LevelPlay play(oneOven());
    play.use(kDoughPlate);
    // Without a topping the dough stays where it is, and the player gets a message instead.
    EXPECT_TRUE(play.station(kOven).isFree());
    EXPECT_FALSE(play.shown("Add Topping").empty());

    // The zaatar comes first and the vegetables find the dough already topped, so a zaatar
    // manakish is baked.
    play.use({kZaatar, kVegetables, kDoughPlate});
    play.secondsUntilReady(kServingPlate);
    play.use(kServingPlate);
    EXPECT_EQ(play.hand(), std::vector<int>{kZaatarManakish});
}

TEST(Truck03Dubai, AManakishWithNoPlateBurnsInTheOvenAndComesOutBurnt) {
    LevelPlay play(oneOven());
    play.use({kZaatar, kDoughPlate});
    play.secondsUntilReady(kServingPlate);
    play.use({kVegetables, kDoughPlate});
    play.secondsUntilBurnt(kOven);

    // The first tap takes the good manakish and makes room on the plate. The burnt one then leaves
    // the oven, and the second tap takes it.
    play.use({kServingPlate, kServingPlate});
    EXPECT_EQ(play.chef().hand(), (std::vector<HeldItem>{{kZaatarManakish}, {kVegetableManakish, true}}));
    EXPECT_TRUE(play.station(kOven).isFree());
}

TEST(Truck03Dubai, TheJugStandsForTheFirstCupExceptWhileItPours) {
    constexpr Vec2 kOnTheJug{1090, 70};
    LevelPlay play({.truck = 3, .level = 50, .upgraded = true});
    const Kitchen& kitchen = play.truck().kitchen();
    play.secondsUntilReady(kQahwaCup);
    play.wait(1.5);
    EXPECT_EQ(kitchen.stationAt(kOnTheJug), &play.station(kQahwaCup));

    play.use(kQahwaCup + 1);
    EXPECT_TRUE(play.station(kQahwaCup + 1).getIsBusy());
    // The first cup is still full and untouched, so it is the pouring for the second cup that
    // keeps the jug from answering.
    EXPECT_EQ(kitchen.stationAt(kOnTheJug), nullptr);
}

// The chef's second visit to the first cup finds it refilling and takes the next full cup, whatever the step.
TEST(Truck03Dubai, ACupTakenInPlaceOfAnotherNeedsNoStepAndStaysInViewWhileItRefills) {
    LevelPlay play({.truck = 3, .level = 50, .upgraded = true, .teaches = kQahwa});
    play.secondsUntil([&] { return play.hintStep() == kQahwaCup; });
    play.secondsUntilReady(kQahwaCup + 1);
    play.tapStation(kQahwaCup);
    play.use(kQahwaCup);
    EXPECT_EQ(play.hand(), (std::vector<int>{kQahwa, kQahwa}));

    const Station& other = play.station(kQahwaCup + 1);
    ASSERT_TRUE(other.getIsBusy());
    EXPECT_TRUE(other.isVisible());
    // The third cup is idle, which shows that the second visit went to the second cup.
    EXPECT_FALSE(play.station(kQahwaCup + 2).getIsBusy());
}

/// No station answers there.
constexpr Vec2 kNothing{700, 200};

// Takes the first skeleton among the customer's direct children. The reference is good only as
// long as the customer keeps that child.
const Node& bodyOf(const Character& customer) {
    for (const auto& child : customer.children())
        if (const auto* body = dynamic_cast<const Skeleton*>(child.get()))
            return *body;
    throw std::runtime_error("the customer has no body");
}

TEST(Truck03Dubai, ATapOnNothingEndsAnArmedWalkThroughAndLightsUpAPressedCustomer) {
    LevelPlay play({.truck = 3, .level = 2, .teaches = kQahwa});
    // The test rests on this spot being empty. A station moved there would take the tap, and the
    // walk-through would be tested for something else.
    ASSERT_EQ(stationReachedAt(play.truck(), kNothing), nullptr);
    play.secondsUntil([&] { return play.hintStep() == kQahwaCup; });
    play.tap(kNothing);
    EXPECT_EQ(play.hintStep(), kQahwaCup) << "a hint that is not armed yet stays";
    play.wait(1);
    play.tap(kNothing);
    EXPECT_FALSE(isHintAvailable);
    EXPECT_EQ(play.hintStep(), kNoHintStep);

    const Character& customer = play.awaitCustomer();
    // The colour before any touch is the one to compare with, and it must come back when the
    // finger is lifted.
    const Color lit = bodyOf(customer).brush({}).tint;
    // A finger that stays down needs the touch in two halves, so the director is called directly
    // here.
    director().touchBegan(*tapPointOf(play.truck(), customer));
    EXPECT_NE(bodyOf(customer).brush({}).tint, lit);
    // The finger is lifted away from the customer, and the press must still end.
    director().touchEnded(kNothing);
    EXPECT_EQ(bodyOf(customer).brush({}).tint, lit);
}

TEST(Truck03Dubai, OnlyAFingerOnTheBodyAboveTheLinePressesACustomer) {
    LevelPlay play({.truck = 3, .level = 34});
    const Character& customer = play.awaitCustomer();
    const Rect body = bodyOf(customer).worldBox();
    const Rect order = customer.orderBubble()->worldBox();
    // The body reaches out to the left of the order and the order to the right of the body. Ten
    // units inside these outer edges, a point lies on one of them alone.
    const float onBodyAlone = body.left() + 10;
    const float onOrderAlone = order.right() - 10;
    ASSERT_LT(onBodyAlone, order.left());
    ASSERT_GT(onOrderAlone, body.right());
    // The body must reach below the line, or the touch at a height of 352 could miss it and be
    // refused for the wrong reason.
    ASSERT_LT(body.bottom(), 350);

    const struct {
        const char* where;
        Vec2 point;
        bool pressed;
    } touches[] = {
        {"on the body", {onBodyAlone, 450}, true},
        {"on the body, under the line", {onBodyAlone, 352}, false},
        {"on the order", {onOrderAlone, 450}, false},
    };
    const Color lit = bodyOf(customer).brush({}).tint;
    for (const auto& [where, point, pressed] : touches) {
        director().touchBegan(point);
        EXPECT_EQ(bodyOf(customer).brush({}).tint != lit, pressed) << where;
        // Each touch is ended before the next begins, because all three are compared with the same
        // unpressed colour.
        director().touchEnded(kNothing);
    }
}

} // namespace
} // namespace quillan::dubai

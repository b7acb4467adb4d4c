/*
 * Plays the Cape Town kitchen and its customers. Some tests time how piles and glasses come back
 * after use, some set the hand directly and apply a topping, and others look at where a customer
 * can be tapped. Points on the screen are worked out while the thing to be tapped is still in
 * view, and are used again after it has changed. Taps and waits alternate, so a changed wait can
 * move a tap into another phase of an animation.
 */
#include <gtest/gtest.h>

#include "play/counter.h"
#include "play/customer_pool.h"
#include "play/customer_types.h"
#include "play/level_state.h"
#include "restaurants/cape_town/description.h"
#include "support/level_play.h"
#include "support/tap_points.h"

namespace quillan::cape_town {
namespace {

const LevelOptions kFullKitchen{.truck = 9, .level = 48, .upgraded = true};

TEST(Truck09, AMeatTrayWhoseFrontPieceIsAwayTakesNoTap) {
    // The front piece goes in its turn of the ripple over the pile: at once for the game meat, and after the garnish
    // and three steaks for the steak.
    const struct {
        int tray;
        double frontGoesAfter;
    } cases[] = {{kGameMeatTray, 0}, {kSteakTray, 0.4}};
    for (const auto& [tray, frontGoesAfter] : cases) {
        SCOPED_TRACE(tray);
        LevelPlay play(kFullKitchen);
        const Vec2 point = tapPointOf(play.truck(), play.station(tray)).value();
        // Counts the occupied slots among the first three of the grill. Both trays feed the grill,
        // so the count rises by one for a tap that was taken.
        const auto grilling = [&] {
            int taken = 0;
            for (int slot = kGrillSlot; slot < kGrillSlot + 3; ++slot)
                taken += play.station(slot).isFree() ? 0 : 1;
            return taken;
        };
        play.tap(point);
        // For the steak the second tap comes after 0.2 seconds, with the front piece still there,
        // and the count is 2. For the game meat it comes at once, finds the piece gone, and the
        // count stays 1.
        play.wait(frontGoesAfter / 2);
        play.tap(point);
        EXPECT_EQ(grilling(), frontGoesAfter > 0 ? 2 : 1);
        const auto before = grilling();
        play.wait(frontGoesAfter + 0.1);
        play.tap(point);
        EXPECT_EQ(grilling(), before);
        // By now the pile is whole again. The steak case goes from 2 to 3 pieces and so needs all
        // three slots.
        play.wait(1.3);
        play.tap(point);
        EXPECT_EQ(grilling(), before + 1);
    }
}

TEST(Truck09, AnEmptyChipsBasketKeepsTheTapOfAWalkThrough) {
    LevelPlay play({.truck = 9, .level = 48, .upgraded = true, .teaches = kSteak});
    play.secondsUntil([&] { return play.hintStep() == kSteakTray; });
    // Gives the walk-through time to arm itself. Before that a tap on nothing would leave the hint
    // standing too, and the test would prove nothing.
    play.wait(1.5);
    Station& basket = play.station(kChipsBasket);
    const Vec2 point = tapPointOf(play.truck(), basket).value();
    // Empties the basket to the eye without using the station. Children that are no sprites are
    // passed over.
    for (const auto& child : basket.children())
        if (auto* portion = dynamic_cast<Sprite*>(child.get()))
            portion->hide();
    play.tap(point);
    play.wait(0.5);
    EXPECT_EQ(play.hintStep(), kSteakTray);
}

TEST(Truck09, EachToppingChoosesItsDish) {
    const struct {
        std::vector<int> held;
        int topping;
        // A dish that takes the topping moves to the end of the hand, even if it was not the
        // latest pick-up. Where no dish fits, chips are added as a dish of their own, unless the
        // hand already holds four.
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
    // With a cooking time of 4 seconds the machine would be free after 3.8 + 0.05 = 3.85 seconds.
    const double pour = 0.95 * machine.cooking().seconds + 0.05;
    EXPECT_NEAR(play.secondsUntil([&] { return machine.isFree(); }), pour, kFrames);
    EXPECT_NEAR(play.secondsUntilReady(kGlass), 0.3, kFrames);
    // Each wait starts where the last one ended, so the third glass is ready 0.4 seconds after the
    // machine is free.
    EXPECT_NEAR(play.secondsUntilReady(kGlass + 2), 0.1, kFrames);
}

TEST(Truck09, ACustomerIsTappedAtHisOrderAndNotAtHisBody) {
    LevelPlay play(kFullKitchen);
    Character& customer = play.awaitCustomer();
    const Station& place = play.station(kFirstCounterPlace + customer.getCharacterPlace());
    const Vec2 chest = customer.body()->worldBox().centre();
    // If the order covered the chest, the first tap would hit both and say nothing about the body.
    ASSERT_FALSE(customer.orderBubble()->worldBox().contains(chest));

    play.tap(chest);
    EXPECT_FALSE(place.isQueued());
    play.tap(customer.orderBubble()->worldBox().centre());
    EXPECT_TRUE(place.isQueued());
}

TEST(Truck09, AServedSleeperIsWokenWhereHisOrderStood) {
    LevelPlay play({.truck = 9, .level = 48, .upgraded = true, .orders = {{kChips}}});
    Character* sleeper = nullptr;
    // Looks through the pool instead of waiting for arrivals, because the test needs this one type
    // of customer.
    for (Character* customer : pooledCustomers(*play.truck().getCustomerLayer()))
        if (customer->getCharacterIndex() == getCustomerIndex(CustomerType::Sleep))
            sleeper = customer;
    ASSERT_NE(sleeper, nullptr);
    sleeper->ActivateChar({kChips}, kGivesLike);
    sleeper->enter(getAvailCounterPlaceGL(), 0, [] {});
    play.secondsUntil([&] { return sleeper->isEnableTouch(); });
    // The place is noted before serving, since the later tap must go where the order was.
    const Vec2 order = sleeper->orderBubble()->worldBox().centre();

    play.use(kChipsBasket);
    play.serve(*sleeper);
    play.wait(1);
    play.tap(order);
    play.wait(1);
    EXPECT_GT(play.panel().getEarnCoin(), 0);
}

} // namespace
} // namespace quillan::cape_town

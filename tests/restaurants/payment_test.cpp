/*
 * Checks what a customer pays in two ways. A table hands price, patience, VIP flag and tip terms
 * straight to paymentFor, and a played first level on trucks 7 to 18 then reads the coins and tips
 * off a customer who has been served.
 */
#include "restaurants/shared/payment.h"

#include <gtest/gtest.h>

#include "support/level_play.h"

namespace quillan {
namespace {

TEST(Payment, FollowsPatienceDecorationAndRank) {
    // Patience 40 still pays the full 30 but earns no tip even with a minimum of 1, while 39 pays
    // 24 and 15 pays 18. Fractions are dropped: 3 coins at patience 15 come to 1.8 and pay 1.
    const struct {
        int price;
        float patience;
        bool vip;
        TipTerms terms;
        Payment expected;
    } cases[] = {
        {30, 45, false, {.tipAmountBonus = 2}, {30, 5}},
        {30, 40, false, {.minimumTip = 1}, {30, 0}},
        {30, 39, false, {.tipTimeBonus = 5}, {24, 3}},
        {30, 15, false, {}, {18, 0}},
        {30, 15, true, {}, {18, 6}},
        {3, 15, true, {.minimumTip = 1}, {1, 0}},
        {3, 41, false, {.minimumTip = 1}, {3, 1}},
        {5, 100, false, {}, {5, 0}},
        {200, 100, true, {}, {200, 20}},
    };
    for (const auto& [price, patience, vip, terms, expected] : cases)
        EXPECT_EQ(paymentFor(price, patience, vip, terms), expected) << price << " at " << patience;
}

TEST(Payment, FromSingaporeToHelsinkiOnlySingaporeTipsAFiveCoinDish) {
    LevelPlay play;
    for (int truck = 7; truck <= 18; ++truck) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = 1});
        Character& customer = play.awaitCustomer();
        play.chef().setItemInChefHand(customer.getActivityList().front());

        play.serve(customer);

        ASSERT_EQ(customer.getEarnCoin(), 5);
        EXPECT_EQ(customer.getEarnTips(), truck == 7 ? 1 : 0);
    }
}

} // namespace
} // namespace quillan

/*
 * Turns a price and the patience left into coins and tips, by arithmetic alone and with no state
 * kept.
 */
#include "restaurants/shared/payment.h"

#include <algorithm>

namespace quillan {
namespace {

constexpr int kContentPatience = 40;
constexpr int kUpsetPatience = 20;
constexpr int kLargestTip = 10;

} // namespace

Payment paymentFor(int price, float patience, bool vip, const TipTerms& terms) {
    const double share = patience < kUpsetPatience ? 0.6 : patience < kContentPatience ? 0.8 : 1;
    const bool pleased = patience > static_cast<float>(kContentPatience - terms.tipTimeBonus);

    int tips = pleased || vip ? std::min(static_cast<int>(price * 10 / 100.0 + terms.tipAmountBonus), kLargestTip) : 0;
    // The floors come after the cap, so they may lift a tip above 10; a VIP's tip is doubled last.
    tips = std::max({tips, pleased ? terms.minimumTip : 0, terms.assuredTip});
    return {static_cast<int>(price * share), vip ? 2 * tips : tips};
}

} // namespace quillan

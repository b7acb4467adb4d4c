#pragma once

namespace quillan {

struct Payment {
    int coins = 0;
    int tips = 0;

    bool operator==(const Payment&) const = default;
};

struct TipTerms {
    /// The decoration's benefits: percentage points of patience, and coins.
    int tipTimeBonus = 0;
    int tipAmountBonus = 0;
    /// From a customer who is in a mood to tip, and from any.
    int minimumTip = 0;
    int assuredTip = 0;
};

/// What a customer with that much patience left pays for a dish of that price.
Payment paymentFor(int price, float patience, bool vip, const TipTerms& terms);

} // namespace quillan

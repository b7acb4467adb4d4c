#pragma once

#include "core/delivery.h"
#include "records/wallet.h"

namespace quillan {

class Node;

struct Prize {
    Currency currency = Currency::Coins;
    int amount = 0;
};

/// From the start of a prize's flight until the wallet has it.
inline constexpr float kPrizeCreditDelay = 0.4f;

/// The number in the names of a prize's pictures: 0 coins, 1 diamonds, 2 chef caps.
constexpr int prizeKind(Currency currency) {
    return currency == Currency::ChefCaps ? 2 : static_cast<int>(currency);
}

/// Flies the prize from `source` to the top bar and credits it.
void payPrize(Prize prize, Node* source, Node* popup);

// The two halves of that, for a prize that is the player's before its flight starts.
Delivery owe(Prize prize);
void flyPrize(Currency currency, const Node* source, Node* popup);

} // namespace quillan

/*
 * Sends prizes to the wallet display: payPrize hands flight and amount to one effect, while
 * flyPrize moves pictures without crediting and owe wraps the amount for the caller to deliver.
 */
#include "rewards/prize.h"

#include "core/currency_effects.h"
#include "engine/geometry.h"

namespace quillan {
namespace {

// Ten units below the top edge of the screen.
constexpr Vec2 kCoinTarget{262, kScreen.height - 10};

} // namespace

void payPrize(Prize prize, Node* source, Node* popup) {
    if (prize.currency == Currency::Coins)
        CoinAddEffect(source, popup, prize.amount, kCoinTarget);
    else
        CurrencyAddEffect(prize.currency, source, popup, prize.amount);
}

Delivery owe(Prize prize) {
    return Delivery(prize.currency, prize.amount);
}

void flyPrize(Currency currency, const Node* source, Node* popup) {
    flyToWallet(currency, source, popup, currency == Currency::Coins ? kCoinTarget : walletBoxPosition(currency));
}

} // namespace quillan

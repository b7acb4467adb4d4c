#pragma once

#include "engine/node.h"
#include "records/wallet.h"

// Currency that flies on `layer` between a node and the top bar. The effects change the wallet themselves.

namespace quillan {

/// Where the currency's box lies on the top bar.
Vec2 walletBoxPosition(Currency currency);

/// Credits the amount 0.4 s later, or as soon as the source or the game goes.
void CurrencyAddEffect(Currency currency, Node* source, Node* layer, int amount);
void CoinAddEffect(Node* source, Node* layer, int amount, Vec2 target = walletBoxPosition(Currency::Coins));

/// Only the flight, for a reward that the caller credits through a Delivery of its own.
void flyToWallet(Currency currency, const Node* source, Node* layer, Vec2 target);

/// Debits the amount at once.
void CurrencyDeductEffect(Currency currency, const Node* target, Node* layer, int amount);
void CoinDeductEffect(const Node* target, Node* layer, int amount);
void DiamondDeductEffect(const Node* target, Node* layer, int amount);
void ChefCapDeductEffect(const Node* target, Node* layer, int amount);

} // namespace quillan

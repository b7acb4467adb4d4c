#pragma once

#include "records/wallet.h"

namespace quillan {

// The gift that the parachute carries. Coins and diamonds take turns, and the eleventh of every twelve is chef caps.

Currency getFGType();
void setFGType(Currency kind);
int getFGRewardValue();
void setFGRewardValue(int amount);
/// The gifts paid so far in this cycle, 0 to 11.
int getFGlaimCounter();
/// Advances the counter.
void setFGlaimCounter();

/// Draws the next gift, unless one is on offer already.
void drawFreeGift();
/// The gift on offer has been paid: the next `drawFreeGift` replaces it.
void retireFreeGift();

} // namespace quillan

#pragma once

#include <vector>

#include "play/level_state.h"

// The level generator's second stage: what each customer orders. It works on the published range of final dishes.

namespace quillan {

/// Draws the working orders, then derives the level's totals and goals from them.
void PrepareAllData();

/// The dishes most recently opened or upgraded by the running level, owned or not, newest first.
std::vector<int> getLastUnlockActivityList(int count);
/// The share of the level's dishes, in percent, up to which each recent dish is favoured.
std::array<int, kRecentDishCount> getLast3UnlockActivityPercentage();
/// Whether every recent dish has had its share.
bool checkUnlockActivityTargetDone();

/// Selects the new dish that the level teaches, or leaves the selection as it was, and returns it.
int getHintActivity();

/// Grants an order size from the level's quotas: the one asked for while it lasts, else the largest left.
int filterActivity(int size);
/// Draws the next dish of an order.
int getRandomUnlockActivity(const Order& order);

} // namespace quillan

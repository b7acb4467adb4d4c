#pragma once

namespace quillan {

// The week of daily bonuses. Only claims move it on; days without a visit do not count.

inline constexpr int kBonusDays = 7;

/// The day whose bonus is offered next, 1 to kBonusDays unless the save is damaged.
int nextBonusDay();
bool isBonusCollected(int day);
/// Bonuses grow with every week that was completed.
int bonusFactor();

/// Marks the day as collected and moves on, after the last day into a new week. The caller pays.
void collectBonus(int day);
/// Back to the first day of the same week.
void restartBonusWeek();

} // namespace quillan

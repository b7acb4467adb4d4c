#pragma once

// What the boosters chosen before play do to this level. The top panel sets these as it is built.

namespace quillan {

inline bool isMoreCustomer = false;
inline bool isNoCookingTime = false;
/// Burning stays off for the whole level, whatever walk-throughs and second chances do to `isNoBurning`.
inline bool isBoosterNoBurning = false;
/// Food does not burn at the moment.
inline bool isNoBurning = false;

} // namespace quillan

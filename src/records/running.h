#pragma once

namespace quillan {

inline constexpr int kTruckCount = 27;
inline constexpr int kLevelCount = 50;

/// The restaurant being played or browsed, 1 to kTruckCount. Country n has the one truck n, so the two move together.
inline int RunningCountry = 1;
inline int RunningTruck = 1;
/// The level being played or chosen, 1 to kLevelCount.
inline int WhichLevel = 1;
/// The level is a practice run from the recipe book.
inline bool isPractice = false;
/// The recipe book was opened from inside a level, not from the menus.
inline bool isPlayArea = false;

inline void setRunningRestaurant(int truck) {
    RunningCountry = truck;
    RunningTruck = truck;
}

} // namespace quillan

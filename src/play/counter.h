#pragma once

#include <array>
#include <vector>

#include "engine/geometry.h"

namespace quillan {

inline constexpr int kCounterPlaces = 4;
inline constexpr int kNoPlace = -1;
/// Where customers start their walk, off the left edge of the screen.
inline constexpr float kEntranceX = -500;

/// Where the customers stand in the customer layer, by place. The restaurant fills it.
extern std::vector<Vec2> CustomerPOSGL;
/// Which places are taken.
inline std::array<bool, kCounterPlaces> CounterStateGL{};

bool isCounterFullGL();
/// A free place drawn by lot, or kNoPlace.
int getAvailCounterPlaceGL();

} // namespace quillan

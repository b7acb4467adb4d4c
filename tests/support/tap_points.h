#pragma once

#include <optional>

#include "restaurants/shared/food_truck.h"

// Where to tap. A station's answer depends on its state: one that is hidden, or answers only when ready, may have none.

namespace quillan {

class Spotlight;

/// The station that a tap there would be taken to mean, or null.
Station* stationReachedAt(const FoodTruck& truck, Vec2 point);

/// A point that reaches it, near its middle; with a spotlight, one that is lit.
std::optional<Vec2> tapPointOf(const FoodTruck& truck, const Station& station, const Spotlight* light = nullptr);
std::optional<Vec2> tapPointOf(const FoodTruck& truck, const Character& customer, const Spotlight* light = nullptr);

const Spotlight& spotlightOf(const WalkThroughHint& hint);

} // namespace quillan

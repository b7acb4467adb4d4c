#pragma once

#include "restaurants/finland/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Helsinki at Christmas: ovens, fryers and pans, a soup that is always on, and mulled wine.
class Finland_T1 : public FoodTruck {
public:
    Finland_T1() : FoodTruck(finland::kDescription) {}
};

} // namespace quillan

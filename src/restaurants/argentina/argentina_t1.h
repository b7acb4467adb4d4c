#pragma once

#include "restaurants/argentina/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Buenos Aires: mate, grills for steak and baguettes, an oven that is loaded by a tap, locro and fryers.
class Argentina_T1 : public FoodTruck {
public:
    Argentina_T1() : FoodTruck(argentina::kDescription) {}
};

} // namespace quillan

#pragma once

#include "restaurants/shared/food_truck.h"
#include "restaurants/sheffield/description.h"

namespace quillan {

/// Sheffield: bangers and mash, burritos, waffles, a deep fryer, cake and milkshakes.
class England_T1 : public FoodTruck {
public:
    England_T1() : FoodTruck(sheffield::kDescription) {}
};

} // namespace quillan

/*
 * Binds FoodTruck to the Dubai description; the class adds nothing else.
 */
#pragma once

#include "restaurants/dubai/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

class UAE_T1_Dubai : public FoodTruck {
public:
    UAE_T1_Dubai() : FoodTruck(dubai::kDescription) {}
};

} // namespace quillan

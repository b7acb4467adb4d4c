/*
 * Ties the Singapore description to FoodTruck, which receives it on construction.
 */
#pragma once

#include "restaurants/shared/food_truck.h"
#include "restaurants/singapore/description.h"

namespace quillan {

class SingBeachT1 : public FoodTruck {
public:
    SingBeachT1() : FoodTruck(singapore::kDescription) {}
};

} // namespace quillan

/*
 * Connects Berlin's constant description to the shared food truck, adding no behaviour.
 */
#pragma once

#include "restaurants/berlin/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

class Berlin_T1 : public FoodTruck {
public:
    Berlin_T1() : FoodTruck(berlin::kDescription) {}
};

} // namespace quillan

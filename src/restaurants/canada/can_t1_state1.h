/*
 * Ties the shared food truck to the Canadian description, adding no behaviour here.
 */
#pragma once

#include "restaurants/canada/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

class CAN_T1_State1 : public FoodTruck {
public:
    CAN_T1_State1() : FoodTruck(canada::kDescription) {}
};

} // namespace quillan

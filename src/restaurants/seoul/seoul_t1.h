/*
 * Binds the shared food truck to the Seoul description and adds no behaviour.
 */
#pragma once

#include "restaurants/seoul/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

class Seoul_T1 : public FoodTruck {
public:
    Seoul_T1() : FoodTruck(seoul::kDescription) {}
};

} // namespace quillan

/*
 * Hands the India description to the shared FoodTruck and adds nothing else.
 */
#pragma once

#include "restaurants/india/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

class India_T1 : public FoodTruck {
public:
    India_T1() : FoodTruck(india::kDescription) {}
};

} // namespace quillan

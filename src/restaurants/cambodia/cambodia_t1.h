#pragma once

#include "restaurants/cambodia/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Phnom Penh: steamers, pans, a fire pit, a curry pot, and two desserts that make themselves.
class Cambodia_T1 : public FoodTruck {
public:
    Cambodia_T1() : FoodTruck(cambodia::kDescription) {}
};

} // namespace quillan

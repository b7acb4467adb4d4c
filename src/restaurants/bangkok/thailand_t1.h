#pragma once

#include "restaurants/bangkok/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Bangkok: a grill, quail eggs, fish cakes, a jug of juice, and rice cakes and soup that cook by themselves.
class Thailand_T1 : public FoodTruck {
public:
    Thailand_T1() : FoodTruck(bangkok::kDescription) {}
};

} // namespace quillan

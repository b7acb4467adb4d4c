#pragma once

#include "restaurants/shared/food_truck.h"
#include "restaurants/vietnam/description.h"

namespace quillan {

/// Hanoi: drip coffee, pans, stove bowls and karahis, an oven with two shelves, and a soup that serves itself.
class Vietnam_T1 : public FoodTruck {
public:
    Vietnam_T1() : FoodTruck(vietnam::kDescription) {}
};

} // namespace quillan

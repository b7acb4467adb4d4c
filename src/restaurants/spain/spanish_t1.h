#pragma once

#include "restaurants/shared/food_truck.h"
#include "restaurants/spain/description.h"

namespace quillan {

/// Barcelona: eggs on bread, a jug of sangria, stews, fried tapas and crema catalana under a gas torch.
class Spanish_T1 : public FoodTruck {
public:
    Spanish_T1() : FoodTruck(spain::kDescription) {}
};

} // namespace quillan

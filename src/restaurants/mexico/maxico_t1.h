#pragma once

#include "restaurants/mexico/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Guadalajara: fire ovens and an electric one that bake ahead, a jug of tejuino and a pot of birria.
class Maxico_T1 : public FoodTruck {
public:
    Maxico_T1() : FoodTruck(mexico::kDescription) {}
};

} // namespace quillan

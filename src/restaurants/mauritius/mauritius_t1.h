#pragma once

#include "restaurants/mauritius/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Port Louis: alouda, steamers, karahis and pans that each cook two dishes, mithai, and an oven with two shelves.
class Mauritius_T1 : public FoodTruck {
public:
    Mauritius_T1() : FoodTruck(mauritius::kDescription) {}
};

} // namespace quillan

#pragma once

#include "restaurants/italy/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Rome: soup and aperitivo, frying pans, four karahis for pasta and risotto, and gelato.
class Italy_T1 : public FoodTruck {
public:
    Italy_T1() : FoodTruck(italy::kDescription) {}
};

} // namespace quillan

#pragma once

#include "restaurants/brazil/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Rio: a fire pit, karahis and frying pans, a soup that never runs out, and caipirinhas.
class Brazil_T1 : public FoodTruck {
public:
    Brazil_T1() : FoodTruck(brazil::kDescription) {}
};

} // namespace quillan

#pragma once

#include "restaurants/poland/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Warsaw: two soups, a grill, pans and steamers that each cook two dishes, and a jug of beer.
class Poland_T1 : public FoodTruck {
public:
    Poland_T1() : FoodTruck(poland::kDescription) {}
};

} // namespace quillan

#pragma once

#include "restaurants/melbourne/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Melbourne: dumplings, dragon soup, mojitos, two fryers, and gelato pressed into spaghetti.
class Melbourne_T1 : public FoodTruck {
public:
    Melbourne_T1() : FoodTruck(melbourne::kDescription) {}
};

} // namespace quillan

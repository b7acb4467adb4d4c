#pragma once

#include "restaurants/shared/food_truck.h"
#include "restaurants/turkey/description.h"

namespace quillan {

/// Istanbul: two kinds of köfte, kebabs, a fire oven, a chilled cake, and a coffee pot that pours by itself.
class Turkey_T1 : public FoodTruck {
public:
    Turkey_T1() : FoodTruck(turkey::kDescription) {}
};

} // namespace quillan

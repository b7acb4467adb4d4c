#pragma once

#include "restaurants/cape_town/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Cape Town: grilled meat, bobotie, mint shakes, and fried fish with four things to go with it.
class CapeTown_T1 : public FoodTruck {
public:
    CapeTown_T1() : FoodTruck(cape_town::kDescription) {}
};

} // namespace quillan

#pragma once

#include "restaurants/egypt/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Cairo: a bread oven, roti stoves and a pot of ful, fryers, om ali and coffee.
class Egypt_T1 : public FoodTruck {
public:
    Egypt_T1() : FoodTruck(egypt::kDescription) {}
};

} // namespace quillan

#pragma once

#include "restaurants/shanghai/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Shanghai: a grill, steaming bowls, a duck oven, animal dumplings and a pot of yellow tea.
class China_T1 : public FoodTruck {
public:
    China_T1() : FoodTruck(shanghai::kDescription) {}
};

} // namespace quillan

#pragma once

#include "restaurants/indonesia/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Surabaya: pans, karahis and a grill that each cook two dishes, a fryer, iced desserts and bakso that serves itself.
class Indonesia_T1 : public FoodTruck {
public:
    Indonesia_T1() : FoodTruck(indonesia::kDescription) {}
};

} // namespace quillan

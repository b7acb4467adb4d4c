#pragma once

#include "restaurants/afghanistan/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Kabul: a pot of sheer khurma, a grill that plates its own kebabs, three karahis, fry pans and woks.
class Afghanistan_T1 : public FoodTruck {
public:
    Afghanistan_T1() : FoodTruck(afghanistan::kDescription) {}
};

} // namespace quillan

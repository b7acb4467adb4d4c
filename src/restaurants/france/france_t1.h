#pragma once

#include "restaurants/france/description.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {

/// Paris: an absinthe fountain, duck, snails, two decks of pastry, macarons, and coffee that brews by itself.
class France_T1 : public FoodTruck {
public:
    France_T1() : FoodTruck(france::kDescription) {}
};

} // namespace quillan

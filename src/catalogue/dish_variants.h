#pragma once

#include <vector>

#include "catalogue/item_ids.h"

namespace quillan {

// A level draws its orders among the running restaurant's base dishes, and then among the drawn dish's variants.

/// Owned, and open at `WhichLevel`.
bool isDishAvailable(int dish);
std::vector<int> availableDishes(IdRange dishes);

/// The base dish of a variant; any other id is its own base.
int baseDishOf(int dish);

/// The dish that is ordered when `dish` is drawn.
int drawDishVariant(int dish);

/// Whether a walk-through may teach the dish as a level's new one.
bool canTeachDish(int dish);

} // namespace quillan

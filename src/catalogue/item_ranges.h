#pragma once

#include "catalogue/item_ids.h"

namespace quillan {

// The running restaurant's id ranges, both ends included. Nothing keeps them in step with `RunningTruck`: call the
// setter just before walking a range. Without a running restaurant the setters change nothing.

extern int MachineStart, MachineEnd;
void setMachineLoop();

extern int FoodStart, FoodEnd;
void setFoodLoop();

extern int DecorStart, DecorEnd;
void setDecorationLoop();

/// The dishes that can be ordered.
extern int FinalRecipeStart, FinalRecipeEnd;
void setRecipeLoopValue();

/// The id of the running restaurant's storage, or -1.
int getKitchenStoragePlace();

} // namespace quillan

#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// Gives an item that needs no cooking.
/// Events: Used; with a refill time also Taken, Emptied, Started and Cooked.
struct Dispenser {
    std::vector<int> stations;
    int item;
    const char* sound = "";
    /// With a refill time each station holds one item, and a tap on one that is spoken for goes to the last that is
    /// not.
    float refillSeconds = 0;
};

void install(Kitchen& kitchen, Dispenser dispenser);

} // namespace quillan

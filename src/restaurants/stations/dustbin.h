#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// Takes one item from the chef, burnt food first, for a penalty. It builds its own sprite.
struct Dustbin {
    const char* picture;
    Placement placement;
    /// Centred on it, and lifted at each throw.
    const char* lid = "";
    float lidLift = 20;
};

void install(Kitchen& kitchen, const Dustbin& dustbin);

} // namespace quillan

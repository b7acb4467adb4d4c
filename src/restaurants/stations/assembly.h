#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// Plates on which parts come together. Install a cooker that has the plates as its sources afterwards, and what is
/// finished goes into that cooker and not into the chef's hand.
/// Events: Used on the part; on the plate Loading for an unfinished dish, Cooked for a finished one, Taken and Emptied.
struct Assembly {
    struct Part {
        int identity;
        /// What the plate must hold; 0 for an empty one. The first such plate gets the part.
        int onto = 0;
        int makes;
        /// What it makes is not fit to leave the plate yet.
        bool unfinished = false;
        const char* sound = "";
        /// It is heard even when no plate takes it.
        bool alwaysSounds = false;
    };

    std::vector<int> plates;
    /// A station may be listed once for each thing that it goes onto.
    std::vector<Part> parts;
    /// Shown when no plate is empty for a first part.
    Vec2 noSpaceAt = kParked;
    const char* takeSound = "";
    /// A part cannot be added while the chef's hands are full.
    bool needsFreeHand = false;
};

void install(Kitchen& kitchen, Assembly assembly);

} // namespace quillan

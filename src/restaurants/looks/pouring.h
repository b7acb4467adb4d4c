#pragma once

#include "restaurants/looks/phases.h"

namespace quillan {

/// A jug or a ladle that leaves its stand and visits the glasses.
struct PourLook {
    /// The sprite that travels. It goes back to where it is now, and is hidden there if it is hidden now.
    Node* mover;
    /// Hidden meanwhile, if there is one.
    Node* resting = nullptr;
    /// The angle at which it pours.
    float tilt = 0;
    float returnSeconds = 0.1f;
    /// It takes the resting one's place the moment the pour begins, and waits there for the lead-in; otherwise it
    /// appears as it swings to the first glass.
    bool liftsAtOnce = false;

    struct Stop {
        Station* glass;
        Vec2 at;
        /// Takes the mover's place while it pours into this glass, if there is one.
        Node* standIn = nullptr;
    };
    std::vector<Stop> stops;
};

void showPour(Station* jug, const PourLook& look);

} // namespace quillan

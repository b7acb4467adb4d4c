#pragma once

// Lids and doors.

#include "restaurants/looks/phases.h"

namespace quillan {

struct LidLook {
    /// Where it comes from and goes to. It is built in its shut position.
    Vec2 openAt;
    float openAngle = 0;
    float openScale = 1;
    Timing shutsAfter{0};
    Timing shutsIn{0};
    /// It is seen open until it shuts.
    bool waitsInView = false;
    float opensIn = 0;
    const char* openSound = "";
    /// Only for this dish, if the slot cooks several.
    int dish = 0;
};

/// The lid is on while the slot cooks, and out of sight otherwise.
void showLid(Station* slot, Node* lid, const LidLook& look);
/// The door shows its `shut` picture during the phase, and is heard at both ends of it.
void showDoor(Station* oven, Phase phase, Sprite* door, std::string shut, const char* sound);

} // namespace quillan

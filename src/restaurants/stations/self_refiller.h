#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// Slots that fill when the shop opens, and again whenever one is emptied.
/// Events: Started, Cooked, Taken and Emptied on a slot, and Used before Taken on one that is taken in place of the
/// slot that the chef came to. With a pot, the pot has Started, Cooked and Emptied for each portion, and the slots only
/// Cooked, Taken and Emptied.
struct SelfRefiller {
    /// Which slot a tap is taken to mean.
    enum class Aim { Tapped, FirstReady };

    std::vector<int> slots;
    int dish;
    CookingSound sound;
    const char* takeSound = "";
    Timing ready{1};
    /// The seconds from a pick-up to the new start.
    float pause = 0;
    /// The station that fills the slots one after another and carries the bar. Without one they fill side by side.
    int pot = 0;
    /// The slots are full from the beginning.
    bool startsFull = false;
    Aim aim = Aim::Tapped;
    /// When the chef finds her slot still filling, she takes from the first that is ready.
    bool takesAnyReady = false;
    /// A chef whose hands are full empties the slot all the same, and the food is lost.
    bool spillsOnFullHand = false;
    /// The sound is heard only when she takes from her own.
    bool takesOthersQuietly = false;
    /// Taking from another slot in place of her own goes ahead whatever the walk-through's step.
    bool takesOthersAtAnyStep = false;
};

void install(Kitchen& kitchen, SelfRefiller refiller);

} // namespace quillan

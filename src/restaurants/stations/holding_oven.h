#pragma once

#include "restaurants/stations/cooker.h"

namespace quillan {

/// A cooker that hands its food to shelves, where it keeps. Food that finds no free shelf waits in the oven and burns.
/// Events: the cooker's on the oven; Loading (with the oven as source), Cooked, Taken and Emptied on a shelf.
struct HoldingOven {
    Cooker oven;
    std::vector<int> shelves;
    /// One load fills every free shelf, and not only the first.
    bool fillsAllShelves = false;
    /// Burnt food goes to a shelf like any other. Otherwise the chef has to take it out of the oven.
    bool shelvesBurntFood = false;
    /// The seconds from the oven to a shelf.
    float handOver = 0;
    /// The hand-over takes all its time also while the booster cuts the cook times.
    bool handOverKeepsPace = false;
    /// Shown when a load finds no free shelf.
    std::optional<Vec2> noShelfAt;
    const char* shelfSound = "";
    /// An oven that is its own source starts when the shop opens and when a shelf is emptied, and never on a tap.
    bool bakesByItself = false;
    /// Of an oven that bakes by itself: every pick-up from a shelf starts a bake, also while one runs. A bake that
    /// ends while a later one runs goes straight to the free shelves.
    bool bakesAtEveryPickUp = false;
    /// Shown at a tap on an oven whose load is waiting for a shelf.
    std::optional<Vec2> stillWaitingAt;
    /// A waiting load moves only at such a tap, and not when a shelf is emptied.
    bool waitsForTap = false;
    /// A load that goes straight to a shelf rings a bell of its own, besides the bar's.
    bool ringsOnHandOver = false;
};

void install(Kitchen& kitchen, HoldingOven oven);

} // namespace quillan

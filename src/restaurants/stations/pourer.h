#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// A jug that fills the empty glasses one after another. Their bars all run for the cook time, side by side, and each
/// pour takes the time that is left on them divided twice by their number.
/// Events: Used on the jug; Loading and, at the last glass, Emptied on the jug or its carrier; Loading (the jug
/// approaches), Started (it pours), Cooked, Taken and Emptied on a glass, whose `Cooking::seconds` is the time of its
/// pour. A glass whose pour is begun again is Emptied first.
struct Pourer {
    int jug;
    std::vector<int> glasses;
    int dish;
    /// Timed from the start of each pour.
    CookingSound sound;
    const char* takeSound = "";
    Vec2 noSpaceAt = kParked;
    /// The seconds before the first pour.
    float leadIn = 0.2f;
    /// Of a pour's time: the swing to the glass, and then the pouring.
    Timing approach{0.1f};
    Timing pouring{0.9f};
    /// The seconds after the last pour in which the jug is still busy.
    float returnSeconds = 0.1f;
    /// The seconds after those in which the jug, free again, is still on its way back: a pour begun meanwhile sets off
    /// from there, with no lead-in.
    float wayBackSeconds = 0;
    /// It starts by itself when the shop opens, and when a glass is taken while it is at rest. A glass taken while it
    /// is still on its way back waits for a tap.
    bool startsAtOpening = false;
    bool refillsWhenTaken = false;
    /// On top of the dish's cook time.
    float extraCookSeconds = 0;
    /// Sets the times anew before each run, for a jug that hurries in a walk-through or with the booster.
    void (*pace)(Pourer&) = nullptr;
    /// It fills only the glasses that were empty at a tap: one that is taken meanwhile waits for the next. Each such
    /// tap is a Used.
    bool needsTapPerGlass = false;
    /// A tap on the jug while it is out works the pour out afresh: the glass under it counts again with what is left of
    /// its bar, and the jug goes to the first glass that waits from where it is, with no lead-in.
    bool restartsOnTap = false;
    /// The jug is off its stand from the tap on and waits there for the lead-in, so that a pour worked out afresh has
    /// none. Otherwise it leaves at the end of the lead-in, and a pour worked out afresh before then waits all of it.
    bool leavesAtTap = false;
    /// The station that is busy while the pour runs, when that is not the jug: the jug then stays ready.
    int carrier = 0;
};

void install(Kitchen& kitchen, Pourer pourer);

} // namespace quillan

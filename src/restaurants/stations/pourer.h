#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// A jug that fills the empty glasses one after another. Their bars all run for the cook time, side by side, and each
/// pour takes the time that is left on them divided twice by their number.
/// Events: Used, Loading and, at the last glass, Emptied on the jug; Loading (the jug approaches), Started (it pours),
/// Cooked, Taken and Emptied on a glass, whose `Cooking::seconds` is the time of its pour.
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
    /// The chef does not protest at a tap on the busy jug.
    bool forgivesBusyTap = false;
    /// A tap on the busy jug times the pour under way anew, from what is left on the bars, and the jug pours on
    /// without swinging up again.
    bool retimesOnTap = false;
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
};

void install(Kitchen& kitchen, Pourer pourer);

} // namespace quillan

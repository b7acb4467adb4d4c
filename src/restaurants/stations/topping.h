#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// Turns a held dish into another.
/// Events: Used; with a cool-down also Emptied, Started and Cooked.
struct Topping {
    int identity;
    /// For a dish with several toppings, the first that is unlocked wins.
    std::vector<ToppingPair> pairs;
    const char* sound = "";
    /// The chef does not protest when she holds nothing that takes it.
    bool failsQuietly = false;
    /// It is used up, and back after this long: seconds, and a share of the cook time of `refillTimedAs`.
    Timing coolDown{0};
    int refillTimedAs = 0;
    /// It has to be refilled once before the first use.
    bool startsEmpty = false;
    /// The cool-down only shows, on a bar, and holds back taps (`Answers::UnlessBusy`): a chef who is already on her
    /// way is served all the same. A walk-through cuts the first refill to a second.
    bool refillsOnlyForShow = false;
    /// What the chef gets when she holds nothing that takes it, if it is also a dish by itself.
    int fallback = 0;
    /// The first pair that fits a held dish applies, whenever that was picked up, and unlocked or not.
    bool inListedOrder = false;
};

void install(Kitchen& kitchen, Topping topping);

} // namespace quillan

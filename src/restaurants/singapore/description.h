#pragma once

#include "restaurants/shared/description.h"

namespace quillan::singapore {

/// The first identity of each station.
enum Identity : int {
    kJuicer = 9,
    kOrangeGlass,
    kCedarBottles = 13,
    kPinkBowl,
    kPinkGlass,
    kBarrel = 18,
    kBeerGlass,
    kCanePress = 22,
    kCaneGlass,
    kSlingBottles = 25,
    kSlingGlass,
    kBerries = 30,
    kLemons,
    kNitroBase,
    kNitroGlass,
};

enum Ingredient : int { kCedarItem = 52, kBerryItem = 57, kLemonItem };

enum Machine : int { kJuiceMachine = 1001, kBowlMachine, kBeerMachine, kCaneMachine, kSlingMachine, kNitroMachine };

enum Dish : int {
    kOrangeJuice = 501,
    kCedarDrink,
    kPinkJuice,
    kBeer,
    kCaneJuice,
    kSling,
    kBerrySling,
    kLemonSling,
    kNitroCocktail
};

/// The shaker's seconds before its first glass and after its last.
struct ShakerPace {
    float shake;
    float wayBack;
};

/// At this moment: the booster and walk-throughs hurry it.
ShakerPace shakerPace();

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::singapore

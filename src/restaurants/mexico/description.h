#pragma once

#include "restaurants/shared/description.h"

namespace quillan::mexico {

/// The first identity of each station.
enum Identity : int {
    kJug = 9,
    kGlass,
    kLemonBowl = 13,
    kPitayaBoard,
    kFireOven,
    kOvenShelf = 18,
    kMixtureCups = 21,
    kPasteTray,
    kStrawberryBowl,
    kCeleryBoard,
    kBirriaPot,
    kBirriaDish,
    kElectricOven = 29,
    kBunShelf,
    kMeatBowl = 33,
    kOnionBowl,
};

enum Machine : int {
    kJugMachine = 1001,
    kFireOvenMachine,
    kElectricOvenMachine,
    kBirriaMachine,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kLemon = 52,
    kPitayaFruit,
    kMixture,
    kRawPaste,
    kStrawberry,
    kCelery,
    kMeat,
    kOnion,
};

enum Dish : int {
    kTejuino = 501,
    kLemonTejuino,
    kPitaya,
    kJericalla,
    kStrawberryJericalla,
    kPaste,
    kCeleryPaste,
    kBirria,
    kMeatTorta,
    kFullTorta,
    kOnionTorta,
    kBun,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::mexico

#pragma once

#include "restaurants/shared/description.h"

namespace quillan::poland {

/// The first identity of each station.
enum Identity : int {
    kSoupPot = 9,
    kBreadBasket,
    kSoupBowl,
    kGrillSlot = 13,
    kOscypekTray = 15,
    kRolmopsyTray,
    kPan,
    kBigosTray = 19,
    kFasolkaTray,
    kSteamer,
    kPierogiTray = 23,
    kGolabkiTray,
    kPierogiToppingTray,
    kGolabkiToppingTray,
    kBeerJug,
    kGlass,
    kZurekPot = 31,
    kZurekToppingTray,
    kZurekBowl,
};

enum Machine : int {
    kSoupMachine = 1001,
    kGrill,
    kFryingPan,
    kSteamCooker,
    kBeerMachine,
    kZurekMachine,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kBread = 52,
    kRawOscypek,
    kRawRolmopsy,
    kRawBigos,
    kRawFasolka,
    kRawPierogi,
    kPierogiTopping,
    kRawGolabki,
    kGolabkiTopping,
    kZurekTopping = 63,
};

enum Dish : int {
    kSoup = 501,
    kSoupWithBread,
    kOscypek,
    kRollmops,
    kBigos,
    kFasolka,
    kPierogi,
    kToppedPierogi,
    kGolabki,
    kToppedGolabki,
    kBeer,
    kZurek,
    kToppedZurek,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::poland

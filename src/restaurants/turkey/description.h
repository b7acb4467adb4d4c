#pragma once

#include "restaurants/shared/description.h"

namespace quillan::turkey {

/// The first identity of each station.
enum Identity : int {
    kFridgeShelf = 9,
    kCakeMixBowl,
    kCreamTray,
    kKarahiPan,
    kKofteTray = 14,
    kVegetableTray,
    kKeemaTray,
    kLambTray,
    kGrillSlot,
    kLentilTray = 20,
    kFryer,
    kGravyPot = 23,
    kCoffeePot,
    kCup,
    kFlatbreadBoard = 28,
    kOvenSlot,
    kGarnishTray = 31,
};

enum Machine : int {
    kFridge = 1001,
    kKarahi,
    kGrill,
    kDeepFryer,
    kCoffeeMachine,
    kFireOven,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kCakeMix = 51,
    kCreamAndCherry,
    kRawKofte,
    kVegetables,
    kKeema,
    kLambAndVeggies,
    kLentilBalls,
    kGravy,
    kFlatbread = 60,
    kGarnish,
};

enum Dish : int {
    kLentilKofte = 501,
    kGravyKofte,
    kCoffee,
    kIcliKofte,
    kVegIcliKofte,
    kSeekhKebab,
    kCagKebab,
    kLahmasun,
    kGarnishedLahmasun,
    kCake,
    kRichCake,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::turkey

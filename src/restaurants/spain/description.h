#pragma once

#include "restaurants/shared/description.h"

namespace quillan::spain {

/// The first identity of each station.
enum Identity : int {
    kBreadGriddle = 9,
    kEggPlate,
    kSausageTray,
    kSangriaJug,
    kGlass,
    kKarahi = 16,
    kFabadaTray = 19,
    kBreadBoard,
    kAlbondigasTray,
    kGarnishBoard,
    kPan,
    kCroquettesTray = 25,
    kTortillaTray,
    kMixtureBowl,
    kGasTorch,
    kBlueberryBowl,
    kCreamCan,
    kCremaBowl,
};

enum Machine : int {
    kJugMachine = 1001,
    kKarahiMachine,
    kFryingPan,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kEggBread = 51,
    kFriedEggs,
    kSausage,
    kRawFabada = 55,
    kFabadaBread,
    kRawAlbondigas,
    kGarnish,
    kRawCroquettes,
    kRawTortilla,
    kCream,
    kBlueberry,
    /// Its level is also the number of bowls.
    kMixture,
};

enum Dish : int {
    kEggBenedict = 501,
    kSausageBenedict,
    kSangria,
    kFabada,
    kFabadaWithBread,
    kAlbondigas,
    kEspecialAlbondigas,
    kCroquettes,
    kTortilla,
    kCrema,
    kBlueberryCrema,
    kDeliciosaCrema,
    // Held on the way to a dish, and never ordered.
    kPlainBread,
    kCremaWithCream,
    kPlainEgg,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::spain

#pragma once

#include "restaurants/shared/description.h"

namespace quillan::brazil {

/// The first identity of each station.
enum Identity : int {
    kCoxinhaTray = 9,
    kKarahi,
    kCreamBowl = 12,
    kMeatTray,
    kSausageTray,
    kSpike,
    kAcarajeTray = 18,
    kFeijoadaTray,
    kPan,
    kPrawnBowl = 23,
    kBottle,
    kGlass,
    kSoupPot = 27,
    kVeggieBowl,
    kBreadPlate,
};

enum Machine : int { kKarahiMachine = 1001, kFirePit, kFryingPan, kDrinkMachine };

/// Those that have a station of their own.
enum Ingredient : int {
    kRawCoxinha = 51,
    kCream,
    kRawMeat,
    kRawSausage,
    kRawFeijoada,
    kAcarajeDough,
    kPrawns,
    kSoupStock = 59,
    kVeggies,
    kBread,
};

enum Dish : int {
    kCoxinha = 501,
    kCoxinhaWithCream,
    kChurrasco,
    kSausage,
    kFeijoada,
    kAcaraje,
    kAcarajeWithPrawns,
    kCaipirinha,
    kSoup,
    kSoupWithBread,
    kSoupWithBoth,
    kSoupWithVeggies,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::brazil

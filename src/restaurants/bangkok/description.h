#pragma once

#include "restaurants/shared/description.h"

namespace quillan::bangkok {

/// The first identity of each station.
enum Identity : int {
    kGrillSlot = 9,
    kSausageTray = 11,
    kIsawTray,
    kCabbageBowl,
    kRiceCakeBox,
    kEggCooker,
    kEggTray = 17,
    kWok,
    kFishCakeTray = 20,
    kSoupPot,
    kJug,
    kGlass,
};

enum Machine : int { kGrill = 1001, kQuailEggCooker, kKarahi, kJuiceJug };

/// Those that open a station.
enum Ingredient : int { kCabbage = 53, kRiceBatter, kEggs, kRawFishCake, kSoupStock };

enum Dish : int {
    kSausage = 501,
    kDressedSausage,
    kIsaw,
    kDressedIsaw,
    kRiceCake,
    kQuailEggs,
    kFishCake,
    kDressedFishCake,
    kTomYum,
    kJuice,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::bangkok

#pragma once

#include "restaurants/shared/description.h"

namespace quillan::new_york {

/// The first identity of each station.
enum Identity : int {
    kCheese = 9,
    kPotato,
    kSalad,
    kRawPatties,
    kBun,
    kDough = 16,
    kPasta,
    kGravy,
    kCheesecake,
    kOvenDoor,
    kOvenPlate = 23,
    kSoupPot = 26,
    kSoupBowl,
    kGrillSlot = 30,
    kBasket = 34,
    kMayo = 36,
    kRedSauce,
    kMustard,
    kGlass = 40,
    /// Not a station: the step of the patience booster's lesson.
    kBoosterButton = 43,
};

enum Machine : int { kOven = 1001, kSoupMachine, kGrill, kFryer, kIceCreamMachine };

enum Dish : int {
    kBananaSplit = 501,
    kBurger,
    kCheeseBurger,
    kSaladBurger,
    kFullBurger,
    kCheesecakeSlice,
    kChowder,
    kBiscuits,
    kGravyBiscuits,
    kFries,
    kMayoFries,
    kRedFries,
    kMustardFries,
    kMacaroni,
    kPlainBun,
    kPatty,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::new_york

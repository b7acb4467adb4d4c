#pragma once

#include "restaurants/shared/description.h"

namespace quillan::vietnam {

/// The first identity of each station.
enum Identity : int {
    kWaterJug = 9,
    kEggBowl,
    kCup,
    kPan = 13,
    kSnailPile = 15,
    kFishPile,
    kCorianderPile,
    kDillPile,
    kStoveBowl,
    kGoicuonPile = 21,
    kHoisinBowl,
    kOven,
    kShelf,
    kCakePile = 26,
    kSoupPot,
    kSoupBowl,
    kKarahi = 31,
    kRicePile = 33,
};

enum Machine : int {
    kCoffeeMachine = 1001,
    kPanMachine,
    kStoveBowlMachine,
    kOvenMachine,
    kSoupMachine,
    kKarahiMachine,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kEggMixture = 52,
    kRawSnails,
    kCoriander,
    kRawFish,
    kDill,
    kRawGoicuon,
    kHoisinSauce,
    kRawCake,
    kStickyRice = 61,
};

enum Dish : int {
    kCoffee = 501,
    kEggCoffee,
    kFish,
    kDillFish,
    kSnails,
    kCorianderSnails,
    kGoicuon,
    kHoisinGoicuon,
    kMoonCake,
    kSoup,
    kXoiXeo,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::vietnam

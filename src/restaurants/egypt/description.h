#pragma once

#include "restaurants/shared/description.h"

namespace quillan::egypt {

/// The first identity of each station.
enum Identity : int {
    kSimitTray = 9,
    kHawawshiTray,
    kOvenSlot,
    kStrawberryBowl = 13,
    kCeleryBowl,
    kRotiTray,
    kRotiStove,
    kFulPot = 18,
    kHamamTray,
    kHamamStove,
    kOmaliPot = 22,
    kOmaliBowl,
    kCoffeeJug = 26,
    kCoffeeCup,
};

enum Machine : int { kOven = 1001, kRotiMaker, kFryer, kCoffeeMachine, kOmaliMachine };

/// Those that have a station of their own.
enum Ingredient : int { kRawSimit = 51, kStrawberries, kRawHawawshi, kCelery, kRawRoti, kBeans, kRawHamam };

enum Dish : int {
    kSimit = 501,
    kSimitWithStrawberries,
    kHawawshi,
    kHawawshiWithCelery,
    kHamamMashi,
    kOmali,
    kCoffee,
    kFul,
    kRoti,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::egypt

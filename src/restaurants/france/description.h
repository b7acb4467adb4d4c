#pragma once

#include "restaurants/shared/description.h"

namespace quillan::france {

/// The first identity of each station.
enum Identity : int {
    kDrinkPot = 9,
    kGlass,
    kFryer = 12,
    kDuckTray = 14,
    kFriesTray,
    kMaker,
    kEscargotTray = 18,
    kPasteBowl,
    kDoughPlate,
    kOvenDeck,
    kChocolateBowl = 23,
    kStrawberryBowl,
    kRoundPlate,
    kHeartPlate,
    kBrewer,
    kCup,
    kCookiePlate = 30,
};

enum Machine : int {
    kDrinkMachine = 1001,
    kDeepFryer,
    kEscargotsMaker,
    kOven,
    kCoffeeMachine,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kDuckMeat = 52,
    kFries,
    kRawEscargots,
    kGreenPaste,
    kRoundShells,
    kHeartShells,
    kCookies = 59,
    kRawDough,
    kChocolate,
    kStrawberry,
};

enum Dish : int {
    kAbsinthe = 501,
    kDuckConfit,
    kDuckWithFries,
    kEscargots,
    kEscargotsWithPaste,
    kRoundMacarons,
    kHeartMacarons,
    kCoffee,
    kCoffeeWithCookies,
    kChocolateBrest,
    kStrawberryBrest,
    kParisBrest,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::france

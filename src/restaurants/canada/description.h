/*
 * Numbers the restaurant's stations, items, machines and dishes for the tables, the behaviours and
 * the drawing code, which often reach a neighbour by adding an index to a name.
 */
#pragma once

#include "restaurants/shared/description.h"

namespace quillan::canada {

/// The first identity of each station.
enum Identity : int {
    // Stations with several slots take consecutive numbers, hence the gaps: cups use 23 to 25, so
    // the spoons start at 26.
    kMarshmallowBowl = 10,
    kConeStand,
    kCupStand,
    kDonutButton,
    kChocolateBowl,
    kStrawberryBowl,
    kToppingBowl,
    kBaseButton,
    kPepperoniButton,
    kBasilButton,
    kBbqTray = 21,
    kLemonBowl,
    kCoffeeCup,
    kSpoon = 26,
    kFryerSlot = 29,
    kPizzaPlate = 31,
    kRawPizza = 33,
    kLiqueurGlass = 36,
    kPizzaOven = 39,
};

enum Ingredient : int {
    kMarshmallowItem = 52,
    kConeItem,
    kCupItem,
    kDonutItem,
    kChocolateItem,
    kStrawberryItem,
    kToppingItem,
    kPizzaItem,
    kPepperoniItem,
    kBasilItem,
    kMeatItem = 63,
    kLemonItem,
};

enum Machine : int { kCoffeeMaker = 1001, kIceCreamMachine, kFryer, kOven, kLiqueurMachine };

// Order matters: pizza pictures and ice cream flavours are found by offset, so kBlueCone + 2 must
// be kYellowCone.
enum Dish : int {
    kPizza = 501,
    kPepperoniPizza,
    kBasilPizza,
    kLiqueur,
    kBlueCone,
    kPinkCone,
    kYellowCone,
    kBbq,
    kLemonBbq,
    kDonut,
    kChocolateDonut,
    kStrawberryDonut,
    kToppedChocolateDonut,
    kToppedStrawberryDonut,
    kCoffee,
    kMarshmallowCoffee,
    kBlueCup,
    kPinkCup,
    kYellowCup,
    kEmptyCone,
    kEmptyCup,
};

inline constexpr int kFlavourCount = 3;

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::canada

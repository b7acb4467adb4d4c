/*
 * Holds the numbers by which Seoul's tables, behaviours and pictures refer to the same station,
 * ingredient, machine or dish.
 */
#pragma once

#include "restaurants/shared/description.h"

namespace quillan::seoul {

/// The first identity of each station.
enum Identity : int {
    kWineBottle = 9,
    // The three glasses take 10, 11 and 12, so the next station starts at 13. Further members of a
    // group are written as first identity plus index.
    kWineGlass,
    kCakeOven = 13,
    kCakePlate,
    kSoupStove = 17,
    kSoupCup,
    kRawChicken = 21,
    kFryerSlot,
    kChutney = 24,
    kSoftyLever,
    kCone,
    kGrillSlot = 28,
    kRawBeef = 30,
    kRawPork,
    kLettuce,
    kPotato,
    kRice,
};

enum Ingredient : int {
    kChickenItem = 54,
    kChutneyItem,
    kBeefItem = 57,
    kPorkItem,
    kLettuceItem,
    kPotatoItem,
    kRiceItem
};

enum Machine : int { kWineMachine = 1001, kOven, kSoupPot, kFryer, kSoftyMachine, kGrill };

enum Dish : int {
    kWine = 501,
    kCupcake,
    kSoup,
    kChicken,
    kChutneyChicken,
    kSofty,
    kBeef,
    kLettuceBeef,
    kLettucePotatoBeef,
    kLettuceRiceBeef,
    kPork,
    kLettucePork,
    kLettucePotatoPork,
    kLettuceRicePork,
    // Steps on the way to a dish with lettuce; they have no walk-through.
    kRiceBeef = 516,
    kPotatoPork,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::seoul

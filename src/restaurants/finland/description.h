#pragma once

#include "restaurants/shared/description.h"

namespace quillan::finland {

/// The first identity of each station.
enum Identity : int {
    kPan = 9,
    kChickenTray = 11,
    kChipsTray,
    kKarahi,
    kMeatTray = 15,
    kNoodleBowl,
    kSoupStove,
    kSoupPot,
    kBreadBasket,
    kOven,
    kPieTray = 22,
    kWhitefishTray,
    kWinePot,
    kGlass,
    kCookiePlate = 27,
};

enum Machine : int {
    kOvenMachine = 1001,
    kKarahiMachine,
    kFryingPan,
    kWineMachine,
    kSoupMachine,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kRawPie = 51,
    kRawWhitefish,
    kRawChicken,
    kFingerChips,
    kRawMeat,
    kNoodles,
    kSoupStock,
    kBread,
    kCookies = 60,
};

enum Dish : int {
    kPie = 501,
    kWhitefish,
    kChicken,
    kChickenWithChips,
    kMeat,
    kMeatWithNoodles,
    kSoup,
    kSoupWithBread,
    kWine,
    kWineWithCookies,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::finland

#pragma once

#include "restaurants/shared/description.h"

namespace quillan::indonesia {

/// The first identity of each station.
enum Identity : int {
    kBreadfruitTray = 9,
    kBananaTray,
    kFryPan,
    kDessertPot = 13,
    kGlass,
    kRawonTray = 17,
    kChickenTray,
    kKarahi,
    kFishTray = 21,
    kSatayTray,
    kRiceBasket,
    kSauceBowl,
    kGrillSlot,
    kBaksoPot = 27,
    kBaksoBowl,
    kPopiahTray = 31,
    kFryer,
};

enum Machine : int {
    kDessertMachine = 1001,
    kFryPanMachine,
    kKarahiMachine,
    kGrillMachine,
    kFryerMachine,
    kBaksoMachine,
};

/// Those that the kitchen shows.
enum Ingredient : int {
    kRawBreadfruit = 52,
    kRawBanana,
    kRawRawon,
    kRawChickenFeet,
    kRawBakso,
    kRawSatay,
    kSauce,
    kRawFish,
    kRice,
    kRawPopiah,
};

enum Dish : int {
    kBreadfruit = 501,
    kPisangGoreng,
    kRawon,
    kChickenFeetSoup,
    kBakso,
    kSatay,
    kSatayWithSauce,
    kEsKapal,
    kFish,
    kFishWithRice,
    kPopiah,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::indonesia

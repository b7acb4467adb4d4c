#pragma once

#include "restaurants/shared/description.h"

namespace quillan::italy {

/// The first identity of each station.
enum Identity : int {
    kSoupPot = 9,
    kSoupBowl,
    kBreadBasket = 12,
    kBottle,
    kGlass,
    kPan = 17,
    kAranciniTray = 19,
    kSaltimboccaTray,
    kKarahi,
    kPastaMachine = 25,
    kRisottoMaker,
    kShrimpBowl,
    kChickenBowl,
    kConeStand,
    kBlueberryTub,
    kChocolateTub,
    kGelatoToppingBowl,
};

enum Machine : int { kSoupMachine = 1001, kAperitivoMachine, kFryingPan, kKarahiMachine, kScoop };

/// Those that have a station of their own.
enum Ingredient : int {
    kBread = 52,
    kRawArancini = 54,
    kRawSaltimbocca,
    kRawPasta,
    kShrimps,
    kRawRice,
    kChickenPieces,
    kWaffle,
    kBlueberryCream,
    kChocolateCream,
    kGelatoToppings,
};

enum Dish : int {
    kSoup = 501,
    kSoupWithBread,
    kAperitivo,
    kArancini,
    kSaltimbocca,
    kPasta,
    kPastaWithShrimps,
    kRisotto,
    kRisottoWithChicken,
    kBlueberryGelato,
    kToppedBlueberryGelato,
    kChocolateGelato,
    kToppedChocolateGelato,
    kCone,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::italy

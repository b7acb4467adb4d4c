#pragma once

#include "restaurants/shared/description.h"

namespace quillan::berlin {

/// The first identity of each station.
enum Identity : int {
    kBeerGlass = 9,
    kPastry = 12,
    kBunBowl,
    kSandwichPlate,
    kSaladBowl = 16,
    kMeatBowl = 18,
    kDoughTray,
    kBerlinerPlate,
    kRawMeat = 22,
    kCabbage,
    kMeatballs,
    kPotatoes,
    kCapersSauce,
    kBasket = 28,
    kKarahi = 30,
};

enum Ingredient : int {
    kCakeItem = 52,
    kBunItem,
    kSaladItem,
    kShawarmaItem,
    kDoughItem,
    kMeatItem,
    kCabbageItem,
    kMeatballItem,
    kPotatoItem,
    kCapersItem,
};

enum Machine : int { kBeerDrum = 1001, kFryer, kKarahis, kBunLiquid, kBunStorage };

enum Dish : int {
    kBeer = 501,
    kAppleCake,
    kSandwich,
    kMeatSandwich,
    kBerliner,
    kKlopse,
    kPotatoKlopse,
    kCapersKlopse,
    kFullKlopse,
    kSchnitzel,
    kCabbageSchnitzel,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);
/// The karahis and the fryer, with their trays, which are a part of it.
void createCommonStove(Kitchen& kitchen);
void createBun(Kitchen& kitchen);

} // namespace quillan::berlin

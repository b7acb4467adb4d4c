#pragma once

#include "restaurants/shared/description.h"

namespace quillan::cambodia {

/// The first identity of each station.
enum Identity : int {
    kFishPile = 9,
    kRicePot,
    kBunPile,
    kKetchupBottle,
    kSteamer,
    kBeefPile = 15,
    kGarnishTray,
    kPan,
    kPorkPile = 19,
    kBambooPile,
    kPitSlot,
    kCurryPot = 24,
    kCurryBowl,
    kIceCreamDrum = 27,
    kBlueberryTub = 29,
    kFlavorTub,
    kCakePlate,
};

enum Machine : int {
    kSteamerMachine = 1001,
    kFryPan,
    kFirePit,
    kCurryMachine,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kFish = 51,
    kRice,
    kRawBuns,
    kKetchup,
    kBeef,
    kGarnish,
    kPork,
    kBambooRice,
    kIceCreamBucket = 60,
    kBlueberry,
    kFlavor,
    kCakeRoll,
};

enum Dish : int {
    kFishAmok = 501,
    kAmokWithRice,
    kPorkBuns,
    kBunsWithKetchup,
    kLokLak,
    kRichLokLak,
    kBbqPork,
    kKralan,
    kKhmerCurry,
    kBananaCake,
    kIceCream,
    kBlueberryIceCream,
    kFlavoredIceCream,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::cambodia

#pragma once

#include "restaurants/shared/description.h"

namespace quillan::mauritius {

/// The first identity of each station.
enum Identity : int {
    kJug = 9,
    kGlass,
    kSteamer = 12,
    kBoulettePile = 14,
    kDimsumPile,
    kRedSauceBowl,
    kDimsumToppingPile,
    kKarahi,
    kMineFritePile = 20,
    kBiryaniPile,
    kPan,
    kRougaillePile = 24,
    kVindayePile,
    kRougailleToppingPile,
    kVindayeToppingPile,
    kMithaiPile,
    kOven,
    kCakePile,
    kShelf,
    kCreamBowl = 33,
};

enum Machine : int {
    kAloudaJug = 1001,
    kSteamerMachine,
    kKarahiMachine,
    kPanMachine,
    kOvenMachine,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kRawBoulettes = 52,
    kRedSauce,
    kRawDimsum,
    kDimsumTopping,
    kRawBiryani,
    kRawMineFrites,
    kRawRougaille,
    kRougailleTopping,
    kRawVindaye,
    kVindayeTopping,
    kMithaiSupply,
    kRawCake,
    kCreamAndCherry,
};

enum Dish : int {
    kAlouda = 501,
    kBoulettes,
    kSaucedBoulettes,
    kDimsum,
    kSaucedDimsum,
    kBiryani,
    kMineFrites,
    kRougaille,
    kRougailleRice,
    kVindaye,
    kToppedVindaye,
    kMithai,
    kCake,
    kCreamCake,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::mauritius

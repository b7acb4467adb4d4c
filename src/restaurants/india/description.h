/*
 * Numbers the India kitchen's stations, ingredients, machines and dishes, and declares the
 * description and the builder that use them.
 */
#pragma once

#include "restaurants/shared/description.h"

namespace quillan::india {

/// The first identity of each station.
enum Identity : int {
    // Stations with several places take consecutive numbers, and code reaches them as first +
    // index. The tea cups hold 21 to 23, so the frying kadai starts at 24.
    kSamosaPlate = 9,
    kRedChutney,
    kGreenChutney,
    kPotatoDish,
    kRawFish,
    kSalad,
    kDoughPlate,
    kCurd,
    kJalebiBatter,
    kCarrots,
    kPaanPlate,
    kTeaCup = 21,
    kFryingKadai = 24,
    kGrillPlace,
    kGriddle = 27,
    kRollingBoard = 29,
    kStoveKadai = 31,
    kLassiGlass = 33,
};

enum Ingredient : int {
    kSamosaItem = 51,
    // Green must directly follow red here and in Identity, because createSamosa adds one index to
    // both.
    kRedChutneyItem,
    kGreenChutneyItem,
    kPotatoItem,
    kFishItem,
    kSaladItem,
    kDoughItem,
    kCurdItem,
    kJalebiItem,
    kCarrotItem,
    kPaanItem,
};

enum Machine : int { kFryer = 1001, kRoaster, kPan, kRoller, kStove, kLassiMaker, kTeaPot };

enum Dish : int {
    kSamosa = 501,
    kRedSamosa,
    kGreenSamosa,
    kPotatoes,
    kRedPotatoes,
    kGreenPotatoes,
    kFish,
    kFishWithSalad,
    kRoti,
    kRotiWithCurd,
    kJalebi,
    kHalwa,
    kPaan,
    kLassi,
    kTea,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::india

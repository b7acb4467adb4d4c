#pragma once

#include "restaurants/shared/description.h"

namespace quillan::afghanistan {

/// The first identity of each station.
enum Identity : int {
    kKhurmaPot = 9,
    kKhurmaBowl = 11,
    kGrill = 14,
    kKebabPlate = 16,
    kVegetableTray = 19,
    kKarahi,
    kMantuTray = 23,
    kGravyPot,
    kPulaoTray,
    kSlawBowl,
    kBolaniTray,
    kChutneyBowl,
    kYogurtBowl,
    kFryPan,
    kDoughBowl = 32,
    kWok,
    kSprinkleBowl = 35,
};

enum Machine : int {
    kKhurmaMachine = 1001,
    kGrillMachine,
    kKarahiMachine,
    kFryPanMachine,
    kWokMachine,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kVegetables = 53,
    kRawMantu,
    kChanaGravy,
    kRawPulao,
    kCarrotSlaw,
    kRawBolani,
    kGreenChutney,
    kYogurt,
    kDough,
    kSprinkle,
};

enum Dish : int {
    kSheerKhurma = 501,
    kKebab,
    kVegKebab,
    kMantu,
    kMantuWithGravy,
    kPulao,
    kPulaoWithSlaw,
    kBolani,
    kBolaniWithChutney,
    kBolaniWithYogurt,
    kGoshEFil,
    kSprinkledGoshEFil,
};

/// The seconds in which a full bowl or a kebab pops up, and from each to its neighbour.
inline constexpr float kPopSeconds = 0.1f;
inline constexpr float kPopGap = 0.05f;

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::afghanistan

#pragma once

#include "restaurants/shared/description.h"

namespace quillan::dubai {

/// The first identity of each station.
enum Identity : int {
    kRawFalafel = 9,
    kLemon,
    kVegetables,
    kZaatar,
    kDoughPlate,
    kDryFruits,
    kSaffron,
    kRawKebabs,
    kKabsaPot,
    kBasket,
    kOven = 20,
    kServingPlate = 23,
    kQahwaCup = 27,
    kKhurmaCup = 31,
    kGrillPlace = 34,
};

enum Ingredient : int {
    kFalafelItem = 51,
    kLemonItem,
    kVegetableItem,
    kZaatarItem,
    kDryFruitItem = 56,
    kSaffronItem,
    kKebabItem
};

enum Machine : int { kCookingPot = 1001, kFryer, kOvens, kQahwaPot, kKhurmaBowl, kGrill };

enum Dish : int {
    kKabsa = 501,
    kFalafel,
    kLemonFalafel,
    kVegetableManakish,
    kZaatarManakish,
    kQahwa,
    kKhurma,
    kFruitKhurma,
    kSaffronKhurma,
    kFullKhurma,
    kKebab,
    kLemonKebab,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);
/// The two drinks that are poured, which are a part of it.
void createQhawa(Kitchen& kitchen);
void createShirkhurma(Kitchen& kitchen);

} // namespace quillan::dubai

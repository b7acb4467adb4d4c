#pragma once

#include "restaurants/shared/description.h"

namespace quillan::shanghai {

/// The first identity of each station.
enum Identity : int {
    kOysterTray = 9,
    kKababTray,
    kCalamariTray,
    kGrillSlot,
    kLemonDish = 17,
    kXiaolongbaoBasket,
    kCrabCrate,
    kBoilingBowl,
    kSauceBowl = 24,
    kDuckOven,
    kDuckBowl,
    kDuckSteamer = 29,
    kPandaSteamer,
    kPigSteamer,
    kTeaJug,
    kTeaCup,
};

enum Machine : int {
    kGrill = 1001,
    kBoilingStove,
    kOven,
    kTeaPot,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kRawOysters = 51,
    kRawKabab,
    kRawCalamari,
    kLemon,
    kRawXiaolongbao,
    kRawCrab,
    kBrownSauce,
    kDuckDough = 59,
    kPandaDough,
    kPigDough,
};

enum Dish : int {
    kOysters = 501,
    kLemonOysters,
    kKabab,
    kLemonKabab,
    kCalamari,
    kLemonCalamari,
    kXiaolongbao,
    kLemonXiaolongbao,
    kSaucedXiaolongbao,
    kSaucedLemonXiaolongbao,
    kCrab,
    kLemonCrab,
    kSaucedCrab,
    kSaucedLemonCrab,
    kRoastDuck,
    kDuckDumpling,
    kPandaDumpling,
    kPigDumpling,
    kTea,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::shanghai

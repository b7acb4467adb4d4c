#pragma once

#include "restaurants/shared/description.h"

namespace quillan::sheffield {

/// The first identity of each station.
enum Identity : int {
    kBangerTray = 9,
    kMashBowl,
    kPan,
    kTortillaPile = 13,
    kFillingBowl,
    kTava,
    kCakeStand = 17,
    kWaffleIron,
    kDoughBowl = 20,
    kStrawberryBowl,
    kChocolateBowl,
    kBasket,
    kBunBasket = 26,
    kRoastTray,
    kFishCakeTray,
    kChutneyBowl,
    kShaker,
    kGlass,
    kPuddingBowl = 33,
};

enum Machine : int {
    kFryingPan = 1001,
    kTavaStove,
    kWaffleMaker,
    kDeepFryer,
    kMilkshakeMaker,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kSausage = 51,
    kPotatoes,
    kWholeCake,
    kWaffleDough,
    kStrawberrySyrup,
    kChocolateSyrup,
    kBread,
    kRawRoast,
    kRawFishCakes,
    kGreenChutney,
    kTortilla,
    kFilling,
    kPudding = 64,
};

enum Dish : int {
    kMash = 501,
    kBangers,
    kBangersAndMash,
    kCake,
    kWaffle,
    kStrawberryWaffle,
    kChocolateWaffle,
    kBun,
    kRoast,
    kRoastBurger,
    kFishCakes,
    kChutneyFishCakes,
    kShake,
    kToppedShake,
    kBurrito,
    kRoti,
};

/// The seconds between one glass of a shake and the next.
inline constexpr float kGlassGap = 0.05f;

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::sheffield

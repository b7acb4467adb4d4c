#pragma once

#include "restaurants/shared/description.h"

namespace quillan::melbourne {

/// The first identity of each station.
enum Identity : int {
    kSteamer = 9,
    kDumplingPlate,
    kBeanSauceBowl = 13,
    kSoupPot,
    kSoupBowl,
    kMojitoBar = 18,
    kGlassStand,
    kFryer = 22,
    kCrabTray = 24,
    kMuffinTray,
    kEggStand,
    kHollandaiseBottle,
    kShaper,
    kSpaghettiPlate = 31,
    kRoseTub = 34,
    kCoconutTub,
    kSyrupBowl,
};

enum Machine : int { kDumplingMaker = 1001, kSoupMaker, kMojitoMaker, kDeepFryer, kShaperMachine };

/// Those that open a station.
enum Ingredient : int {
    kBeanSauce = 52,
    kRawCrab = 55,
    kRawMuffins,
    kEggs,
    kHollandaise,
    kCoconutGelato,
    kRoseGelato,
    kChocoSyrup,
};

enum Dish : int {
    kDumplings = 501,
    kSaucedDumplings,
    kDragonSoup,
    kMojito,
    kCrab,
    kSaucedCrab,
    kCoconutSpaghetti,
    kChocoCoconutSpaghetti,
    kRoseSpaghetti,
    kChocoRoseSpaghetti,
    kEggMuffin,
    kEggsBenedict,
    /// Nobody orders it without its egg.
    kMuffin,
};

/// The seconds between one bowl or glass of a batch and the next.
inline constexpr float kServingGap = 0.05f;

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::melbourne

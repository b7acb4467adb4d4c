#pragma once

#include "restaurants/shared/description.h"

namespace quillan::cape_town {

/// The first identity of each station.
enum Identity : int {
    kGameMeatTray = 9,
    kSteakTray,
    kGrillSlot,
    kRosemaryBunch = 14,
    kCabbageBowl,
    kBobotieMaker,
    kShakeMachine,
    kGlass,
    kFishTray = 21,
    kChipsBasket,
    kKarahiSlot,
    kGreenSauceBowl = 27,
    kRedSauceBowl,
};

enum Machine : int { kGrill = 1001, kContainer, kKarahi };

/// Those that open a station.
enum Ingredient : int {
    kRawGameMeat = 51,
    kRawSteak,
    kBobotieMince,
    kRawFish = 55,
    kFingerChips,
    kGreenSauce,
    kRedSauce,
    kCabbage,
    kRosemary,
};

/// The fish dishes are named for what is on the plate. Nobody orders those from kFishCabbage on.
enum Dish : int {
    kGameMeat = 501,
    kGameMeatRosemary,
    kSteak,
    kSteakRosemary,
    kBobotie,
    kMintShake,
    kChips,
    kFish,
    kFishChips,
    kFishCabbageChips,
    kFishCabbageGreenChips,
    kFishCabbageRedChips,
    kFishCabbage,
    kFishCabbageGreen,
    kFishCabbageRed,
    kFishGreen,
    kFishRed,
    kFishGreenChips,
    kFishRedChips,
};

/// The machine pours for this share of the cook time. The shakes then spring up, each this long after the last.
inline constexpr float kPourShare = 0.95f;
inline constexpr float kGlassGap = 0.05f;

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::cape_town

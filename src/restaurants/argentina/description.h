#pragma once

#include "restaurants/shared/description.h"

namespace quillan::argentina {

/// The first identity of each station.
enum Identity : int {
    kMatePot = 9,
    kMateBowl,
    kOven = 12,
    kGrill,
    kSteakTray = 15,
    kChimichurriBowl,
    kBaguetteTray,
    kSausageTray,
    kLocroPot,
    kLeekTray,
    kAlfajoresTray,
    kFryer,
    kBeefTray = 24,
    kFriesTray,
};

enum Machine : int {
    kMateMachine = 1001,
    kOvenMachine,
    kGrillMachine,
    kLocroMachine,
    kDeepFryer,
};

/// Those that have a station of their own.
enum Ingredient : int {
    kChimichurri = 53,
    kSausage,
    kRawSteak,
    kRawBaguette,
    kLeek = 58,
    kAlfajoresSupply,
    kBeef,
    kTomatoFries,
};

enum Dish : int {
    kYerbaMate = 501,
    kEmpanadas,
    kToppedEmpanadas,
    kSteak,
    kToppedSteak,
    kBaguette,
    kSausageBaguette,
    kLocro,
    kLeekLocro,
    kAlfajores,
    kMilanesa,
    kMilanesaWithFries,
};

extern const Description kDescription;

/// The scenery and the stations' sprites, with their animations.
void buildKitchen(Kitchen& kitchen);

} // namespace quillan::argentina

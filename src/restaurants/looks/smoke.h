#pragma once

#include "restaurants/looks/phases.h"

namespace quillan {

inline constexpr const char* kWhiteSmoke = "ITT1RSoupPotSmoke.plist";
inline constexpr const char* kBlackSmoke = "CTT1FryerSmokeBlack.plist";
/// What escapes from under a lid.
inline constexpr const char* kLidSteam = "POT1WSteamerClose.plist";

struct SmokeLook {
    Vec2 at;
    int depth = 0;
    const char* white = kWhiteSmoke;
    Phase whiteDuring = kUntilBurnt;
    const char* black = kBlackSmoke;
    /// The slot, unless another is given.
    Node* parent = nullptr;
};

/// White smoke over good food, black over burnt.
void showSmoke(Station* slot, const SmokeLook& look);

} // namespace quillan

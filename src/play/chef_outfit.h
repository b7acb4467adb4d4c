#pragma once

#include "records/outfits.h"

// The chef's figure, in the kitchen and as the dress-up model. It carries every outfit, and slots choose what shows.

namespace quillan {

class Skeleton;

inline constexpr const char* kChefSkeleton = "IndianGirl Main.json";

/// Hides every outfit and the carrying arms.
void HideAllSlots(Skeleton& chef);
/// Changes one part. With kNoOutfit she wears nothing of it.
void wearOutfit(Skeleton& chef, int part, int outfit);
/// Puts on what the player has chosen.
void ShowNeededSlots(Skeleton& chef);

} // namespace quillan

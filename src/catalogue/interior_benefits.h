#pragma once

#include "catalogue/item_ids.h"

namespace quillan {

// Each `InteriorBenefitCode` grows with the levels of four interior items. The sums are stored, and the getters see
// them as the last update left them.

/// Works out and stores the running restaurant's sums.
void updateInteriorBenefits();
void setInteriorBenefit(int country, int truck, int code, int levelSum, int maximum, int recommended);

/// The highest possible level sum; at least 1.
int getInteriorBenefitTotal(int country, int truck, int code);
/// The level sum that the player owns.
int getInteriorBenefitUpdate(int country, int truck, int code);
/// The level sum that a player at the reach level is expected to own.
int getInteriorBenefitRecom(int country, int truck, int code);

/// The benefit that the player has earned.
int getInteriorBenefitValue(int country, int truck, int code);
/// The benefit that a level's goals count on.
int getInteriorBenefitValueUptoReachLevel(int country, int truck, int code);

} // namespace quillan

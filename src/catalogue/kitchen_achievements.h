#pragma once

// The achievements that follow from the running restaurant's item levels. They are brought up to date when shown.

namespace quillan {

void addAchievementUnlockAllAppliances();
void addAchievementFullyUpgradeAllAppliances();
void addAchievementUnLockReciepes();

} // namespace quillan

#pragma once

// What a new world map may greet the player with, in place of the level map.

namespace quillan {

/// The new-version prompt has not been shown in this launch.
inline bool AppUpdate = true;

bool isUpdatePromptDue();
/// Once a day, when the player comes back from a level.
bool isDailyRewardDue();
void noteDailyRewardOffered();

} // namespace quillan

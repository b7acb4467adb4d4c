#pragma once

#include <string>

namespace quillan {

/// Starts the cool-down of rewarded videos now, or that much earlier; -1 stands for no offset.
void SetVideoTime(const std::string& prefix, int minutesBack = -1, int secondsBack = -1);
/// The seconds left of a cool-down of that length, never below 0.
float getVideoTime(const std::string& prefix, float duration);

} // namespace quillan

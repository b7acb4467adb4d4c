#pragma once

#include <string>

#include "engine/action.h"

namespace quillan {

/// Plays a sound for exactly as long as the action runs: it is cut off at the end, or when the action is stopped.
Action SoundAction(std::string file, float seconds, bool loop = false);

} // namespace quillan

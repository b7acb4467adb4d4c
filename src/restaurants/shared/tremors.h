#pragma once

// How food keeps moving in a hot pan, and ice in a glass.

#include "engine/action.h"

namespace quillan {

/// For ever that many points aslant and back, up and back, to the right and back.
Action tremble(float points);
/// For ever that many degrees round and back.
Action teeter(float degrees);
/// For ever up to one scale and back, then to the other and back.
Action heave(float first, float second);

} // namespace quillan

#pragma once

#include "core/labels.h"

namespace quillan {

// The outlines of the captions on the two kinds of large button.
inline constexpr Outline kGreenButtonOutline{{7, 92, 16}, 3};
inline constexpr Outline kVideoButtonOutline{{159, 0, 54}, 3};

} // namespace quillan

#pragma once

#include "engine/geometry.h"

namespace quillan {

/// The anchor of what stands on its position.
inline constexpr Vec2 kFoot{0.5f, 0};

} // namespace quillan

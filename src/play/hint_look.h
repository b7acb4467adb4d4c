#pragma once

namespace quillan {

/// How the hint overlay shows one step of a walk-through.
struct HintLook {
    float spotScale = 0.9f;
    float bubbleScale = 1;
    float bubbleLift = 0;
};

} // namespace quillan

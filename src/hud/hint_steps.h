#pragma once

namespace quillan {

/// How the overlay shows one step of a walk-through.
struct HintStepLook {
    /// In English. Null leaves the text to the restaurant.
    const char* text = nullptr;
    float spotScale = 0.9f;
    float bubbleScale = 1;
    float bubbleLift = 0;
    /// Further, when the bubble stands to the right of the spotlight.
    float bubbleLiftOnTheRight = 0;
};

/// For a station identity of the running restaurant. The first restaurant's texts are all here, with those that its
/// lessons put in their place.
HintStepLook hintStepLook(int step);

} // namespace quillan

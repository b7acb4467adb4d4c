#pragma once

namespace quillan {

enum class Ease {
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticOut,
    ElasticInOut,
};

/// The eased value of a progress of 0 to 1. `rate` is the power of InOut; elastic periods are 0.3.
float eased(Ease curve, float progress, float rate = 2);

} // namespace quillan

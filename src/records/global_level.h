#pragma once

#include "records/running.h"

namespace quillan {

/// The number that the player sees for a level of the running restaurant: the count runs on through all of them.
inline int globalLevelNumber(int level) {
    return kLevelCount * (RunningTruck - 1) + level;
}

} // namespace quillan

#pragma once

#include "catalogue/configuration.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {

/// Makes a restaurant the running one, configured, for a player who has got to a level and bought nothing.
inline void reachLevel(int truck, int level) {
    setRunningRestaurant(truck);
    WhichLevel = level;
    setReachLevel(truck, truck, level);
    setTruckConfig();
}

} // namespace quillan

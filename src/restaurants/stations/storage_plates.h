#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// Three plates that each keep one good dish; the restaurant's last machine unlocks them. They build their own sprites.
struct StoragePlates {
    /// A "%d" in it is the number of the plate, from 0.
    const char* picture;
    std::array<Vec2, kStoragePlateCount> at;
    /// Where the dish stands, from the middle of the plate's lower edge.
    Vec2 dishAt{0, 15};
    /// The first plate sparkles once under this name.
    const char* unlockName = "";
    /// Drawn over the dish.
    const char* front = "";
    Vec2 anchor{0.5, 0};
    int depth = 11;
};

void install(Kitchen& kitchen, const StoragePlates& plates);

} // namespace quillan

/*
 * Counts the extra slots that upgrades add to an item, and hands out each station's one-time
 * sparkle through a named flag.
 */
#include "play/station_unlocks.h"

#include <algorithm>

#include "catalogue/item_ids.h"
#include "catalogue/kitchen_upgrades.h"
#include "engine/format.h"
#include "records/items.h"
#include "records/once_flags.h"
#include "records/running.h"

namespace quillan {

int getUnlockSpace(int item) {
    const int level = getItemLevel(RunningCountry, RunningTruck, item);
    int slots = 0;
    // A locked item has level -1 and an unbought interior item 0, so neither enters the loop.
    for (int step = 1; step <= level; ++step)
        slots += static_cast<int>(std::ranges::count(getUpgradeBenefits(item, step), kExtraPortion));
    return slots;
}

bool isAvailUnlockParticleFor(const std::string& station) {
    return claimOnce(format("UnlockOnce_%s", station.c_str()));
}

} // namespace quillan

#include "play/station_unlocks.h"

#include <algorithm>

#include "catalogue/item_ids.h"
#include "catalogue/kitchen_upgrades.h"
#include "engine/format.h"
#include "engine/store.h"
#include "records/items.h"
#include "records/running.h"

namespace quillan {

int getUnlockSpace(int item) {
    const int level = getItemLevel(RunningCountry, RunningTruck, item);
    int slots = 0;
    for (int step = 1; step <= level; ++step)
        slots += static_cast<int>(std::ranges::count(getUpgradeBenefits(item, step), kExtraPortion));
    return slots;
}

bool isAvailUnlockParticleFor(const std::string& station) {
    const std::string key = format("UnlockOnce_%s", station.c_str());
    if (store().getBool(key))
        return false;
    store().setBool(key, true);
    store().flush();
    return true;
}

} // namespace quillan

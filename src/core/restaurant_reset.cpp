/*
 * Writes starting values over the stored records of one restaurant, first its levels and then its
 * lessons. It then reconfigures the truck, resets the achievements, flushes the store and saves
 * the truck's data, so the save comes after all the changes.
 */
#include "core/restaurant_reset.h"

#include "catalogue/configuration.h"
#include "catalogue/item_ranges.h"
#include "core/data_save.h"
#include "engine/format.h"
#include "engine/store.h"
#include "records/achievements.h"
#include "records/lessons.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

void clearLevels(int country, int truck) {
    store().setInt(reachLevelKey(country, truck), 1);
    // Runs from 0 up to and including kLevelCount. The coin key has no country in it, unlike the
    // keys of the stars and effects.
    for (int level = 0; level <= kLevelCount; ++level) {
        store().setInt(starsKey(country, truck, level), 0);
        store().setBool(format("isUnlockEffect_%d_%d_%d", country, truck, level), false);
        store().setInt(earnedCoinsKey(truck, level), 0);
    }
}

void clearLessons(int country, int truck) {
    store().setBool(format("InteriorCmplsryHintOnce%d_%d", country, truck), false);
    setRecipeLoopValue();
    for (int dish = FinalRecipeStart; dish <= FinalRecipeEnd; ++dish)
        setDishTaught(country, truck, dish, false);
}

} // namespace

void ResetTruck(int country, int truck) {
    WhichLevel = 1;
    clearLevels(country, truck);
    clearLessons(country, truck);
    // Needs equal numbers within the range: country 2 with truck 3 skips this step, though its
    // levels and lessons are still cleared.
    if (country == truck && truck >= 1 && truck <= kTruckCount)
        reconfigureTruck(truck);
    resetAllAchievement();
    store().flush();
    DataSave::SaveTruckData(country, truck);
}

} // namespace quillan

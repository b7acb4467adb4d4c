/*
 * Creates, repairs and opens the stored item records of a restaurant. `configureTruck` runs the
 * whole chain: records and prices where they are missing, early data updates, repairs, the opening
 * of reached items, then late updates. A negative item level counts as locked, and opening turns
 * it into 1. Repairs therefore come before the opening, which works on the unlock levels and item
 * levels that they have put right. `Every_Init` repeats the opening step alone.
 */
#include "catalogue/configuration.h"

#include <algorithm>

#include "catalogue/interior_benefits.h"
#include "catalogue/prices.h"
#include "catalogue/restaurant.h"
#include "engine/store.h"
#include "records/items.h"
#include "records/once_flags.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

using Timing = DataUpdate::Timing;

constexpr int kIngredientCoins = 5;
constexpr int kHardness = 3;

void lockItems(const Restaurant& restaurant) {
    const int truck = restaurant.truck;
    for (IdRange ids : {restaurant.configuredDishIds(), restaurant.ingredientIds(), restaurant.applianceIds()}) {
        for (int id : ids)
            setItemLevel(truck, truck, id, kLockedItem);
    }
    // Interior items start at 0 and not locked, because the opening step covers only dishes,
    // ingredients and appliances and would never unlock them.
    for (int id : restaurant.interiorIds())
        setItemLevel(truck, truck, id, 0);
}

void storeUnlockLevels(int truck, auto items) {
    for (const auto& item : items) {
        // An `opensAt` of 0 stores nothing. Readers here pass 1 as the default, so such an item is
        // open from the first level.
        if (item.opensAt > 0)
            setItemUnlockLevel(truck, truck, item.id, item.opensAt);
    }
}

void storePrices(const Restaurant& restaurant) {
    setTruckUpgradeValues(restaurant.truck, restaurant.truck, kFirstIngredient, restaurant.ingredientIds().last,
                          kFirstAppliance, restaurant.storage(), kFirstInteriorItem, restaurant.interiorIds().last);
}

void writeRecords(const Restaurant& restaurant) {
    const int truck = restaurant.truck;
    store().setBool(restaurant.configuredFlag, true);
    // Fresh records are written from the present tables, so updates meant for older records are
    // marked as done without being run. Updates timed after the opening stay unmarked and also run
    // for a new restaurant.
    for (const DataUpdate& update : restaurant.dataUpdates) {
        if (update.timing == Timing::BeforeItemsOpen)
            store().setBool(update.flag, true);
    }
    lockItems(restaurant);
    updateInteriorBenefits();
    storeUnlockLevels(truck, restaurant.dishes);
    storeUnlockLevels(truck, restaurant.ingredients);
    storeUnlockLevels(truck, restaurant.appliances);
    storeUnlockLevels(truck, restaurant.interior);
    for (int id : restaurant.ingredientIds())
        setItemInitCoin(truck, truck, id, kIngredientCoins);
    storePrices(restaurant);
}

void repairUnlockLevels(int truck, auto items) {
    for (const auto& item : items) {
        // Only values outside 1 to `kLevelCount` are replaced. With an `opensAt` of 12, a stored 0
        // becomes 12, but a stored 7 is kept.
        const int stored = getItemUnlockLevel(truck, truck, item.id, 1);
        if (item.opensAt > 0 && (stored < 1 || stored > kLevelCount))
            setItemUnlockLevel(truck, truck, item.id, item.opensAt);
    }
}

/// Stars on a level mean that the player went on to the next: a reach level below that would lock every level.
void repairReachLevel(int truck) {
    // The highest level with stars decides, whatever gaps lie below it: stars on levels 1, 2 and 5
    // give 6. The last level has no successor, hence the cap.
    int reach = 1;
    for (int level = 1; level <= kLevelCount; ++level)
        if (getNumberOfStar(truck, truck, level) > 0)
            reach = std::min(level + 1, kLevelCount);
    // The reach level is only ever raised here, so progress beyond the starred levels is kept.
    if (getReachLevel(truck, truck) < reach)
        setReachLevel(truck, truck, reach);
}

/// Records that no play can lead to would leave a level without a dish to order, or without the means to cook it.
void repairRecords(const Restaurant& restaurant) {
    const int truck = restaurant.truck;
    repairReachLevel(truck);
    repairUnlockLevels(truck, restaurant.dishes);
    repairUnlockLevels(truck, restaurant.ingredients);
    repairUnlockLevels(truck, restaurant.appliances);
    repairUnlockLevels(truck, restaurant.interior);
    // For these items 0 is neither locked nor owned, and the opening step, which looks for
    // negative levels, would pass over it. Interior items are left out because 0 is their proper
    // start.
    for (IdRange ids : {restaurant.configuredDishIds(), restaurant.ingredientIds(), restaurant.applianceIds()}) {
        for (int id : ids)
            if (getItemLevel(truck, truck, id) == 0)
                setItemLevel(truck, truck, id, kLockedItem);
    }
    for (int id : restaurant.ingredientIds())
        if (getItemInitCoin(truck, truck, id) == 0)
            setItemInitCoin(truck, truck, id, kIngredientCoins);
}

void runDataUpdates(const Restaurant& restaurant, Timing timing) {
    // Applies the updates of one timing in table order and skips those whose flag is already set.
    for (const DataUpdate& update : restaurant.dataUpdates) {
        if (update.timing != timing || store().getBool(update.flag))
            continue;
        if (timing == Timing::AfterItemsOpen)
            store().setBool(update.flag, true);
        update.apply(restaurant.truck);
    }
}

void openReachedItems(const Restaurant& restaurant) {
    // Covers all of `dishIds`, whereas locking and repair use `configuredDishIds`.
    setTruckEveryInit(restaurant.truck, restaurant.truck, kFirstIngredient, restaurant.ingredientIds().last,
                      kFirstAppliance, restaurant.storage(), kFirstDish, restaurant.dishIds().last);
}

} // namespace

bool isTruckConfigured(int truck) {
    const Restaurant* restaurant = findRestaurant(truck);
    return restaurant && isOnceFlagSet(restaurant->configuredFlag);
}

void configureTruck(int truck) {
    const Restaurant* restaurant = findRestaurant(truck);
    if (!restaurant)
        return;
    if (!isTruckConfigured(truck))
        writeRecords(*restaurant);
    // Tested apart from the configured flag, so that a restaurant with existing records still gets
    // its prices if they have not been set.
    if (!isNewUpgradeSet(truck, truck))
        storePrices(*restaurant);
    runDataUpdates(*restaurant, Timing::BeforeItemsOpen);
    repairRecords(*restaurant);
    openReachedItems(*restaurant);
    runDataUpdates(*restaurant, Timing::AfterItemsOpen);
    store().flush();
}

void setTruckConfig() {
    // Records are addressed here with one number as both country and truck, so nothing is done
    // when the two differ.
    if (RunningCountry == RunningTruck)
        configureTruck(RunningTruck);
}

void reconfigureTruck(int truck) {
    const Restaurant* restaurant = findRestaurant(truck);
    if (!restaurant)
        return;
    // The update flags have to go as well, or the late updates would be skipped although the
    // records they changed are written afresh.
    store().setBool(restaurant->configuredFlag, false);
    for (const DataUpdate& update : restaurant->dataUpdates)
        store().setBool(update.flag, false);
    configureTruck(truck);
}

void Every_Init() {
    const Restaurant* restaurant = runningRestaurant();
    if (restaurant && RunningCountry == RunningTruck)
        openReachedItems(*restaurant);
    store().flush();
}

void setTruckEveryInit(int country, int truck, int foodFirst, int foodLast, int machineFirst, int machineLast,
                       int dishFirst, int dishLast) {
    setTruckHardness(country, truck, kHardness);
    for (IdRange ids : {IdRange{dishFirst, dishLast}, {foodFirst, foodLast}, {machineFirst, machineLast}}) {
        for (int id : ids) {
            // An item that opens at 10 stays locked while `WhichLevel` is 9 and gets level 1 at
            // 10. Levels of 0 or more are left alone, so upgrades survive, and replaying an early
            // level locks nothing again.
            if (getItemUnlockLevel(country, truck, id, 1) <= WhichLevel && getItemLevel(country, truck, id) < 0)
                setItemLevel(country, truck, id, 1);
        }
    }
}

} // namespace quillan

/*
 * Checks which dishes and kitchen items open at a given level, and what survives when a restaurant
 * is configured again. The tests work on global state: reachLevel picks the restaurant and level
 * and configures it, and the getters then read the result. Calling setTruckConfig again keeps item
 * levels, while reconfigureTruck starts them over.
 */
#include "catalogue/configuration.h"

#include <gmock/gmock.h>

#include "catalogue/dish_variants.h"
#include "catalogue/kitchen_upgrades.h"
#include "catalogue/reached_level.h"
#include "engine/store.h"
#include "records/items.h"

namespace quillan {
namespace {

using testing::ElementsAre;

TEST(Configuration, OpensWhatTheLevelHasReachedAndKeepsUpgrades) {
    reachLevel(1, 1);
    EXPECT_TRUE(store().getBool("setUSA1NewYorkInitOnce"));
    EXPECT_THAT(availableDishes({501, 516}), ElementsAre(502));
    EXPECT_THAT(getUpgradeFoodList(), ElementsAre(54, 55));
    EXPECT_THAT(getUpgradeAppliancesList(), ElementsAre(1003));
    EXPECT_EQ(getItemLevel(1, 1, 514), kLockedItem);
    EXPECT_EQ(getItemLevel(1, 1, 515), 0);
    EXPECT_EQ(getItemLevel(1, 1, 11001), 0);

    // The level of 54 is raised before the later calls so that the last expectation can show that
    // they left it alone.
    setItemLevel(1, 1, 54, 2);
    WhichLevel = 6;
    Every_Init();
    EXPECT_THAT(availableDishes({501, 516}), ElementsAre(502, 503, 506, 508));
    EXPECT_THAT(getUpgradeFoodList(), ElementsAre(51, 54, 55, 56, 59));
    setTruckConfig();
    EXPECT_EQ(getItemLevel(1, 1, 54), 2);
}

TEST(Configuration, ReconfiguringStartsOver) {
    reachLevel(3, 20);
    setItemLevel(3, 3, 58, 4);
    setItemLevel(3, 3, 11001, 2);
    WhichLevel = 1;
    reconfigureTruck(3);
    EXPECT_THAT(getUpgradeFoodList(), ElementsAre(58));
    EXPECT_EQ(getItemLevel(3, 3, 58), 1);
    EXPECT_EQ(getItemLevel(3, 3, 11001), 0);
}

TEST(Configuration, NeedsTheTruckOfTheRunningCountry) {
    // Country 3 and truck 2 do not belong together, so neither of the two may end up configured.
    RunningCountry = 3;
    RunningTruck = 2;
    setTruckConfig();
    Every_Init();
    EXPECT_FALSE(isTruckConfigured(2) || isTruckConfigured(3));
    EXPECT_EQ(getTruckHardness(2, 2), getTruckHardness(4, 4));
}

TEST(Configuration, MendsOlderCanadianRecordsOnce) {
    reachLevel(5, 1);
    // Clearing both flags makes the records look unmended, so the wrong unlock level of 20 stored
    // below must come back as 36.
    store().setBool("setCNT1TInitOnceU1", false);
    store().setBool("setCNT1TInitOnceU2", false);
    setItemUnlockLevel(5, 5, 517, 20);
    setItemLevel(5, 5, 506, 1);
    setTruckConfig();
    EXPECT_EQ(getItemUnlockLevel(5, 5, 517, 1), 36);
    EXPECT_THAT(getUpgradeFoodList(), ElementsAre(53, 59));
    EXPECT_THAT(getUpgradeAppliancesList(), ElementsAre(1002, 1004));

    setItemLevel(5, 5, 517, 1);
    setTruckConfig();
    EXPECT_EQ(getItemLevel(5, 5, 54), kLockedItem);
}

TEST(Configuration, MendsOlderSpanishRecordsBeforeOpeningItems) {
    reachLevel(17, 1);
    EXPECT_TRUE(store().getBool("setSPT1BInitOnceU1"));
    store().setBool("setSPT1BInitOnceU1", false);
    // An unlock level of 0 would open 515 at once. It stays locked at level 1 only if the 14 is
    // restored before items are opened.
    setItemUnlockLevel(17, 17, 515, 0);
    setTruckConfig();
    EXPECT_EQ(getItemUnlockLevel(17, 17, 515, 1), 14);
    EXPECT_EQ(getItemLevel(17, 17, 515), kLockedItem);
}

} // namespace
} // namespace quillan

/*
 * Writes player records through their setters and reads them back through getters, totals or the
 * raw store. The tests cover values that may only rise, totals that depend on several records at
 * once, stocks that stop at zero, and setup that must not wipe purchases. The key test ties the
 * setters to the names under which saves hold their values.
 */
#include "records/progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store.h"
#include "records/boosters.h"
#include "records/items.h"
#include "records/lessons.h"
#include "records/outfits.h"

namespace quillan {
namespace {

TEST(Progress, ReachAndStarsOnlyRise) {
    setReachLevel(11, 11, 7);
    setReachLevel(11, 11, 5);
    EXPECT_EQ(getReachLevel(11, 11), 7);
    // Level 50 is the highest that is recorded, so 51 is cut down to it.
    setReachLevel(11, 11, 51);
    EXPECT_EQ(getReachLevel(11, 11), 50);

    setNumberOfStar(11, 11, 4, 3);
    setNumberOfStar(11, 11, 4, 2);
    EXPECT_EQ(getNumberOfStar(11, 11, 4), 3);
}

TEST(Progress, TotalsCountReachedLevelsAndOpenRestaurants) {
    for (const int truck : {1, 27}) {
        int level = 0;
        for (const int stars : {3, 2, 1, 3})
            setNumberOfStar(truck, truck, ++level, stars);
        setCountryStatus(truck, 1);
    }
    // Both restaurants have stars on four levels, but level 4 of restaurant 1 is beyond its reach
    // level and does not count: 3 + 2 + 1 = 6, and with the 9 of restaurant 27 the total is 15.
    setReachLevel(1, 1, 3);
    setReachLevel(27, 27, 4);
    setTruckStatus(27, 27, 1);

    EXPECT_EQ(getTotalStarOfAllTruck(1), 6);
    EXPECT_EQ(getTotalStarOfAllCountry(), 15);
    EXPECT_EQ(getTotalNumberOfUnlockCountry(), 2);
    // The 4 matches the reach level of restaurant 27, the only one of the two whose truck status
    // is set here.
    EXPECT_EQ(getTotalLevelForLeaderboard(), 4);
}

// Changing a key would cut players off from what they have already saved. The spellings are
// therefore fixed as they are, even where two numbers run together, as 12 and 12 do in
// setReachLevel_1212.
TEST(Records, KeepTheKeysThatExistingSavesUse) {
    setReachLevel(12, 12, 1);
    setNumberOfStar(2, 2, 9, 1);
    setTruckStatus(3, 3, 1);
    setCountryStatus(4, 1);
    setTruckHardness(5, 5, 1);
    setItemLevel(2, 2, 51, 1);
    setItemUnlockLevel(2, 2, 51, 1);
    setItemUnlockPrice(2, 2, 51, 3, 1);
    setItemInitCoin(2, 2, 51, 1);
    addBooster(BoosterId::PatienceBomb, 1);
    setDressUpPurchase(kApronPart, 7, 1);
    setDressUpOneTime(kApronPart, 8, 1);
    setSelectedDressUp(kShoesPart, 1);
    setDressUpBenefit(DressUpBenefitCode::ChefSpeed, 1);
    // Each setter above stored a 1, so one loop can check all the whole-number keys. The flags are
    // read with getBool() and have a loop of their own.
    for (const char* key : {"setReachLevel_1212", "Country_2_Truck_2_Level_9", "setTruckStatus_33",
                            "setCountryStatus_4", "TruckHardness_5_5_", "ItemLevel_2_2_51", "Item_2_2_51_Unlock_At",
                            "ItemPrice_2_2_51_3_Unlock_At", "ItemCoin_2_2_51_", "Power_Counter_5002", "DS_Purchase_2_7",
                            "DS_OneTime_2_8", "DS_Selected_3", "DS_Benefit_50004"})
        EXPECT_EQ(store().getInt(key), 1) << key;

    markUpgradePricesSet(2, 2);
    setDishTaught(2, 2, 501, true);
    setBoosterSelectedFromStartUp(BoosterId::MoreCustomers, true);
    for (const char* key :
         {"isNewUpgradeset2_2_2", "IsHintDoneForActivity_501_Truck_2_2", "BoosterSelectedFromStartup_5004"})
        EXPECT_TRUE(store().getBool(key)) << key;
}

TEST(Boosters, AnEmptyStockGivesNothingAndChoicesClear) {
    addBooster(BoosterId::NoBurning, 1);
    decBooster(BoosterId::NoBurning, 1);
    // The stock is already empty here, and this second withdrawal must not take it to -1.
    decBooster(BoosterId::NoBurning, 1);
    EXPECT_EQ(getBooster(BoosterId::NoBurning), 0);

    setBoosterSelectedFromStartUp(BoosterId::MoreCustomers, true);
    resetAllBoosterSelectedFromStartUp();
    EXPECT_FALSE(getBoosterSelectedFromStartUp(BoosterId::MoreCustomers));

    EXPECT_EQ(getBoosterImageDisable(BoosterId::ZeroCookingTime), "New_PA_BP_ZeroCookingTime_D.png");
    EXPECT_EQ(getBoosterImage(BoosterId{4999}), "");
}

TEST(Outfits, AreSetUpOnce) {
    setDressUpConfig();
    EXPECT_EQ(getDressUpPrice(kEarringsPart, 0), 100);
    EXPECT_EQ(getDressUpPrice(kApronPart, 20), 1600);
    EXPECT_EQ(getSelectedDressUp(kEarringsPart), kNoOutfit);

    setDressUpPurchase(kHairPart, 3, 1);
    // A second setup, as on a later start of the game, has to leave the purchase alone.
    setDressUpConfig();
    EXPECT_EQ(getDressUpPurchase(kHairPart, 3), 1);
}

} // namespace
} // namespace quillan

/*
 * Checks how upgrade offers, percentages, benefit totals and picture names follow from the reach
 * level and item levels held in the records. Each test sets up a running restaurant, writes levels
 * for it and reads the catalogue's answers back. setLevels and eachBenefit take the running
 * restaurant at the moment of the call, so the restaurant has to be chosen before either is used.
 * Interior totals are stored figures that need a refresh after levels change.
 */
#include <gmock/gmock.h>

#include "catalogue/interior.h"
#include "catalogue/interior_benefits.h"
#include "catalogue/kitchen_upgrades.h"
#include "catalogue/reached_level.h"
#include "records/items.h"

namespace quillan {
namespace {

using testing::ElementsAre;

void setLevels(IdRange ids, int level) {
    for (int id : ids)
        setItemLevel(RunningCountry, RunningTruck, id, level);
}

std::vector<int> eachBenefit(int (*read)(int, int, int)) {
    std::vector<int> values;
    for (int code : {kExtraCustomers, kCustomerPatience, kTipAmount, kTipTime})
        values.push_back(read(RunningCountry, RunningTruck, code));
    return values;
}

TEST(KitchenUpgrades, BenefitsByItemAndLevel) {
    const struct {
        int truck, item, level;
        std::vector<int> benefits;
    } cases[] = {
        {1, 1001, 1, {kExtraPortion}},
        {1, 1001, 3, {kSlowerBurn, kQuicker}},
        {1, 1001, 0, {}},
        {1, 1001, 5, {}},
        {1, 1006, 3, {kExtraPortion}},
        {1, 1006, 4, {}},
        {1, 51, 1, {}},
        {1, 51, 2, {kMoreCoins}},
        {1, 502, 2, {}},
        {17, 63, 2, {kExtraPortion, kMoreCoins}},
    };
    for (const auto& [truck, item, level, benefits] : cases) {
        setRunningRestaurant(truck);
        EXPECT_EQ(getUpgradeBenefits(item, level), benefits) << item << " level " << level;
    }
    // The two lookups are joined so that the result is empty only if both the unknown benefit and
    // the unknown icon give an empty name.
    EXPECT_EQ(getUpgradeText(kExtraPortion), "Unlock Portion");
    EXPECT_EQ(getUpgradeText(999) + getUpgradeIconImageName(1004), "");
}

TEST(KitchenUpgrades, AreOfferedOnceTheReachLevelOpensAStepOfAnOwnedItem) {
    reachLevel(1, 3);
    EXPECT_FALSE(isKitchenUpgradeAvailable() || isFoodUpgradeAvailable() || getIsItemRecomened(54));
    reachLevel(1, 4);
    EXPECT_TRUE(isKitchenUpgradeAvailable() && isFoodUpgradeAvailable() && getIsItemRecomened(54));

    // A high reach level opens the steps, so what closes the offers here is the items themselves:
    // locked ones are not offered, and the others have no level left.
    reachLevel(1, 50);
    setLevels({51, 64}, kLockedItem);
    setLevels({1001, 1005}, 4);
    // Item 1006 stops at level 3, as its empty row for level 4 in the first test shows.
    setItemLevel(1, 1, 1006, 3);
    EXPECT_FALSE(isKitchenUpgradeAvailable() || isFoodUpgradeAvailable() || getIsItemRecomened(54));
    setItemLevel(1, 1, 1005, 3);
    EXPECT_TRUE(isKitchenUpgradeAvailable());
}

TEST(KitchenUpgrades, PercentIsTruncated) {
    reachLevel(3, 1);
    EXPECT_EQ(getKitchenUpgradePercent(), 0);
    // Only levels above the first count as steps. Nine items at level 4 give 9 x 3 = 27 and item
    // 1007 at level 3 gives 2, so 29. The rest adds 3 for item 60 and 6 x 3 = 18 for 1001 to 1006,
    // which makes the 50.
    setLevels({51, 59}, 4);
    setItemLevel(3, 3, 1007, 3);
    EXPECT_EQ(getKitchenUpgradePercent(), 57); // 29 of 50, which falls just short in binary
    setItemLevel(3, 3, 60, 4);
    setLevels({1001, 1006}, 4);
    EXPECT_EQ(getKitchenUpgradePercent(), 100);
}

TEST(Interior, BuyingEverythingEndsTheOffersAndGivesTheFullBenefits) {
    reachLevel(9, 1);
    EXPECT_TRUE(isInteriorUpgradeAvailable());
    setItemLevel(9, 9, 11001, 1);
    EXPECT_FALSE(isInteriorUpgradeAvailable());
    // Eleven interior items with three levels each make 33 steps, and 1 of 33 is 3.03 percent, cut
    // to 3.
    EXPECT_EQ(getInteriorUpgradePercent(), 3);

    reachLevel(9, 50);
    setLevels({11001, 11011}, 3);
    // Writing item levels leaves the stored totals alone. The availability check on the next line
    // is what brings them up to date, so the order of these expectations matters.
    EXPECT_THAT(eachBenefit(getInteriorBenefitValue), ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(isInteriorUpgradeAvailable());
    EXPECT_THAT(eachBenefit(getInteriorBenefitValue), ElementsAre(5, 20, 3, 20));
    EXPECT_EQ(getInteriorUpgradePercent(), 100);
}

TEST(Interior, BenefitsGrowWithTheLevelSum) {
    // Each row belongs to one level sum out of 12, in the column order of eachBenefit. With full
    // values of 5, 20 and 20, columns one, two and four are the share rounded down: sum 5 gives
    // 25/12 = 2 and 100/12 = 8. The third column already reaches 3 at sum 11.
    const std::vector<int> bySum[] = {{0, 0, 0, 0},   {0, 1, 0, 1},   {0, 3, 0, 3},   {1, 5, 0, 5},
                                      {1, 6, 1, 6},   {2, 8, 1, 8},   {2, 10, 1, 10}, {2, 11, 1, 11},
                                      {3, 13, 2, 13}, {3, 15, 2, 15}, {4, 16, 2, 16}, {4, 18, 3, 18}};
    for (int sum = 0; sum < std::ssize(bySum); ++sum) {
        for (int code = kExtraCustomers; code <= kTipTime; ++code)
            setInteriorBenefit(1, 1, code, sum, 12, 0);
        EXPECT_EQ(eachBenefit(getInteriorBenefitValue), bySum[sum]) << sum;
    }
}

TEST(Interior, GoalsCountOnTheStepsThatOpenedBeforeTheReachLevel) {
    const auto recommendedAt = [](int reach) {
        reachLevel(3, reach);
        // The getters return stored figures, so they are recalculated after each change of reach
        // level.
        updateInteriorBenefits();
        return eachBenefit(getInteriorBenefitRecom);
    };
    EXPECT_THAT(recommendedAt(4), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(recommendedAt(5), ElementsAre(2, 0, 0, 0));
    EXPECT_THAT(recommendedAt(50), ElementsAre(12, 9, 2, 11));
    EXPECT_THAT(eachBenefit(getInteriorBenefitValueUptoReachLevel), ElementsAre(5, 15, 1, 18));
}

TEST(Interior, OnlyTheFirstRestaurantsPreviewTheNextLevel) {
    const struct {
        int truck, item, level;
        const char *scene, *popup;
    } cases[] = {
        {1, 11001, 0, "T1DecFloor1.png", "Pop_T1DecFloor1.png"},
        {2, 11004, 2, "INT1PDecFrame_2.png", "Pop_INT1PDecFram_3.png"},
        {4, 11001, 3, "GET1BDecDinning3.png", "PopGET1BDecDinning3.png"},
        {5, 11001, 1, "CNT1TDecStageGrill1.png", "PopCNT1TDecStageGrill1.png"},
        {5, 11011, 1, "", ""},
    };
    // Truck 2 at level 2 shows picture 2 in the scene and 3 in the popup, while truck 5 at level 1
    // shows picture 1 in both. An item without a picture gives two empty names.
    for (const auto& [truck, item, level, scene, popup] : cases) {
        setRunningRestaurant(truck);
        setItemLevel(truck, truck, item, level);
        EXPECT_EQ(getInteriorImageName(item), scene);
        EXPECT_EQ(getInteriorImageNameForPopup(item), popup);
    }
}

} // namespace
} // namespace quillan

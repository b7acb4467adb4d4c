/*
 * Turns the levels of the running restaurant's interior items into benefit points. An update adds
 * up, for each benefit, the levels owned and the levels expected, and stores both beside the
 * highest possible sum. The getters read those stored numbers and turn them into a percentage,
 * then into points, so a changed item level shows only after the next update.
 */
#include "catalogue/interior_benefits.h"

#include "catalogue/item_values.h"
#include "catalogue/restaurant.h"
#include "engine/format.h"
#include "engine/store.h"
#include "records/items.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

constexpr const char* kTotalKey = "InteriorBenefitTotal_%d_%d_%d";
constexpr const char* kLevelSumKey = "InteriorBenefitUpdate_%d_%d_%d";
constexpr const char* kRecommendedKey = "InteriorBenefitRecom_%d_%d_%d";

/// Below these reach levels nobody is expected to have decorated, and the goals count on no benefit.
constexpr int kFirstRecommendingLevel = 5;
constexpr int kFirstExpectingLevel = 3;

// The halving makes the order of the items count for `kTipAmount`. Four items with three expected
// steps each give 3 / 2 = 1, (1 + 3) / 2 = 2, (2 + 3) / 2 = 2 and 2 again, where another benefit
// reaches 12. Steps count up to the level before the reach level, so one that opens at the reach
// level itself is not expected yet.
void updateBenefit(InteriorBenefitCode code, ShortList items, int reach) {
    int levelSum = 0;
    int recommended = 0;
    for (int id : items) {
        levelSum += getItemLevel(RunningCountry, RunningTruck, id);
        if (reach >= kFirstRecommendingLevel)
            recommended += countOpenSteps(RunningCountry, RunningTruck, id, kTopInteriorStep, reach - 1);
        // Halved after every item, which keeps the tips that the goals count on small.
        if (code == kTipAmount)
            recommended /= 2;
    }
    setInteriorBenefit(RunningCountry, RunningTruck, code, levelSum, kTopInteriorStep * items.size(), recommended);
}

void updateInteriorBenefitsLogic(const InteriorGroups& groups) {
    const int reach = getReachLevel(RunningCountry, RunningTruck);
    updateBenefit(kExtraCustomers, groups.extraCustomers, reach);
    updateBenefit(kCustomerPatience, groups.customerPatience, reach);
    updateBenefit(kTipAmount, groups.tipAmount, reach);
    updateBenefit(kTipTime, groups.tipTime, reach);
}

/// A benefit gains a point for each so many percent of its group's levels.
int benefitFor(int code, int levelSum, int total) {
    // `total` must not be 0; the getter's lower bound of 1 sees to that. Percentage and points are
    // both cut to whole numbers: 7 of 12 is 58 percent, which gives 2 extra customers, 3 for the
    // tip amount and 11 for the other two.
    const auto percent = static_cast<int>(static_cast<float>(static_cast<double>(levelSum) / total * 100));
    switch (code) {
    case kExtraCustomers:
        return percent / 20;
    case kCustomerPatience:
    case kTipTime:
        return percent / 5;
    case kTipAmount:
        return percent / 15;
    default:
        return 0;
    }
}

} // namespace

void updateInteriorBenefits() {
    if (const Restaurant* restaurant = runningRestaurant())
        updateInteriorBenefitsLogic(restaurant->interiorGroups);
}

void setInteriorBenefit(int country, int truck, int code, int levelSum, int maximum, int recommended) {
    store().setInt(format(kTotalKey, country, truck, code), maximum);
    store().setInt(format(kLevelSumKey, country, truck, code), levelSum);
    store().setInt(format(kRecommendedKey, country, truck, code), recommended);
    store().flush();
}

int getInteriorBenefitTotal(int country, int truck, int code) {
    return storedWithin(format(kTotalKey, country, truck, code), 1, kLargestCount);
}

int getInteriorBenefitUpdate(int country, int truck, int code) {
    return storedWithin(format(kLevelSumKey, country, truck, code), 0, getInteriorBenefitTotal(country, truck, code));
}

int getInteriorBenefitRecom(int country, int truck, int code) {
    return storedWithin(format(kRecommendedKey, country, truck, code), 0,
                        getInteriorBenefitTotal(country, truck, code));
}

int getInteriorBenefitValue(int country, int truck, int code) {
    const int value =
        benefitFor(code, getInteriorBenefitUpdate(country, truck, code), getInteriorBenefitTotal(country, truck, code));
    // The owned sum is stored unhalved, so the tip amount is halved here: 12 of 12 gives 100 / 15
    // = 6, then 3.
    return code == kTipAmount ? value / 2 : value;
}

int getInteriorBenefitValueUptoReachLevel(int country, int truck, int code) {
    if (getReachLevel(country, truck) < kFirstExpectingLevel)
        return 0;
    // No halving here, as `updateBenefit` has already halved the tip amount's sum: a stored 2 of
    // 12 is 16 percent, which gives 1.
    return benefitFor(code, getInteriorBenefitRecom(country, truck, code),
                      getInteriorBenefitTotal(country, truck, code));
}

} // namespace quillan

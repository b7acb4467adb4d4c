/*
 * Checks the tables of all restaurants for order, completeness and opening levels, and the lookups
 * that read them through the running restaurant. The table tests pass a condition to
 * finalDishesWhere and compare the dishes it collects with an empty set or with the known
 * exceptions. The lookup tests switch the global running restaurant instead, and also try numbers
 * that belong to no restaurant. Lookups elsewhere rely on ids that run on without gaps, as do the
 * checks on neighbouring dishes here.
 */
#include "catalogue/restaurant.h"

#include <gmock/gmock.h>
#include <set>

#include "catalogue/interior.h"
#include "catalogue/item_ranges.h"
#include "catalogue/kitchen_upgrades.h"
#include "catalogue/recipe_pages.h"
#include "catalogue/recipes.h"
#include "records/running.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TruckDishes = std::set<std::pair<int, int>>;

// Collects pairs of restaurant and dish instead of stopping at the first match, so a failed
// comparison names all the dishes concerned.
TruckDishes finalDishesWhere(auto condition) {
    TruckDishes found;
    for (const Restaurant* restaurant : allRestaurants()) {
        for (int id : restaurant->finalDishIds()) {
            if (condition(*restaurant, *restaurant->findDish(id)))
                found.emplace(restaurant->truck, id);
        }
    }
    return found;
}

// The id goes up by one with each row, so a gap, a duplicate or a swapped row fails. EXPECT_EQ
// evaluates its arguments once, which keeps the increment in step.
void expectNumberedFrom(int id, auto rows) {
    for (const auto& row : rows)
        EXPECT_EQ(row.id, id++);
}

TEST(Catalogues, RowsAreInIdOrderAndEndWithTheStorage) {
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        SCOPED_TRACE(truck);
        const Restaurant& restaurant = *findRestaurant(truck);
        EXPECT_EQ(restaurant.truck, truck);
        expectNumberedFrom(kFirstIngredient, restaurant.ingredients);
        expectNumberedFrom(kFirstAppliance, restaurant.appliances);
        expectNumberedFrom(kFirstDish, restaurant.dishes);
        expectNumberedFrom(kFirstInteriorItem, restaurant.interior);
        EXPECT_STREQ(restaurant.appliances.back().name, "Storage");
        EXPECT_EQ(std::ssize(restaurant.expectedIncome), kLevelCount);
        const InteriorGroups& groups = restaurant.interiorGroups;
        // Each id in these groups must belong to an interior item of the same restaurant.
        for (ShortList group : {groups.extraCustomers, groups.customerPatience, groups.tipAmount, groups.tipTime}) {
            for (int id : group)
                EXPECT_TRUE(restaurant.findInteriorItem(id)) << id;
        }
    }
}

TEST(Catalogues, EveryOrderableDishIsComplete) {
    EXPECT_THAT(finalDishesWhere([](const Restaurant&, const Dish& dish) {
                    return dish.opensAt < 1 || dish.opensAt > kLevelCount || dish.recipe.size() == 0 || !*dish.name ||
                           !*dish.picture || !*dish.page.groupPicture || !*dish.page.thumbnail || !*dish.page.panel;
                }),
                IsEmpty());

    // The set must match exactly: a new dish without a kitchen item fails, and so does an
    // exception that no longer applies.
    const TruckDishes notCookedOnAnItem{{5, 508}, {5, 509}, {22, 506}, {22, 507}, {25, 510}, {27, 512}};
    EXPECT_EQ(finalDishesWhere([](const Restaurant& restaurant, const Dish& dish) {
                  return !restaurant.findKitchenItem(dish.cookItem);
              }),
              notCookedOnAnItem);
}

TEST(Catalogues, ADishOpensNoEarlierThanItsIngredientsAndItsBase) {
    // Seoul's 509 is never ordered. Cape Town's meats take rosemary but are priced with the cabbage.
    const TruckDishes pricedWithALaterIngredient{{6, 509}, {9, 502}, {9, 504}};
    EXPECT_EQ(finalDishesWhere([](const Restaurant& restaurant, const Dish& dish) {
                  return std::any_of(dish.recipe.begin(), dish.recipe.end(), [&](int id) {
                      // Ids that are no ingredients are sorted out first, as findKitchenItem's
                      // result is dereferenced right after.
                      return !restaurant.ingredientIds().contains(id) ||
                             restaurant.findKitchenItem(id)->opensAt > dish.opensAt;
                  });
              }),
              pricedWithALaterIngredient);

    EXPECT_THAT(finalDishesWhere([](const Restaurant& restaurant, const Dish& dish) {
                    // A cookItem of 0 means there is no opening level to compare with, so the
                    // lookup is skipped.
                    return dish.cookItem && restaurant.findKitchenItem(dish.cookItem)->opensAt > dish.opensAt;
                }),
                IsEmpty());

    EXPECT_THAT(finalDishesWhere([](const Restaurant& restaurant, const Dish& dish) {
                    if (!dish.variantOf)
                        return false;
                    // Variants must directly follow their base. With 501 as the base, 502 passes
                    // because the dish before it is the base, and 503 because 502 has the same
                    // base.
                    const Dish& before = *restaurant.findDish(dish.id - 1);
                    const bool followsItsGroup = before.id == dish.variantOf || before.variantOf == dish.variantOf;
                    return !followsItsGroup || restaurant.findDish(dish.variantOf)->opensAt > dish.opensAt;
                }),
                IsEmpty());
}

TEST(Catalogues, NamesAndPicturesFollowTheRunningRestaurant) {
    EXPECT_EQ(getItemName(503), "Hamburger");
    EXPECT_EQ(getUpgradeImageName(1006), "UPMachineStorage.png");
    // These ids have no entry in the running restaurant. Joining the answers lets one comparison
    // show that each of them is empty.
    EXPECT_EQ(getItemName(65) + getItemName(515) + getUpgradeImageName(501) + getInteriorName(11011), "");

    setRunningRestaurant(9);
    EXPECT_EQ(getItemName(1002), "Container");
    EXPECT_EQ(getInteriorName(11011), "Name Board");
    EXPECT_EQ(getKitchenStoragePlace(), 1004);
    // The four calls fill the global end markers for the running restaurant. For restaurant 9 they
    // are the last ids: twelve dishes end at 512 and four appliances at 1004, the storage.
    setRecipeLoopValue();
    setDecorationLoop();
    setMachineLoop();
    setFoodLoop();
    EXPECT_THAT((std::vector{FinalRecipeEnd, DecorEnd, MachineEnd, FoodEnd}), ElementsAre(512, 11011, 1004, 60));
}

TEST(Catalogues, RecipeBookGroupsItsDishes) {
    // Each number counts the dishes on a page beyond its first. Here 0 and 3 stand for 501 alone
    // and then 502 to 505 together.
    EXPECT_THAT(getRSubitemList(), ElementsAre(0, 3, 0, 0, 1, 3, 0));
    setRunningRestaurant(12);
    EXPECT_THAT(getRSubitemList(), ElementsAre(0, 1, 0, 2, 2, 1, 1, 0));
    EXPECT_EQ(getRecipeThumbName(513, true), "ENT1SRTMilkShake.png");
    EXPECT_EQ(getRecipeThumbName(513, false), "ENT1SRTMilkShakeOnly.png");
    EXPECT_EQ(getRecipeMainPanelName(513), "ENT1SRTMMilkShake.png");
    EXPECT_EQ(getRecipeMainPanelName(516), "");
    EXPECT_EQ(getItemType(508), 2);
    EXPECT_EQ(getItemType(509), 1);
}

TEST(Catalogues, AnUnknownTruckGivesNothingOrTheFirstRestaurantsAnswer) {
    // These two numbers lie just outside the valid range, one at each end.
    for (int truck : {0, kTruckCount + 1}) {
        setRunningRestaurant(truck);
        EXPECT_EQ(getItemName(502) + getUpgradeImageName(51) + getItemImageName(501, false), "");
        EXPECT_THAT(getRecipe(501), IsEmpty());
        EXPECT_EQ(getKitchenStoragePlace(), -1);
        EXPECT_EQ(getKitchenUpgradePercent() + getInteriorUpgradePercent() + FileForTruck(truck), 0);
        EXPECT_FALSE(isKitchenUpgradeAvailable() || isFoodUpgradeAvailable() || isInteriorUpgradeAvailable());
        EXPECT_EQ(getItemType(502), 1);
        setRecipeLoopValue();
        EXPECT_EQ(FinalRecipeEnd, 0);

        // From here on the lookups do not come back empty but answer as they would for restaurant
        // 1.
        EXPECT_THAT(getUpgradeBenefits(1001, 1), ElementsAre(kExtraPortion));
        EXPECT_EQ(getInteriorImageName(11001), "T1DecFloor1.png");
        EXPECT_EQ(getRecipeThumbName(501, true), "NewRT_IceCream_New.png");
    }
}

} // namespace
} // namespace quillan

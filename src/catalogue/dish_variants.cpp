/*
 * Chooses the dish that is really ordered once a base dish has been drawn. The restaurant's own
 * variant rules come first, then the `variantOf` links of its dishes. If neither yields a
 * candidate, the drawn dish is ordered itself.
 */
#include "catalogue/dish_variants.h"

#include <algorithm>

#include "catalogue/restaurant.h"
#include "engine/random.h"
#include "records/items.h"
#include "records/running.h"

namespace quillan {
namespace {

std::vector<int> candidatesFor(const Restaurant& restaurant, int drawn) {
    for (const VariantRule& rule : restaurant.variantRules) {
        // The first rule that names the dish decides, even if its candidates turn out to be empty.
        if (std::find(rule.keys.begin(), rule.keys.end(), drawn) != rule.keys.end())
            return rule.candidates();
    }
    // Variants follow their base dish without a gap.
    int lastVariant = drawn;
    // With variants 21 and 22 of dish 20 this stops at 22, and the range 20 to 22 lets the base
    // dish be ordered too. An unknown id is its own base and so ends the walk.
    while (baseDishOf(lastVariant + 1) == drawn)
        ++lastVariant;
    return lastVariant > drawn ? availableDishes({drawn, lastVariant}) : std::vector<int>{};
}

} // namespace

bool isDishAvailable(int dish) {
    return getItemLevel(RunningCountry, RunningTruck, dish) >= 1 &&
           getItemUnlockLevel(RunningCountry, RunningTruck, dish, 1) <= WhichLevel;
}

std::vector<int> availableDishes(IdRange dishes) {
    std::vector<int> available;
    for (int dish : dishes) {
        if (isDishAvailable(dish))
            available.push_back(dish);
    }
    return available;
}

int baseDishOf(int dish) {
    const Dish* row = findRunningDish(dish);
    return row && row->variantOf ? row->variantOf : dish;
}

int drawDishVariant(int dish) {
    const Restaurant* restaurant = runningRestaurant();
    if (!restaurant)
        return dish;
    const std::vector<int> candidates = candidatesFor(*restaurant, dish);
    return candidates.empty() ? dish : candidates[randomBelow(static_cast<int>(candidates.size()))];
}

bool canTeachDish(int dish) {
    const Dish* row = findRunningDish(dish);
    return row && !row->neverTaught;
}

} // namespace quillan

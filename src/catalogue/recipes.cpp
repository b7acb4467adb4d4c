/*
 * Answers what a dish of the running restaurant consists of, earns, takes to cook and looks like.
 * Coins and cook time build on the levels of the dish's ingredients and its cook item. The dish is
 * looked up in the running restaurant, while `country` and `truck` choose whose item levels count.
 */
#include "catalogue/recipes.h"

#include "catalogue/item_values.h"
#include "catalogue/restaurant.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

// A row without a burnt picture keeps its normal one even when `burned` is set.
const char* pictureOf(const auto& row, bool burned) {
    return burned && row.burntPicture ? row.burntPicture : row.picture;
}

} // namespace

std::vector<int> getRecipe(int dish) {
    const Dish* row = findRunningDish(dish);
    return row ? row->recipe.toVector() : std::vector<int>{};
}

int getActivityCoin(int country, int truck, int dish, bool atReach) {
    int coins = 0;
    for (int ingredient : getRecipe(dish))
        coins += getItemCoin(country, truck, ingredient, atReach);
    return coins;
}

float getActivityPatience(int country, int truck, int dish, bool /*reset*/, bool atLevel) {
    const Dish* row = findRunningDish(dish);
    if (!row)
        return 0;
    // A `cookItem` of 0 means that no item sets the time, so upgrades do not change it.
    return row->cookItem ? getItemPatience(country, truck, row->cookItem, atLevel) : row->fixedCookTime;
}

std::string getItemImageName(int item, bool burned) {
    const Restaurant* restaurant = runningRestaurant();
    if (!restaurant)
        return "";
    // Early pictures come first because they replace the dish's own until the reach level is high
    // enough; they have no burnt form. Stations come next, as their identities need not be dish
    // ids.
    for (const EarlyPicture& early : restaurant->earlyPictures) {
        if (early.dish == item && getReachLevel(RunningCountry, RunningTruck) < early.belowReachLevel)
            return early.picture;
    }
    for (const StationPicture& station : restaurant->stationPictures) {
        if (station.identities.contains(item))
            return pictureOf(station, burned);
    }
    const Dish* dish = restaurant->findDish(item);
    return dish ? pictureOf(*dish, burned) : "";
}

} // namespace quillan

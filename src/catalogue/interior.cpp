/*
 * Answers questions about the interior items of a restaurant: name, picture, whether a step can be
 * bought and how much has been bought. Names and pictures fall back on the first restaurant when
 * none is running, whereas the two upgrade queries then report false and 0. Item levels are read
 * from the records on every call, so a purchase shows at once.
 */
#include "catalogue/interior.h"

#include <algorithm>

#include "catalogue/interior_benefits.h"
#include "catalogue/item_values.h"
#include "catalogue/restaurant.h"
#include "engine/format.h"
#include "records/items.h"
#include "records/running.h"

namespace quillan {
namespace {

int levelOf(int id) {
    return getItemLevel(RunningCountry, RunningTruck, id);
}

std::string pictureAt(const char* pattern, int level) {
    // An item at level 0 already shows picture 1, and the popup's next level never asks for a
    // picture beyond the top step.
    return format(pattern, std::clamp(level, 1, kTopInteriorStep));
}

} // namespace

std::string getInteriorName(int item) {
    const InteriorItem* row = runningOrFirstRestaurant().findInteriorItem(item);
    return row ? row->name : "";
}

std::string getInteriorImageName(int item) {
    const InteriorItem* row = runningOrFirstRestaurant().findInteriorItem(item);
    return row ? pictureAt(row->picture, levelOf(item)) : "";
}

std::string getInteriorImageNameForPopup(int item) {
    const Restaurant& restaurant = runningOrFirstRestaurant();
    const InteriorItem* row = restaurant.findInteriorItem(item);
    return row ? pictureAt(row->popupPicture, levelOf(item) + (restaurant.popupShowsNextLevel ? 1 : 0)) : "";
}

bool isInteriorUpgradeAvailable() {
    // Done before the restaurant is looked up, so the benefits are refreshed even when the answer
    // is false.
    updateInteriorBenefits();
    const Restaurant* restaurant = runningRestaurant();
    return restaurant &&
           std::any_of(restaurant->interior.begin(), restaurant->interior.end(), [](const InteriorItem& item) {
               // An item with a negative level does not count, even if a step of it is open.
               return levelOf(item.id) >= 0 && hasOpenStep(item.id, kTopInteriorStep);
           });
}

int getInteriorUpgradePercent() {
    const Restaurant* restaurant = runningRestaurant();
    if (!restaurant)
        return 0;
    const IdRange ids = restaurant->interiorIds();
    int bought = 0;
    for (int id : ids)
        bought += levelOf(id);
    // With ten items, a top step of 3 and 15 steps bought, 15 of 30 gives 50. Fractions are cut
    // off, so 100 appears only when everything is bought. Negative levels can pull the sum below
    // zero, which is reported as 0.
    return static_cast<int>(static_cast<double>(std::max(bought, 0)) / (kTopInteriorStep * ids.size()) * 100);
}

} // namespace quillan

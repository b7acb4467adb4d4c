/*
 * Holds the list of all restaurants and finds a restaurant by its number or a row by its id.
 * Lookups return pointers into the constant tables, or null, and the variants with "first" in
 * their name fall back to the first restaurant instead. The running variants read `RunningTruck`
 * on each call, so their answer changes with it.
 */
#include "catalogue/restaurant.h"

#include "catalogue/restaurants/catalogues.h"
#include "records/running.h"

namespace quillan {
namespace {

// Position is identity: restaurant n stands at index n - 1, so a new one goes at the end.
constexpr const Restaurant* kRestaurants[] = {
    &kNewYorkCatalogue,   &kIndiaCatalogue,     &kDubaiCatalogue,   &kBerlinCatalogue,   &kCanadaCatalogue,
    &kSeoulCatalogue,     &kSingaporeCatalogue, &kBangkokCatalogue, &kCapeTownCatalogue, &kMelbourneCatalogue,
    &kShanghaiCatalogue,  &kSheffieldCatalogue, &kMexicoCatalogue,  &kEgyptCatalogue,    &kBrazilCatalogue,
    &kItalyCatalogue,     &kSpainCatalogue,     &kFinlandCatalogue, &kCambodiaCatalogue, &kAfghanistanCatalogue,
    &kIndonesiaCatalogue, &kFranceCatalogue,    &kTurkeyCatalogue,  &kPolandCatalogue,   &kArgentinaCatalogue,
    &kVietnamCatalogue,   &kMauritiusCatalogue};
// Catches a list of the wrong length, but not one in the wrong order.
static_assert(std::size(kRestaurants) == kTruckCount);

// Works only while a table is in id order without gaps, since the position is the distance from
// the first id: dish 503 is `rows[2]`. Ids outside the range give null before any row is read.
template <class Row>
const Row* findRow(std::span<const Row> rows, IdRange ids, int id) {
    return ids.contains(id) ? &rows[id - ids.first] : nullptr;
}

} // namespace

const KitchenItem* Restaurant::findKitchenItem(int id) const {
    // Every id below 1001, a dish's included, is looked for among the ingredients, where `findRow`
    // turns away those outside their range.
    return id < kFirstAppliance ? findRow(ingredients, ingredientIds(), id) : findRow(appliances, applianceIds(), id);
}

const Dish* Restaurant::findDish(int id) const {
    return findRow(dishes, dishIds(), id);
}

const InteriorItem* Restaurant::findInteriorItem(int id) const {
    return findRow(interior, interiorIds(), id);
}

std::span<const Restaurant* const> allRestaurants() {
    return kRestaurants;
}

const Restaurant* findRestaurant(int truck) {
    // Numbers start at 1, so 0 and negative numbers give null.
    return truck >= 1 && truck <= kTruckCount ? kRestaurants[truck - 1] : nullptr;
}

const Restaurant& restaurantOrFirst(int truck) {
    const Restaurant* restaurant = findRestaurant(truck);
    return restaurant ? *restaurant : *kRestaurants[0];
}

const Restaurant* runningRestaurant() {
    return findRestaurant(RunningTruck);
}

const Restaurant& runningOrFirstRestaurant() {
    return restaurantOrFirst(RunningTruck);
}

const Dish* findRunningDish(int id) {
    const Restaurant* restaurant = runningRestaurant();
    return restaurant ? restaurant->findDish(id) : nullptr;
}

const char* getTruckName(int truck) {
    return restaurantOrFirst(truck).internalName;
}

int FileForTruck(int truck) {
    const Restaurant* restaurant = findRestaurant(truck);
    return restaurant ? restaurant->sheetCount : 0;
}

} // namespace quillan

/*
 * Brings a game to a chosen standing by writing the progress records instead of playing up to it.
 * prepare() passes the splash, selects and opens the restaurant and level, and then records
 * upgrades and hints. setOwnedLevel() may adjust items after that, and enter() builds the scene
 * last. The steps share the globals for the running restaurant and level, so their order matters.
 */
#include "support/level_setup.h"

#include <stdexcept>

#include "catalogue/configuration.h"
#include "catalogue/goals.h"
#include "catalogue/interior_benefits.h"
#include "catalogue/item_values.h"
#include "catalogue/restaurant.h"
#include "engine/format.h"
#include "engine/store.h"
#include "play/customer_types.h"
#include "play/tutorial_state.h"
#include "records/items.h"
#include "records/lessons.h"
#include "records/progress.h"
#include "records/running.h"
#include "restaurants/roster.h"
#include "restaurants/shared/food_truck.h"

namespace quillan {
namespace {

// Which steps are open depends on WhichLevel, so that has to be set before this runs. An item with
// no open step keeps the level it has.
void buyOpenSteps(const Restaurant& restaurant) {
    const auto buy = [truck = restaurant.truck](int item, int topStep) {
        if (const int steps = countOpenSteps(truck, truck, item, topStep, WhichLevel); steps > 0)
            setItemLevel(truck, truck, item, steps);
    };
    for (int item : restaurant.ingredientIds())
        buy(item, kTopKitchenStep);
    for (int item : restaurant.applianceIds())
        buy(item, item == restaurant.storage() ? kTopStorageStep : kTopKitchenStep);
    for (int item : restaurant.interiorIds())
        buy(item, kTopInteriorStep);
}

void markHintsSeen(int truck) {
    setFirstPlayOver();
    setComboHintComplete();
    setStorageHintSeen(truck, truck);
    for (Lesson lesson : {Lesson::Patience, Lesson::ChefHand, Lesson::Target})
        setLessonSeen(lesson);
    for (const char* key : {"isDustbinHintComplete", "isCandyHintComplete", "isAutoServeHint"})
        store().setBool(key, true);
    for (Goal rule : {Goal::NoDustbin, Goal::NoLostCustomer, Goal::NoBurntFood})
        store().setBool(format("isHintDoneForTarget_%d", static_cast<int>(rule)), true);
    // The keys use the enum's values, starting at Plain: if Plain were 3 and there were 4 types,
    // they would end in 3 to 6.
    for (int type = 0; type < kCustomerTypeCount; ++type)
        store().setBool(format("Customer_Hint_Type_%d", static_cast<int>(CustomerType::Plain) + type), true);
}

} // namespace

void passSplash(Game& game) {
    game.launch();
    game.step();
    if (!game.waitUntil([&] { return game.screen() != "SplashScreen"; }))
        throw std::runtime_error("the splash does not go");
}

void prepare(Game& game, const Standing& standing) {
    const auto [truck, level, upgraded, taught] = standing;
    const Restaurant* restaurant = findRestaurant(truck);
    // Checked before the game is launched, so a bad standing throws without touching any record.
    // Levels run from 1 to kLevelCount.
    if (!restaurant || level < 1 || level > kLevelCount)
        throw std::runtime_error(format("there is no level %d of restaurant %d", level, truck));
    passSplash(game);

    setRunningRestaurant(truck);
    WhichLevel = level;
    isPractice = false;
    setCountryStatus(truck, 1);
    setTruckStatus(truck, truck, 1);
    // The records' own setters only ever lift these two.
    store().setInt(reachLevelKey(truck, truck), level);
    store().setInt(starsKey(truck, truck, level), 0);
    reconfigureTruck(truck);
    if (upgraded)
        buyOpenSteps(*restaurant);
    // The benefits are worked out from owned levels, so they are refreshed after the purchases, as
    // setOwnedLevel() does after its change.
    updateInteriorBenefits();

    // Writes false as well as true, so a dish taught in an earlier preparation becomes untaught
    // again.
    for (int dish : restaurant->finalDishIds())
        setDishTaught(truck, truck, dish, taught);
    if (taught)
        markHintsSeen(truck);
    // The first play ends on the way to the level after it.
    else if (level > kLastFirstPlayLevel)
        setFirstPlayOver();
    beginLevelAttempt();
    store().flush();
}

void setOwnedLevel(int item, int level) {
    setItemLevel(RunningCountry, RunningTruck, item, level);
    updateInteriorBenefits();
}

// The truck is looked up in the scene just shown, so a caller that enters again has to take the
// new reference, as LevelPlay::start() does.
FoodTruck& enter(Game& game) {
    if (!runningRestaurant())
        throw std::runtime_error(format("there is no restaurant %d", RunningTruck));
    game.show(createRestaurantScene());
    return *game.find<FoodTruck>();
}

} // namespace quillan

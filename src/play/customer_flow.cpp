/*
 * Decides when the next customer walks in, who it is and where they stand, and starts what their
 * arrival sets off. `createCustomerGL` passes a row of checks, activates a pooled character with
 * the next order and hands `onArrival` to its walk. `isCustReadyGL` lets in one customer at a
 * time: it is cleared on each entry and has to be set again for the next. `CustCountGL` is both
 * the count so far and the index of the next order.
 */
#include "play/customer_flow.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/format.h"
#include "engine/store.h"
#include "play/character_choice.h"
#include "play/food_truck_layer.h"
#include "play/tutorial_state.h"
#include "records/once_flags.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr float kPointsPerSecond = 250;
constexpr float kFirstCustomerDawdle = 0.5f;
constexpr Vec2 kIntroductionSpot{10, -45};
constexpr std::size_t kComboLessonDishes = 3;
constexpr int kFirstAutoServeHintLevel = 5;
constexpr float kAutoServeHintDelay = 2;
constexpr float kCandyReminderDelay = 3;
constexpr float kSulkSeconds = 1;
constexpr float kWayOut = 1400;
constexpr const char* kAutoServeHintKey = "isAutoServeHint";

bool introduceIfNew(FoodTruckLayer& restaurant, const Character& customer) {
    const CustomerType type = customer.getCustomerType();
    const char* text = customerIntroduction(type);
    // The null test comes first, so a type without a text claims no flag. The flag's name holds
    // the enum's number, "Customer_Hint_Type_1242" for `Red`, so renumbering the types would
    // change the names.
    if (!text || !claimOnce(format("Customer_Hint_Type_%d", static_cast<int>(type))))
        return false;
    restaurant.introduceCustomer(text, customer.position() + kIntroductionSpot);
    return true;
}

// Gathers dishes over several customers until there are three. Two orders of two dishes each: the
// first leaves the list at two and calls the next customer in, the second adds one dish, drops its
// other and starts the lesson.
void collectComboLessonDishes(const Character& customer) {
    for (int dish : customer.getActivityList())
        if (isComboHintRecipe.size() < kComboLessonDishes)
            isComboHintRecipe.push_back(dish);
    if (isComboHintRecipe.size() < kComboLessonDishes)
        isCustReadyGL = true;
    else
        isComboHintStart = true;
}

void offerAutoServeHint(FoodTruckLayer& restaurant) {
    if (WhichLevel < kFirstAutoServeHintLevel || store().getBool(kAutoServeHintKey) ||
        !getBoosterSelectedFromStartUp(BoosterId::AutoServe))
        return;
    // The hint waits until at least two customers still have dishes to come.
    const auto isHungry = [](const Character* customer) { return customer->getRemainingActCount() > 0; };
    if (std::ranges::count_if(activeCustomers(*restaurant.getCustomerLayer()), isHungry) < 2)
        return;
    // Several arrivals may each start this delay before the hint has been shown, so the flag is
    // claimed only when it ends.
    restaurant.after(kAutoServeHintDelay, [&restaurant] {
        if (claimOnce(kAutoServeHintKey))
            restaurant.showAutoServeHint("Use Auto Serve Booster To Serve All Customers.");
    });
}

// At most one branch runs, in order of rank: a running walk-through hides the rest, and a new
// customer's introduction goes before the lessons and the booster hint.
void showArrivalHint(FoodTruckLayer& restaurant, const Character& customer) {
    if (isHintAvailable) {
        restaurant.showWalkThroughStep();
    } else if (introduceIfNew(restaurant, customer)) {
        return;
    } else if (isComboHint) {
        collectComboLessonDishes(customer);
    } else if (isCandyHint) {
        restaurant.showWalkThroughStep();
        restaurant.after(kCandyReminderDelay, [&restaurant] { restaurant.showWalkThroughStep(); });
    } else {
        offerAutoServeHint(restaurant);
    }
}

void onArrival(FoodTruckLayer& restaurant, Character& customer) {
    if (customer.is(CustomerType::Funny))
        amuseOtherCustomers(customer);
    if (customer.is(CustomerType::Musician)) {
        customer.startPlaying();
        AffectAllCharByMusicianCharGL(*restaurant.getCustomerLayer());
    }
    showArrivalHint(restaurant, customer);
}

// The test for a full counter also ensures that the place drawn later is a real one and not
// `kNoPlace`, since it is used as an index. Timed levels ignore the customer total.
bool isCustomerDue(const LevelPanel& panel) {
    if (!isCustReadyGL || !isShopOpenOrCloseGL || isDustbinHint || isCounterFullGL() || !panel.isCustomerFinish())
        return false;
    return CustCountGL < LevelTotalCustomer || isTimedLevel();
}

bool hasNextOrder() {
    // The bound is tested before the list is read. An empty order marks the end of the orders.
    return CustCountGL < kMaxOrdinals && !CustActivity[CustCountGL].empty();
}

/// A lost customer blocks the place until out of sight.
bool isPlaceBlocked(const Node& customerLayer, int place) {
    return std::ranges::any_of(activeCustomers(customerLayer), [place](const Character* customer) {
        return customer->getCharacterPlace() == place && customer->getRemainingActCount() > 0;
    });
}

Character* chooseCustomer(const Node& customerLayer) {
    const int chosen = getNextCharacterGL(customerLayer);
    if (chosen == kNoCharacter)
        return nullptr;
    // During the walk-through the patient character replaces whoever was chosen, but only while
    // not already in play.
    const int index = isHintAvailable ? kPatientCharacter : chosen;
    for (Character* customer : pooledCustomers(customerLayer))
        if (customer->getCharacterIndex() == index && !customer->isActive())
            return customer;
    return nullptr;
}

float walkSeconds(int place) {
    // Nobody should have to wait for the customer that a lesson is about.
    if (isHintAvailable || isComboHint || isCandyHint || isPatienceLessonDue())
        return 0;
    // Distance over speed: a place at x = 250 lies 750 points from the entrance, which takes 3
    // seconds, or 3.5 for the level's first customer.
    return std::abs(CustomerPOSGL[place].x - kEntranceX) / kPointsPerSecond +
           (CustCountGL == 0 ? kFirstCustomerDawdle : 0);
}

} // namespace

void resetCustomerFlow() {
    // `CustCountGL` also indexes the orders and likes, so zero starts both lists again.
    CounterStateGL = {};
    CustCountGL = 0;
    isCustReadyGL = false;
    resetCharacterChoice();
}

void createCustomerGL(FoodTruckLayer& restaurant) {
    LevelPanel& panel = *restaurant.getTopPanel();
    if (!isCustomerDue(panel))
        return;
    if (!hasNextOrder()) {
        panel.setNoMoreCustomerAvailable();
        return;
    }
    // Once the third star is reached, a timed level sends nobody else in.
    if (panel.isThirdStarReached() && isTimedLevel())
        return;

    const Node& customerLayer = *restaurant.getCustomerLayer();
    const int place = getAvailCounterPlaceGL();
    // Returning without a customer leaves the ready flag and the count as they were, so a later
    // call can try again with the same order.
    Character* customer = isPlaceBlocked(customerLayer, place) ? nullptr : chooseCustomer(customerLayer);
    if (!customer)
        return;
    customer->ActivateChar(CustActivity[CustCountGL], LikeCustomer[CustCountGL]);
    customer->enter(place, walkSeconds(place), [&restaurant, customer] { onArrival(restaurant, *customer); });
    panel.IncreaseCustomerCount();
    isCustReadyGL = false;
    // Comes last, because the order, the like and the first customer's extra half second are all
    // read with the old count.
    ++CustCountGL;
}

void removeUnsatisfiedCustomerGL(Character& customer) {
    // Runs after the sulk. When a red customer goes, the anger he spread ends with him.
    const auto turnAway = [&customer] {
        customer.leaveCounter();
        if (customer.is(CustomerType::Red))
            ReleaseAllCharByRedCharGL(*customer.parent());
    };
    customer.settle();
    customer.hideThinkingPopup();
    customer.run(act::sequence(
        {act::delay(kSulkSeconds), act::call(turnAway), Character::stepBack(), customer.walkAway(kWayOut)}));
}

} // namespace quillan

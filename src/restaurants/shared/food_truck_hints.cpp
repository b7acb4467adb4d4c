/*
 * Places and words the hints of a walk-through and shows the single messages that pause play. For
 * each step the guide's row supplies text, look and offset, and the kitchen or service supplies
 * the position. Messages go through `pauseForMessage`, which pauses the panel before asking the
 * guide for a new one. `endWalkThrough` hands the level back to ordinary play.
 */
#include "restaurants/shared/food_truck.h"

#include "catalogue/restaurant.h"
#include "engine/format.h"
#include "engine/store.h"
#include "play/customer_flow.h"
#include "records/items.h"
#include "records/lessons.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr Vec2 kCustomerSpot{20, -50};

const char* reminderOf(Goal rule) {
    switch (rule) {
    case Goal::NoBurntFood:
        return "Hey! No Food Item Should Be Burned.";
    case Goal::NoDustbin:
        return "Hey! Use Of Dustbin Is Prohibited.";
    default:
        return "Hey! No Customer Should Be Left Unserved.";
    }
}

} // namespace

Vec2 FoodTruck::spotOf(const Character& customer) const {
    return service_->toWorld(customer.position() + kCustomerSpot);
}

Vec2 FoodTruck::getHintPosition(int step) {
    // The serving step has no fixed place: it points at the first customer who is still unsettled,
    // or at the origin if there is none.
    if (step == kServeStep) {
        for (const Character* customer : service_->customers())
            if (customer->isUnsettled())
                return spotOf(*customer);
        return {};
    }
    const HintRow* row = guide_.hintRow(step);
    const Station* station = kitchen_->findStation(step);
    if (!row || !station)
        return {};
    // `lift` is a share of the station's height: 0.5 on a station 80 high adds 40 to the row's own
    // offset.
    return station->worldPosition() + row->offset + Vec2{0, row->lift * station->height()};
}

std::string FoodTruck::getHintText(int step) {
    const HintRow* row = guide_.hintRow(step);
    return row ? row->text : "Tap Here";
}

HintLook FoodTruck::getHintLook(int step) {
    const HintRow* row = guide_.hintRow(step);
    return row ? row->look : HintLook{};
}

void FoodTruck::showWalkThroughStep() {
    if (guide_.steps())
        guide_.steps()->ShowHint();
}

void FoodTruck::onFoodCooked(Station& slot) {
    guide_.onFoodCooked(slot);
}

void FoodTruck::endWalkThrough(float timerStartsAfter) {
    guide_.endSteps();
    // Must be cleared before customers start again; while it is set, `mayCustomerEnter` would stop
    // the schedules and begin the steps anew.
    isHintAvailable = false;
    setDishTaught(RunningCountry, RunningTruck, SelectedHintActivity, true);
    restoreBurning();
    startCustomers();
    isCustReadyGL = true;
    // The clock starts late after a served customer, but with no added delay when a tap dismissed
    // the steps.
    after(timerStartsAfter, [this] { topPanel_->ActivateTopPanel(); });
}

void FoodTruck::removeWalkThrough() {
    if (guide_.message() && guide_.message()->isArmed())
        guide_.removeMessage();
}

WalkThroughHint& FoodTruck::pauseForMessage() {
    topPanel_->PauseAllActivity();
    return guide_.newMessage();
}

// Does not check the phase, because the messages that explain a failure are shown through here
// while the level is Failing.
void FoodTruck::announce(const SingleHint& hint) {
    WalkThroughHint& message = pauseForMessage();
    message.isTapAnywhere = true;
    message.ShowSingleHint(hint);
}

void FoodTruck::introduceCustomer(std::string_view text, Vec2 spot) {
    // Keeps an introduction from covering a failure or a result.
    if (!isPlaying())
        return;
    WalkThroughHint& message = pauseForMessage();
    message.isInfoHint = true;
    message.ManageTouch();
    message.ShowSingleHint({std::string(text), spot});
}

void FoodTruck::showAutoServeHint(std::string_view text) {
    if (!isPlaying())
        return;
    const Vec2 spot = topPanel_->getBoosterPosition(BoosterId::AutoServe) - Vec2{0, 20};
    announce({.text = std::string(text), .spot = spot, .spotScale = {0.7, 0.7}, .iconStart = spot});
    // The bubble exists only once `announce` has shown the message, so it can be lowered only
    // afterwards.
    Node* bubble = guide_.message()->bubble();
    bubble->setPosition(bubble->position() - Vec2{0, 80});
}

void FoodTruck::showRuleHint() {
    for (Goal goal : levelGoals()) {
        // The key holds the goal's number, for example `isHintDoneForTarget_7`. Renumbering `Goal`
        // would attach stored marks to other rules.
        const std::string seen = format("isHintDoneForTarget_%d", static_cast<int>(goal));
        if (!isRule(goal) || store().getBool(seen))
            continue;
        store().setBool(seen, true);
        store().flush();
        const Vec2 spot = topPanel_->getRulePosition();
        // Returning here shows one reminder per start; a second unseen rule keeps its mark unset
        // and waits for a later level that has it.
        return announce({.text = reminderOf(goal),
                         .spot = spot,
                         .spotScale = {0.6, 0.6},
                         .goal = goal,
                         .iconStart = spot,
                         .caption = true});
    }
}

void FoodTruck::showStorageHint() {
    const int storage = runningOrFirstRestaurant().storage();
    // Shown only in the very level that unlocks the storage, and never on top of a walk-through.
    if (!rules().announcesStorage || isHintAvailable || !owns(storage) ||
        isStorageHintSeen(RunningCountry, RunningTruck) ||
        getItemUnlockLevel(RunningCountry, RunningTruck, storage, 1) != WhichLevel)
        return;
    WalkThroughHint& message = pauseForMessage();
    message.isStorageHint = true;
    const Vec2 plate = kitchen_->station(kFirstStoragePlate).worldBox().centre();
    message.ShowSingleHint({.text = "Storage Space Unlocked", .spot = plate + Vec2{0, 20}, .spotScale = {0.3, 0.3}});
}

} // namespace quillan

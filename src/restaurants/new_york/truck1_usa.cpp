/*
 * Layers lessons on top of an ordinary food-truck level by overriding its hooks. startPlay picks
 * the combo, dustbin or booster lesson, and mayCustomerEnter later starts the combo steps or a
 * one-message lesson. While a lesson runs, flags such as isComboHint and isDustbinHint route taps,
 * served dishes and thrown food to it, and guide_ holds its steps or message. A lesson that stops
 * the customers has to reach endStepLesson, PatienceHintOver or endComboLesson, because those
 * start them again.
 */
#include "restaurants/new_york/truck1_usa.h"

#include <algorithm>
#include <utility>

#include "core/demo_class.h"
#include "core/shell_state.h"
#include "engine/store.h"
#include "play/chef.h"
#include "play/customer_flow.h"
#include "play/tutorial_state.h"
#include "records/running.h"
#include "restaurants/new_york/description.h"
#include "restaurants/new_york/idle_hand.h"

namespace quillan {

using namespace new_york;

namespace {

// The dustbin and target levels are tested for equality, so those lessons belong to one level
// each. The other three are lower bounds: a player on level 13 who has not finished the combo
// lesson still gets it there.
constexpr int kDustbinLessonLevel = 4;
constexpr int kTargetLessonLevel = 5;
constexpr int kFirstCandyLessonLevel = 7;
constexpr int kFirstComboLessonLevel = 11;
constexpr int kFirstLargeHandLevel = 26;

// These keys are saved with the player's progress, so renaming one would bring its lesson back for
// players who have already had it.
constexpr const char* kDustbinLessonKey = "isDustbinHintComplete";
constexpr const char* kCandyLessonKey = "isCandyHintComplete";

void markDone(const char* key) {
    store().setBool(key, true);
    store().flush();
}

/// Only the booster's button ends this lesson, and an empty one takes no taps.
bool isCandyLessonDue() {
    return WhichLevel >= kFirstCandyLessonLevel && !store().getBool(kCandyLessonKey) &&
           getBoosterSelectedFromStartUp(BoosterId::PatienceBomb) && getBooster(BoosterId::PatienceBomb) > 0;
}

} // namespace

Truck1_USA::Truck1_USA()
    : FoodTruck(kDescription), idleHand_(kitchen().add<IdleHand>({}, kitchen(), *getCustomerLayer())),
      tutorial_(add<Node>({})) {}

void Truck1_USA::update(float seconds) {
    if (BannerAdDisplay)
        demoClass::Hide_Banner();
    FoodTruck::update(seconds);
}

// Which lesson runs

void Truck1_USA::startPlay() {
    // The order sets the priority. The combo and dustbin lessons return without the base start,
    // while the booster lesson only raises its flag and falls through to it. On level 11 with the
    // combo lesson still open, the booster check is not reached.
    if (isHintAvailable)
        return FoodTruck::startPlay();
    if (WhichLevel >= kFirstComboLessonLevel && !isComboHintComplete()) {
        isComboHint = comboPending_ = true;
        return;
    }
    if (WhichLevel == kDustbinLessonLevel && !store().getBool(kDustbinLessonKey))
        return startDustbinLesson();
    if (isCandyLessonDue()) {
        // Saved before the lesson is played, so leaving the level halfway does not bring it back.
        markDone(kCandyLessonKey);
        isCandyHint = true;
    }
    FoodTruck::startPlay();
}

bool Truck1_USA::mayCustomerEnter() {
    if (isHintAvailable)
        return FoodTruck::mayCustomerEnter();
    // Customers come in until isComboHintStart is set. The call that finds it set prepares the
    // lesson and keeps its own customer out.
    if (isComboHintStart)
        startComboLesson();
    if (isComboHint)
        return !isComboHintStart;
    // startMessageLesson has to run first, as it may set isPatienceHint. With no lesson due, or
    // with the patience lesson, the customer enters; the target and larger-hand messages keep the
    // customer out.
    if (!isCandyHint)
        return !startMessageLesson() || isPatienceHint;
    // The flow stops but this customer is still let in, because the first step needs someone to
    // point at.
    stopCustomers();
    guide_.beginSteps({kServeStep, kBoosterButton}, false);
    return true;
}

Vec2 Truck1_USA::getHintPosition(int step) {
    if (step == kBoosterButton)
        return getTopPanel()->getBoosterPosition(BoosterId::PatienceBomb);
    // After the last combo dish the counter equals the recipe's size, so the bound keeps the index
    // valid. Customers still walking in are skipped, and if nobody waiting ordered the dish the
    // base position is used.
    if (step == kServeStep && isComboCustomerCounter_ < isComboHintRecipe.size()) {
        for (const Character* customer : getCustomerLayer()->customers()) {
            const Order& order = customer->getActivityList();
            if (!customer->isEntering() &&
                std::count(order.begin(), order.end(), isComboHintRecipe[isComboCustomerCounter_]))
                return spotOf(*customer);
        }
    }
    return FoodTruck::getHintPosition(step);
}

std::string Truck1_USA::getHintText(int step) {
    if (isCandyHint && step == kServeStep)
        return "The Customer Has Low Patience.";
    if (isDustbinHint && step == kGrillSlot)
        return "Tap On Burn Ham";
    return FoodTruck::getHintText(step);
}

// Taps

bool Truck1_USA::onTouchesBegan(const Touch& touch) {
    // Postponed before the combo check, so even a tap the kitchen ignores puts off the pointing
    // hand.
    idleHand_->postpone();
    return !comboPending_ && FoodTruck::onTouchesBegan(touch);
}

void Truck1_USA::onStationTapped(Station& station) {
    idleHand_->onTapped(station);
    if (isDustbinHint && station.getIdentity() == kGrillSlot && guide_.isAt(kGrillSlot))
        showWalkThroughStep();
    if (isHintAvailable && station.getIdentity() == kPotato) {
        // Taps return after a second only if the level is still being played; otherwise touch
        // stays off.
        setTouchEnabled(false);
        after(1, [this] { setTouchEnabled(isPlaying()); });
    }
}

void Truck1_USA::onWrongMove() {
    idleHand_->countWrongMove();
}

// The dustbin and the patience booster

void Truck1_USA::startDustbinLesson() {
    isDustbinHint = true;
    stopCustomers();
    // This route skips the base startPlay, so the kitchen's automatic processes are started here.
    kitchen().InitialAutoStartProcess();
    Station& slot = kitchen().station(kGrillSlot);
    // The patty is spoiled as soon as it is cooked, which gives the lesson its burnt food without
    // waiting for it to burn.
    slot.cook({.dish = kPatty, .showsBar = false}, [&slot] { slot.spoil(); });
    guide_.beginSteps({kGrillSlot, kDustbin}, false);
    showWalkThroughStep();
}

void Truck1_USA::onThrownAway() {
    FoodTruck::onThrownAway();
    // Clearing the flag while reading it makes the ending run once; later throws get only the base
    // handling.
    if (!std::exchange(isDustbinHint, false))
        return;
    markDone(kDustbinLessonKey);
    endStepLesson();
}

void Truck1_USA::useBooster(BoosterId booster) {
    FoodTruck::useBooster(booster);
    // The steps are checked before the exchange, so a booster used before they begin leaves
    // isCandyHint set.
    if (booster == BoosterId::PatienceBomb && guide_.steps() && std::exchange(isCandyHint, false))
        endStepLesson();
}

void Truck1_USA::endStepLesson() {
    guide_.endSteps();
    restoreBurning();
    startCustomers();
    isCustReadyGL = true;
    getTopPanel()->ActivateTopPanel();
}

// Lessons of one message

bool Truck1_USA::startMessageLesson() {
    if (isPatienceLessonDue()) {
        showLessonMessage(isPatienceHint, "Customers will leave if their patience runs out!", 1.5f,
                          [this] { return getHintPosition(kServeStep); });
        // Runs on tutorial_, so closing the message within the first second cancels it. Otherwise
        // patience would freeze after the lesson had ended.
        tutorial_->after(1, [this] {
            for (Character* customer : getCustomerLayer()->customers())
                customer->stopCustomerProgress();
        });
    } else if (WhichLevel == kTargetLessonLevel && !isLessonSeen(Lesson::Target)) {
        showLessonMessage(isTargetHint, "Achieve your goal by collecting maximum number of coins.", 1,
                          [this] { return getTopPanel()->getTargetPosition(); });
    } else if (WhichLevel >= kFirstLargeHandLevel && !isLessonSeen(Lesson::ChefHand)) {
        showLessonMessage(isChefHandHint, "From Now Chef Can Hold 4 Items In Hand", 1.3f, [this] {
            return kitchen().chef().worldPosition() + Vec2{0, 250};
        });
    } else {
        return false;
    }
    return true;
}

void Truck1_USA::showLessonMessage(bool& running, const char* text, float spotScale, std::function<Vec2()> spot) {
    running = true;
    stopCustomers();
    getTopPanel()->PauseAllActivity();
    guide_.newMessage();
    // The spot is worked out when the half second is over, not when the lesson starts, so it
    // follows a customer who has moved meanwhile.
    tutorial_->after(0.5f, [=, this] { guide_.message()->ShowSingleHint({text, spot(), {spotScale, spotScale}}); });
}

void Truck1_USA::PatienceHintOver() {
    // Pending timers go first, so that none can show the message or freeze patience after the
    // lines below have undone both.
    tutorial_->stopActions();
    getTopPanel()->ResumeAllActivity();
    guide_.removeMessage();
    startCustomers();
    for (Character* customer : getCustomerLayer()->customers())
        if (customer->isBubbleUp())
            customer->startProgress();
}

// Combos

void Truck1_USA::announceAtTarget(const char* text, Vec2 offset) {
    const Vec2 target = getTopPanel()->getTargetPosition();
    announce({.text = text, .spot = target + offset, .spotScale = {0.6, 0.6}, .iconStart = target, .caption = true});
}

void Truck1_USA::startComboLesson() {
    stopCustomers();
    for (int dish : isComboHintRecipe)
        prepareComboDish(dish);
    after(0.1f, [this] { announceAtTarget("Let's Learn How To Collect Combos!", {50, -30}); });
}

void Truck1_USA::removeWalkThrough() {
    FoodTruck::removeWalkThrough();
    // This can run for other closings too. Clearing comboPending_ below lets the steps begin once,
    // and an open message means the caption is not yet finished.
    if (!isComboHintStart || !comboPending_ || guide_.message())
        return;

    // The caption has closed. The cooking is done already, so the steps begin after the sources.
    std::vector<int> steps;
    for (int dish : isComboHintRecipe)
        for (int step : guide_.getHintActivitySteps(dish))
            if (kitchen().station(step).duty().role != Role::Source)
                steps.push_back(step);
    // A quick tap as the level opened may have filled the hand, and the steps allow no way to empty it.
    kitchen().dropEverything();
    guide_.beginSteps(std::move(steps), true);
    isNoBurning = true;
    comboPending_ = false;
    showWalkThroughStep();
}

// Carries the last source's dish forward to the slots after it, so a dish's steps must list the
// source before its slot. A slot with a ready item is left alone.
void Truck1_USA::prepareComboDish(int dish) {
    int food = dish;
    for (int step : guide_.getHintActivitySteps(dish)) {
        Station& station = kitchen().station(step);
        if (station.duty().role == Role::Source)
            food = station.duty().dish;
        else if (station.duty().role == Role::Slot && !station.getIsItemReady())
            station.cook({.dish = food, .showsBar = false});
    }
}

void Truck1_USA::onDishServed(bool orderComplete) {
    FoodTruck::onDishServed(orderComplete);
    if (!isComboHint || !guide_.steps())
        return;
    // With a recipe of three dishes, the third serving brings the counter to 3 and ends the
    // lesson; the first two prepare the dish at index 1 and then 2.
    if (++isComboCustomerCounter_ == isComboHintRecipe.size())
        return endComboLesson(orderComplete);
    // Two of the dishes may come from one slot.
    prepareComboDish(isComboHintRecipe[isComboCustomerCounter_]);
    showWalkThroughStep();
}

void Truck1_USA::onCustomerDone() {
    if (!isComboHint)
        FoodTruck::onCustomerDone();
}

void Truck1_USA::endComboLesson(bool orderComplete) {
    isComboHint = isComboHintStart = false;
    guide_.endSteps();
    restoreBurning();
    // The inner delays count from this one. If the last order is complete, customers and panel
    // both return 3 seconds after the serving; if not, customers return after 1 second and the
    // panel after 4.
    after(1, [this, orderComplete] {
        setComboHintComplete();
        isCustReadyGL = true;
        after(orderComplete ? 2 : 0, [this] {
            kitchen().InitialAutoStartProcess();
            startCustomers();
        });
        after(orderComplete ? 2 : 3, [this] { getTopPanel()->ActivateTopPanel(); });
        announceAtTarget("Congratulations! You Got A Combo!", orderComplete ? Vec2{50, -30} : Vec2{});
    });
}

} // namespace quillan

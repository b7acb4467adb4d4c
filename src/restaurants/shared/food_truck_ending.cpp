/*
 * Decides when a level is over, judges it, and handles failure and the second chance. A repeating
 * check leads to `levelDone`, which wins or fails by the goals; a lost customer, burnt food or the
 * dustbin can fail the level at once. Causes of failure pass through `beginFailure`, which lets in
 * only the first, and then `LevelFailed`. `phase_` guards the whole path: it goes from Playing to
 * Failing, back to Playing through `resumeAfterBooster`, or on to Over, after which nothing here
 * reopens the level.
 */
#include "restaurants/shared/food_truck.h"

#include <algorithm>
#include <utility>

#include "catalogue/recipes.h"
#include "engine/actions.h"
#include "hud/level_complete_screen.h"
#include "hud/second_chance.h"
#include "play/chef.h"
#include "play/customer_flow.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr std::string_view kLevelEndSchedule = "checkLevelDone";
constexpr Vec2 kLostCustomerSpot{20, -30};
constexpr int kDustbinPenalty = 5;
constexpr float kVictorySeconds = 3;
constexpr float kDefeatSeconds = 2;
constexpr float kLevelDoneIntervalAfterResume = 0.5f;
constexpr int kExtraCustomersAtFirstLevel = 2;
constexpr int kMostExtraCustomers = 8;
constexpr int kExtraSecondsWithoutOrders = 60;

/// Half as much again as the next orders take to cook.
int secondsForNextOrders(int count) {
    int seconds = 0;
    for (int ordinal = CustCountGL; ordinal < std::min(CustCountGL + count, kMaxOrdinals); ++ordinal)
        for (int dish : CustActivity[ordinal])
            seconds =
                static_cast<int>(seconds + getActivityPatience(RunningCountry, RunningTruck, dish, true, false) * 1.5);
    return seconds < 1 ? kExtraSecondsWithoutOrders : seconds;
}

} // namespace

void FoodTruck::haltForPopup() {
    topPanel_->PauseAllActivity();
    // Sounds that were only paused would come back with the next pause popup's Resume.
    audio().stopAllEffects();
    // A hint, or a second chance that is still closing, would stand frozen over the popup.
    guide_.removeMessage();
    guide_.endSteps();
    if (Node* offer = childByTag(LevelEndPopupTag))
        offer->remove();
}

// The regular end

void FoodTruck::watchForLevelEnd(float interval) {
    schedule(kLevelEndSchedule, interval, [this] { checkLevelDone(); });
}

void FoodTruck::checkLevelDone() {
    // Skipping a check loses nothing, since the schedule asks again; rewards still in flight thus
    // land before the goals are judged.
    if (!isPlaying() || topPanel_->hasRewardsInFlight())
        return;
    const bool nobody = !service_->isAnybodyWaiting();
    if (!isTimedLevel()) {
        if (nobody && topPanel_->checkIsAllCustomerEntered())
            levelDone();
        return;
    }

    // A timed level ends here in three ways: the shop has closed, no orders are left, or nobody is
    // waiting and the third star is reached. When orders run out with the third star reached, the
    // shop is closed first and `levelDone` follows in the same call.
    const bool noMoreOrders = nobody && topPanel_->NoMoreCustomerAvailable();
    if (isShopOpenOrCloseGL && noMoreOrders && topPanel_->isThirdStarReached())
        TimerOverCallback();
    if (!isShopOpenOrCloseGL || noMoreOrders || (nobody && topPanel_->isThirdStarReached()))
        levelDone();
}

void FoodTruck::TimerOverCallback() {
    setTouchEnabled(false);
    // Closed before the customers are sent off, because `loseCustomer` fails a level only while
    // the shop is open.
    isShopOpenOrCloseGL = false;
    service_->sendEverybodyAway();
    if (rules().stopsBarsOnTimeOver)
        kitchen_->stopAllProgress();
}

void FoodTruck::levelDone() {
    // Stops the repeating check, so a level is judged once; `resumeAfterBooster` schedules it
    // again for a second chance.
    unschedule(kLevelEndSchedule);
    isNoBurning = true;
    topPanel_->stopTimer();
    const std::optional<Goal> missed = missedGoal();
    if (!missed)
        win();
    else if (beginFailure())
        LevelFailed(*missed);
}

std::optional<Goal> FoodTruck::missedGoal() const {
    // Goals without an entry here, such as the rules, are never missed at this point. A customer
    // target of 0 cannot be missed either, which is how `judgesCustomerGoal` switches that goal
    // off.
    const std::pair<Goal, int> targets[] = {{Goal::Coins, LevelGoalCoin},
                                            {Goal::Likes, LevelGoalLike},
                                            {Goal::Dishes, LevelGoalDish},
                                            {Goal::Combo, LevelGoalComboCoin},
                                            {Goal::Customers, rules().judgesCustomerGoal ? LevelGoalCustomer : 0}};
    const std::vector<Goal> goals = levelGoals();
    const auto achieved = topPanel_->getGoalAchievedValue();
    // Goals and achieved values are matched by slot, so there must be at least as many goals. With
    // coins in slot 0, 280 achieved against a target of 300 returns Coins, whatever the later
    // slots hold.
    for (std::size_t slot = 0; slot < achieved.size(); ++slot)
        for (const auto& [goal, target] : targets)
            if (goals[slot] == goal && achieved[slot] < target)
                return goal;
    return std::nullopt;
}

void FoodTruck::win() {
    // Set before the victory delay, so that nothing can begin a failure while the chef celebrates.
    phase_ = Phase::Over;
    setTouchEnabled(false);
    stopCustomers();
    kitchen_->chef().stopActions();
    kitchen_->dropEverything();
    kitchen_->chef().Animation_Win();
    if (rules().stopsBarsOnWin)
        kitchen_->stopAllProgress();
    after(kVictorySeconds, [this] {
        haltForPopup();
        showResult(std::nullopt);
    });
}

void FoodTruck::showResult(std::optional<Goal> failure) {
    // The result screen's wallet takes the panel's place.
    topPanel_->hide();
    showLevelResult(this, topPanel_->results(), failure);
}

// What fails a level at once

void FoodTruck::loseCustomer(Character& customer) {
    removeUnsatisfiedCustomerGL(customer);
    topPanel_->countLostCustomer();
    const bool inspector = customer.is(CustomerType::Inspector);
    if (!isShopOpenOrCloseGL || !(inspector || hasGoal(Goal::NoLostCustomer)))
        return;

    // If a failure is already under way this is skipped, yet the message below may still appear.
    // Closing the shop after an ordinary loss makes further losses count without failing again.
    if (beginFailure()) {
        isShopOpenOrCloseGL = inspector;
        LevelFailed(inspector ? Goal::Inspector : Goal::NoLostCustomer);
    }
    // A second failure goes straight to the result inside `LevelFailed`, so no message may follow
    // it.
    if (phase_ == Phase::Over)
        return;
    const Vec2 spot = customer.position() + kLostCustomerSpot;
    if (inspector)
        announce({"Sorry! You Forget To Serve The Inspector.", spot});
    else if (rules().mournsLostCustomer)
        announce({.text = "Sorry! You Lose The Customer.",
                  .spot = spot,
                  .goal = Goal::NoLostCustomer,
                  .iconStart = topPanel_->getRulePosition()});
}

void FoodTruck::onFoodBurnt(Station& slot) {
    if (!isNoBurning)
        breakRule(Goal::NoBurntFood, "Sorry! You Burned The Food.", slot.worldPosition());
}

void FoodTruck::onThrownAway() {
    // The coins are taken whether or not the level forbids the dustbin.
    if (WhichLevel >= rules().penaltyFromLevel)
        topPanel_->DecCoin(kDustbinPenalty);
    breakRule(Goal::NoDustbin, "Sorry! You Used The Dustbin.",
              kitchen_->station(kDustbin).worldPosition() + Vec2{0, rules().dustbinHintLift});
}

void FoodTruck::breakRule(Goal rule, const char* message, Vec2 spot) {
    // `beginFailure` changes the phase and must be asked last, only when the level really has this
    // rule.
    if (!hasGoal(rule) || !beginFailure())
        return;
    // The message pauses this very sequence until it has closed itself.
    const SingleHint hint{.text = message, .spot = spot, .goal = rule, .iconStart = topPanel_->getRulePosition()};
    run(act::sequence({act::delay(0.1f), act::call([this, hint] { announce(hint); }), act::delay(0.2f),
                       act::call([this, rule] { LevelFailed(rule); })}));
}

// Failure and the second chance

bool FoodTruck::beginFailure() {
    // Returns true to one cause at a time. Whoever gets true has to go on to `LevelFailed`, or the
    // level stays in Failing with touch switched off.
    if (!isPlaying())
        return false;
    phase_ = Phase::Failing;
    setTouchEnabled(false);
    return true;
}

void FoodTruck::LevelFailed(Goal reason) {
    failReason_ = reason;
    audio().stopAllEffects();
    // Reads the old value and sets the flag in one step: the first failure finds false and is
    // offered a second chance, a later one goes directly to the result.
    if (std::exchange(isFailedOnce_, true)) {
        haltForPopup();
        return AdvicePopupCallback();
    }

    kitchen_->dropEverything();
    kitchen_->chef().Animation_Loose();
    after(kDefeatSeconds, [this] {
        haltForPopup();
        offerSecondChance(this, failReason_);
    });
}

void FoodTruck::AdvicePopupCallback() {
    // Shows the result once at most, since a repeated call finds the phase already Over.
    if (std::exchange(phase_, Phase::Over) == Phase::Over)
        return;
    kitchen_->dropEverything();
    showResult(failReason_);
}

void FoodTruck::ResumeTruckAfterFailed(Goal reason) {
    if (rules().hearsTapsDuringGift)
        setTouchEnabled(true);
    // `levelDone` may have switched burning off, so it is put back before play goes on.
    restoreBurning();
    if (reason != Goal::NoBurntFood)
        return resumeAfterBooster();
    // After burnt food, burning stays off and play does not resume here; it waits for a separate
    // call to `resumeAfterBooster`.
    isNoBurning = true;
    topPanel_->BoosterGiftAction();
}

void FoodTruck::resumeAfterBooster() {
    if (phase_ != Phase::Failing)
        return;
    phase_ = Phase::Playing;
    setTouchEnabled(true);
    topPanel_->ResumeAllActivity();
    if (isNoBurning && rules().unburnOnSecondChance)
        kitchen_->CheckBurnableItems();
    kitchen_->chef().Animation_Idle();
    // Has to come before the level-end check is scheduled: it clears the mark that all customers
    // have entered, which could otherwise end the level again.
    grantExtraCustomers();
    service_->refillPatience();

    isShopOpenOrCloseGL = true;
    topPanel_->ActivateTopPanel();
    startCustomers();
    watchForLevelEnd(kLevelDoneIntervalAfterResume);
    isCustReadyGL = true;
    callGenerateCust();
}

void FoodTruck::grantExtraCustomers() {
    // A tenth of the customers plus one, rounded down and kept within limits: 25 give 3, while 100
    // give 11, cut to 8. The house minimum must not exceed 8, as `std::clamp` requires.
    const int byLevelSize =
        std::clamp(static_cast<int>(LevelTotalCustomer * 0.1 + 1), rules().minimumExtraCustomers, kMostExtraCustomers);
    const int extra = WhichLevel == 1 ? kExtraCustomersAtFirstLevel : byLevelSize;
    topPanel_->clearAllCustomersEntered();
    topPanel_->IncCustomerTarget(extra);
    LevelTotalCustomer += extra;
    if (isTimedLevel())
        topPanel_->IncTimer(secondsForNextOrders(extra + rules().spareOrdersTimed));
}

} // namespace quillan

/*
 * Keeps the score of a running level and passes each count to the meter that shows it. The first
 * goal drives the goal meter, the second the countdown slot, and a third, if it is a rule, only
 * gets an icon. In a timed level, ActivateTopPanel starts a one-second tick that advances the
 * second slot and tells the restaurant when nothing is left. Pausing and resuming go through the
 * parent, so they reach the whole restaurant and this panel with it.
 */
#include "hud/top_panel.h"

#include "core/ms_sprite.h"
#include "core/navigation.h"
#include "hud/booster_bar.h"
#include "hud/combo_meter.h"
#include "hud/countdown.h"
#include "hud/goal_meter.h"
#include "play/food_truck_layer.h"
#include "play/level_state.h"
#include "records/outfits.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr Vec2 kPanelBackAt{582, 613};
constexpr Vec2 kRuleSlotAt{361, 607};
constexpr int kRuleIndex = 2;
constexpr int kAlarmSeconds = 9;
constexpr std::string_view kTimer = "Timer";

// Likes are measured against the number of customers. Goals not listed here have no total and give
// 0.
int levelTotalOf(Goal goal) {
    switch (goal) {
    case Goal::Coins:
        return LevelTotalCoin;
    case Goal::Likes:
        return LevelTotalCustomer;
    case Goal::Dishes:
        return LevelTotalActivity;
    case Goal::Combo:
        return LevelTotalComboCoin;
    default:
        return 0;
    }
}

} // namespace

// The goals are read first because mainGoal and secondGoal index them during construction; the
// level must have at least two.
PATopPanel::PATopPanel()
    : Screen(TouchPhase::Ended), goals_(levelGoals()), outfitCoinBonus_(getDressUpBenefit(DressUpBenefitCode::Coins)) {
    DailyRewardAfterLevel = true;

    // In practice the display is hidden, not left out, so the meter pointers stay valid for the
    // other methods.
    Layer* goalDisplay = add<Layer>({.hidden = isPractice});
    addSprite(goalDisplay, "NewPATopPanelBG.png", kPanelBackAt);
    goalMeter_ = goalDisplay->add<GoalMeter>({}, mainGoal(), levelTotalOf(mainGoal()));
    comboMeter_ = goalDisplay->add<ComboMeter>({});
    secondSlot_ = goalDisplay->add<Countdown>({}, secondGoal());
    buildRuleSlot();
    boosterBar_ = add<BoosterBar>({.depth = 1});
    buildButtons();

    scheduleOnce("BoosterEntry", 0.2f, [this] { BoosterEntry(); });
    scheduleOnce("CreateAllLable", 0.5f, [this] { CreateAllLable(); });
}

void PATopPanel::buildRuleSlot() {
    // The size is tested first, so a level with two goals never reads a third.
    if (goals_.size() <= kRuleIndex || !isRule(goals_[kRuleIndex]))
        return;
    Sprite* back = addSprite(this, "NewComTargetBG.png", kRuleSlotAt);
    addSprite(back, getGoalIconImageName(goals_[kRuleIndex]), back->centre());
}

// Goals and customers

void PATopPanel::setLevelTarget(int goalTarget, int secondSlotLimit) {
    goalMeter_->setTarget(goalTarget);
    secondSlot_->setLimit(secondSlotLimit);
}

void PATopPanel::setStarTotal(int starTotal) {
    goalMeter_->setStarTotal(starTotal);
}

void PATopPanel::IncCustomerTarget(int customers) {
    secondSlot_->extend(customers);
}

bool PATopPanel::IncreaseGoalCount(Goal goal, int amount, float delay) {
    if (isPractice)
        return false;
    // Customers as the second goal go to the second slot; any other goal counts only if it is the
    // main one.
    if (goal == Goal::Customers && goal == secondGoal()) {
        secondSlot_->advance(amount);
        return true;
    }
    if (goal != mainGoal())
        return false;
    // If coins are not the main goal, the method has already returned false and left earnedCoins_
    // unchanged.
    if (goal == Goal::Coins)
        earnedCoins_ += amount;
    // The progress counts at once; only the icon's bump waits for the delay.
    goalMeter_->advance(amount);
    goalMeter_->bumpAfter(delay);
    return true;
}

void PATopPanel::IncreaseCustomerCount() {
    // With a total of 10, the tenth arrival sets the flag. After clearAllCustomersEntered the next
    // arrival sets it again unless the total has been raised.
    if (++customersEntered_ >= LevelTotalCustomer)
        allCustomersEntered_ = true;
    if (secondGoal() == Goal::Customers)
        secondSlot_->advance(1);
}

bool PATopPanel::isCustomerFinish() const {
    // A level whose second slot counts something else, such as seconds, sets no customer limit
    // here and gives true.
    return secondGoal() != Goal::Customers || secondSlot_->remaining() > 0;
}

// Results

LevelResults PATopPanel::results() const {
    // secondsLeft is whatever remains in the second slot, so on a customer level it holds
    // customers. goalProgress likewise follows the main goal, whatever it counts.
    return {.stars = getEarnStar(),
            .coins = earnedCoins_,
            .tips = earnedTips_,
            .customers = getCustomerServed(),
            .customersLost = customersLost_,
            .dishes = dishesServed_,
            .goalProgress = getTotalLikeServed(),
            .secondsLeft = getRemainningSeconds(),
            .comboCoins = earnedComboCoins_};
}

std::array<int, 2> PATopPanel::getGoalAchievedValue() const {
    return {goalMeter_->progress(), secondSlot_->count()};
}

int PATopPanel::getTotalLikeServed() const {
    return goalMeter_->progress();
}

int PATopPanel::getEarnStar() const {
    return goalMeter_->filledStars();
}

bool PATopPanel::isThirdStarReached() const {
    return goalMeter_->thirdStarReached();
}

int PATopPanel::getRemainningSeconds() const {
    return secondSlot_->remaining();
}

// Time

void PATopPanel::ActivateTopPanel() {
    if (secondGoal() == Goal::Time)
        schedule(kTimer, 1, [this] { Timer(); });
    comboMeter_->startDrain();
}

void PATopPanel::Timer() {
    // Advanced first, so the checks below see the time with this second already spent.
    secondSlot_->advance(1);
    const int left = secondSlot_->remaining();
    if (left == kAlarmSeconds) {
        // Added time can bring the mark round again while the first ticking still loops.
        audio().stopEffect(SoundTickSFX);
        SoundTickSFX = audio().playEffect("timmer.mp3", true);
    }
    if (left <= kAlarmSeconds)
        secondSlot_->alarm();
    if (left > 0)
        return;

    audio().stopEffect(SoundTickSFX);
    // Stopped before the restaurant is told, so that a timer started again from its callback would
    // not be cancelled here.
    stopTimer();
    audio().playEffect("shop open close.mp3");
    if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
        restaurant->TimerOverCallback();
}

void PATopPanel::IncTimer(int seconds) {
    secondSlot_->extend(seconds);
}

void PATopPanel::stopTimer() {
    unschedule(kTimer);
}

void PATopPanel::PauseAllActivity() {
    // Starting at the parent also freezes this panel's own timer and scheduled steps.
    parent()->pauseTree();
}

void PATopPanel::ResumeAllActivity() {
    parent()->resumeTree();
}

// Boosters

Node* PATopPanel::addDimmer() {
    return addSprite(this, "Complete_PopupBg.png", kScreenCentre, -1);
}

void PATopPanel::BoosterEntry() {
    // Without boosters there is no entry to wait for, so the level is not paused.
    if (boosterBar_->isEmpty())
        return;
    PauseAllActivity();
    // The dimmer is added after the pause, so it alone can time the end of it.
    Node* dimmer = addDimmer();
    dimmer->after(boosterBar_->showEntry(), [this, dimmer] {
        ResumeAllActivity();
        dimmer->remove();
    });
}

void PATopPanel::BoosterGiftAction() {
    // The dimmer is created while the callback is being built, so it is up before the gift shows,
    // and the callback owns the task of removing it.
    boosterBar_->showGift([this, dimmer = addDimmer()] {
        dimmer->remove();
        if (FoodTruckLayer* restaurant = FoodTruckLayer::of(*this))
            restaurant->resumeAfterBooster();
    });
}

// Places

Vec2 PATopPanel::getTargetPosition() const {
    return goalMeter_->icon()->worldPosition();
}

Vec2 PATopPanel::getRulePosition() const {
    // Computed from the constant, so it gives a place even when buildRuleSlot has added no icon.
    return toWorld(kRuleSlotAt);
}

Vec2 PATopPanel::getBoosterPosition(BoosterId booster) const {
    const BoosterBar::Button* button = boosterBar_->buttonOf(booster);
    return button ? button->picture->worldPosition() : Vec2{};
}

} // namespace quillan

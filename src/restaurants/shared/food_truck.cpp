/*
 * Sets up a level, opens it and lets customers in. The constructor builds the panel, kitchen and
 * service and brings up the targets; `TargetCallback` then restores sound and touch, and
 * `StartView` opens the shop shortly after. From there two schedules admit customers, while
 * `update` loses those whose patience has run out. Much of the state sits in globals such as
 * `isCustReadyGL`, `isHintAvailable` and `isNoBurning`, which the walk-through and the ending of a
 * level change too.
 */
#include "restaurants/shared/food_truck.h"

#include "catalogue/configuration.h"
#include "catalogue/interior_benefits.h"
#include "catalogue/item_ids.h"
#include "core/navigation.h"
#include "core/sounds.h"
#include "hud/todays_target.h"
#include "play/chef.h"
#include "play/customer_flow.h"
#include "play/level_generator.h"
#include "play/tutorial_state.h"
#include "records/running.h"
#include "upgrades/dining_room.h"

namespace quillan {
namespace {

constexpr int kCustomerDepth = 5;
constexpr int kKitchenDepth = 10;
constexpr int kBoosterCustomers = 2;

constexpr float kMusicDelay = 0.2f;
constexpr float kTargetsDelay = 0.5f;
constexpr float kOpeningDelay = 0.2f;
constexpr float kChefInterval = 0.2f;
constexpr float kEntryAttemptInterval = 0.1f;
/// The clock waits for the walk-through's customer to leave.
constexpr float kClockDelayAfterWalkThrough = 4;

constexpr std::string_view kEntrySchedule = "callGenerateCust";
constexpr std::string_view kReadinessSchedule = "getCustReady";

void generateLevel() {
    isHintAvailable = false;
    SelectedHintActivity = kNoDish;
    clearData();
    Every_Init();
    setupLevel();
}

int targetOf(Goal goal) {
    switch (goal) {
    case Goal::Customers:
        return LevelTotalCustomer;
    case Goal::Coins:
        return LevelGoalCoin;
    case Goal::Likes:
        return LevelGoalLike;
    case Goal::Dishes:
        return LevelGoalDish;
    case Goal::Time:
        return LevelTotalSeconds;
    case Goal::Combo:
        return LevelGoalComboCoin;
    default:
        return 0;
    }
}

} // namespace

FoodTruck::FoodTruck(const Description& description) : guide_(*this, description), description_(description) {
    resetCustomerFlow();
    clearTutorialState();
    isShopOpenOrCloseGL = false;
    if (description.repairRecords)
        description.repairRecords();
    if (!isPractice)
        generateLevel();

    // The music starts at volume 0 while the targets are on their way; `TargetCallback` brings the
    // volumes back.
    audio().setMusicVolume(0);
    if (rules().mutesEffectsAtSetUp)
        audio().setEffectsVolume(0);
    for (const char* sound : description.sounds)
        audio().preloadEffect(sound);
    after(kMusicDelay, [] { audio().playMusic("play area music.mp3", true); });

    // The panel comes first because `setUpGoals` writes to it and the service below is given a
    // reference to it.
    topPanel_ = add<PATopPanel>({.depth = kTopPanelDepth});
    setUpGoals();
    restoreBurning();
    add<DiningRoom>({});
    kitchen_ = add<Kitchen>({.depth = kKitchenDepth}, description, static_cast<KitchenListener&>(*this));
    service_ = add<Service>({.depth = kCustomerDepth}, rules(), *topPanel_, static_cast<ServiceListener&>(*this));

    // Play stands still from here until `TargetCallback`, which resumes the panel and schedules
    // the opening.
    after(kTargetsDelay, [this] {
        topPanel_->PauseAllActivity();
        add<TodaysTarget>({.depth = kTodaysTargetDepth})->EntryEffect();
    });
    scheduleUpdate();
}

void FoodTruck::setUpGoals() {
    if (!isPractice) {
        // Remembers the count before extras, which is also the index of the first extra customer.
        // With 20 regulars, the booster makes both total and goal 22; an interior benefit of 3
        // then makes the total 25 but leaves the goal at 22. Where extra dishes count, the orders
        // at 20 to 24 are added.
        const int regulars = LevelTotalCustomer;
        if (isMoreCustomer)
            LevelGoalCustomer = LevelTotalCustomer += kBoosterCustomers;
        LevelTotalCustomer += getInteriorBenefitValue(RunningCountry, RunningTruck, kExtraCustomers);
        for (int extra = regulars; rules().countsExtraDishes && extra < LevelTotalCustomer; ++extra)
            LevelTotalActivity += static_cast<int>(CustActivity[extra].size());
    }

    // The first two entries are read unchecked, so `levelGoals` must return at least two.
    const std::vector<Goal> goals = levelGoals();
    if (goals[0] == Goal::Likes)
        topPanel_->setStarTotal(LevelTotalCustomer);
    if (goals[0] == Goal::Dishes && rules().countsExtraDishes)
        topPanel_->setStarTotal(LevelTotalActivity);
    topPanel_->setLevelTarget(targetOf(goals[0]), targetOf(goals[1]));
}

void FoodTruck::restoreBurning() {
    // Works the flag out afresh, which undoes the `isNoBurning = true` set by a walk-through, by
    // `levelDone` or by a second chance. With `carefreeLevels` 3, nothing burns in levels 1 to 3.
    isNoBurning = isBoosterNoBurning || WhichLevel <= rules().carefreeLevels;
}

void FoodTruck::TargetCallback() {
    topPanel_->ResumeAllActivity();
    schedule("playChef", kChefInterval, [this] {
        // The chef's queue waits while a level-end popup is up.
        if (!childByTag(LevelEndPopupTag))
            kitchen_->playChef();
    });
    scheduleOnce("StartView", kOpeningDelay, [this] { StartView(); });
    restoreVolumes();
    setTouchEnabled(true);
    showRuleHint();
}

void FoodTruck::StartView() {
    isShopOpenOrCloseGL = true;
    startCustomers();
    isCustReadyGL = true;
    if (!isPractice)
        watchForLevelEnd(rules().levelDoneInterval);
    startPlay();
    showStorageHint();
}

void FoodTruck::startPlay() {
    if (!isHintAvailable)
        topPanel_->ActivateTopPanel();
    kitchen_->InitialAutoStartProcess();
}

void FoodTruck::startCustomers() {
    // This schedule only marks the next customer as due; the faster one below does the admitting.
    // The interval is read once, so a later change to it takes effect only at the next call. In
    // practice a share of 0.5 would halve it.
    schedule(kReadinessSchedule, getCustomerEntryInterval() * (isPractice ? rules().practiceEntryShare : 1),
             [] { isCustReadyGL = true; });
    schedule(kEntrySchedule, kEntryAttemptInterval, [this] { callGenerateCust(); });
}

void FoodTruck::stopCustomers() {
    unschedule(kReadinessSchedule);
    unschedule(kEntrySchedule);
}

void FoodTruck::callGenerateCust() {
    // `mayCustomerEnter` has side effects and must stay first, so that it runs on each attempt
    // even when nobody is due. `StartView` sets the flag before the first attempt, so the
    // walk-through's customer still enters on the very call that stops the schedules.
    if (mayCustomerEnter() && isCustReadyGL)
        createCustomerGL(*this);
}

bool FoodTruck::mayCustomerEnter() {
    // Only the walk-through's own customer comes until it is over.
    if (isHintAvailable) {
        // Both schedules stay off until `endWalkThrough` starts them again and restores burning.
        stopCustomers();
        guide_.beginSteps(guide_.getHintActivitySteps(SelectedHintActivity), true);
        isNoBurning = true;
    }
    return true;
}

void FoodTruck::update(float) {
    if (WhichLevel <= rules().carefreeLevels)
        return;
    for (Character* customer : service_->customers())
        if (customer->isUnsettled() && customer->getCustomerProgress() <= 0)
            loseCustomer(*customer);
}

void FoodTruck::onDishServed(bool) {
    if (isHintAvailable && guide_.steps())
        guide_.steps()->HideHint();
}

void FoodTruck::onCustomerDone() {
    // Outside a walk-through, a nearly empty counter makes the next customer due at once instead
    // of after the full interval.
    if (isHintAvailable)
        endWalkThrough(kClockDelayAfterWalkThrough);
    else if (service_->customers().size() < 2)
        isCustReadyGL = true;
}

void FoodTruck::onCustomerGone() {
    // Practice ends once the last customer has been let in, or, with `practiceWaitsForAll`, once
    // the counter is empty as well.
    if (!isPractice || CustCountGL < LevelTotalCustomer ||
        (rules().practiceWaitsForAll && !service_->customers().empty()))
        return;
    isLevelOpen = true;
    navigation.worldMap.go();
}

void FoodTruck::useBooster(BoosterId booster) {
    // A booster is used up only if it did something, because `decBooster` runs only after the
    // matching call has returned true.
    if ((booster == BoosterId::AutoServe && service_->AutoServeCustomer()) ||
        (booster == BoosterId::PatienceBomb && service_->dropPatienceBomb()))
        decBooster(booster, 1);
}

void FoodTruck::IncChefSpeed() {
    topPanel_->markSpeedBoosterUsed();
    kitchen_->chef().boostSpeed();
}

} // namespace quillan

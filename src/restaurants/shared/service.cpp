/*
 * Serves the customers at the counter and turns finished orders into money. Dishes are handed over
 * one by one, each credited to the customer's own running total; the last one completes the order
 * and leads either to seeOff, which collects at once, or to letSleep, which leaves the total
 * unpaid until wake. Departures are action sequences run on the customer, so stopping his actions
 * cancels the steps still to come. The level hears of progress through the listener, and the panel
 * shows the gains.
 */
#include "restaurants/shared/service.h"

#include <algorithm>

#include "catalogue/interior_benefits.h"
#include "catalogue/item_ids.h"
#include "catalogue/recipes.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "hud/top_panel.h"
#include "play/chef.h"
#include "play/customer_flow.h"
#include "records/achievements.h"
#include "records/running.h"

namespace quillan {

using namespace act;

namespace {

constexpr float kSongSeconds = 5;
constexpr float kNapSeconds = 7;

/// The first good dish in the hand that is on the order, or kNoDish.
int findOrderedDish(const ChefClass& chef, const Order& order) {
    for (const HeldItem& item : chef.hand())
        if (!item.burnt && std::find(order.begin(), order.end(), item.id) != order.end())
            return item.id;
    return kNoDish;
}

} // namespace

Service::Service(const HouseRules& rules, PATopPanel& panel, ServiceListener& listener)
    : rules_(rules), panel_(panel),
      listener_(listener), tipTerms_{getInteriorBenefitValue(RunningCountry, RunningTruck, kTipTime),
                                     getInteriorBenefitValue(RunningCountry, RunningTruck, kTipAmount)} {
    createCharInAdvanceGL(*this);
}

std::vector<Character*> Service::customers() const {
    return activeCustomers(*this);
}

Character* Service::firstTakingTaps(const std::function<bool(const Character&)>& isThere) const {
    for (Character* customer : customers())
        // A sleeper who has turned to leave unpaid is gone for good.
        if (customer->isUnsettled() && customer->isEnableTouch() && !customer->isLeaving() && isThere(*customer))
            return customer;
    return nullptr;
}

Character* Service::customerAt(Vec2 point) const {
    if (point.y <= rules_.customerLine)
        return nullptr;
    return firstTakingTaps(
        [&](const Character& customer) { return customer.covers(point, rules_.customerAnswersAtOrder); });
}

Character* Service::customerWithBodyAt(Vec2 point, float line) const {
    if (point.y <= line)
        return nullptr;
    return firstTakingTaps([point](const Character& customer) { return customer.body()->isHit(point); });
}

Character* Service::customerAtPlace(int place) const {
    // One who is still walking in has shown no order yet, and cannot be served.
    for (Character* customer : customers())
        if (customer->getCharacterPlace() == place && customer->isUnsettled() && !customer->isLeaving() &&
            !customer->isEntering())
            return customer;
    return nullptr;
}

bool Service::isAnybodyWaiting() const {
    const auto isAwaited = [this](const Character* customer) {
        if (!customer->isLeaving() || rules_.leavers == Leavers::Awaited)
            return true;
        // A leaver with dishes still on his order is lost, and under this rule the level does not
        // wait for him; one with none left still counts.
        return rules_.leavers == Leavers::AwaitedUnlessLost && customer->getRemainingActCount() == 0;
    };
    const std::vector<Character*> inPlay = customers();
    return std::any_of(inPlay.begin(), inPlay.end(), isAwaited);
}

bool Service::serve(Character& customer, ChefClass& chef) {
    bool servedAny = false;
    // The order is read afresh on each pass, because a served dish is struck off it. With A, B and
    // C in the hand and A and C on the order, two passes serve him and B stays with the chef.
    for (int dish; (dish = findOrderedDish(chef, customer.getActivityList())) != kNoDish; servedAny = true) {
        chef.removeItemFromChefHand(dish, true);
        credit(customer, dish, rules_.minimumTip);
        customer.DeleteActivity(dish);
        const bool complete = customer.getRemainingActCount() == 0;
        listener_.onDishServed(complete);
        if (complete) {
            completeOrder(customer);
            customer.is(CustomerType::Sleep) ? letSleep(customer) : seeOff(customer);
            return true;
        }
    }
    if (servedAny)
        audio().playEffect("food give tap.mp3");
    return servedAny;
}

// Adds one dish's payment to the customer's earnings. The share of the price depends on his
// patience at this moment, so dishes of one order that are served at different times can pay
// differently.
void Service::credit(Character& customer, int dish, int minimumTip, int assuredTip) {
    if (!isPractice)
        addAchievementPrepareDish();
    panel_.DishCollect(customer.getPopupPosition());
    panel_.addCombo(customer.getPopupPosition());

    // A copy takes the floors of this call, so they do not carry over into the shared terms of the
    // decoration.
    TipTerms terms = tipTerms_;
    terms.minimumTip = minimumTip;
    terms.assuredTip = assuredTip;
    const Payment payment = paymentFor(getActivityCoin(RunningCountry, RunningTruck, dish, false),
                                       customer.getCustomerProgress(), customer.is(CustomerType::VIP), terms);
    customer.IncEarnTips(payment.tips);
    customer.IncEarnCoin(payment.coins);
}

void Service::completeOrder(Character& customer) {
    if (!isPractice)
        addAchievementServeCustomer();
    customer.stopCustomerProgress();
    if (customer.isLiked())
        panel_.IncreaseGoalCount(Goal::Likes, 1);
    customer.AddLikeToTarget(panel_.getTargetPosition());
}

void Service::collectPayment(Character& customer) {
    customer.settle();
    panel_.CoinCollect(customer.getPopupPosition(), customer.getEarnCoin(), customer.getEarnTips());
}

void Service::seeOff(Character& customer) {
    const bool sings = customer.is(CustomerType::Singer);
    collectPayment(customer);
    if (customer.is(CustomerType::Red))
        ReleaseAllCharByRedCharGL(*this);
    if (sings)
        singToOtherCustomers(customer);
    else
        customer.HappyAnimation();
    customer.hideThinkingPopup();

    // The listener hears this once for a customer seen off: here, or in turnToGo when he leaves
    // the counter, as the house rule says.
    if (rules_.movesOnAtLastDish)
        listener_.onCustomerDone();
    const auto turnToGo = [this, &customer] {
        customer.leaveCounter();
        if (!rules_.movesOnAtLastDish)
            listener_.onCustomerDone();
    };
    // A singer stays 1 + 5 = 6 seconds, anyone else 1. The sequence ends with onCustomerGone, so
    // cutting it short leaves that call out.
    customer.run(sequence({delay(1 + (sings ? kSongSeconds : 0)), call(turnToGo), Character::stepBack(),
                           customer.walkAway(1300), call([this] { listener_.onCustomerGone(); })}));
}

// Lets him take taps again, so that customerAt can find him during the nap. Unless wake comes
// within 7 seconds, he walks off with his earnings uncollected.
void Service::letSleep(Character& sleeper) {
    sleeper.HappyAnimation();
    sleeper.hideThinkingPopup();
    sleeper.setTouchEnable(true);
    sleeper.setProgressFull(false);
    sleeper.run(sequence({delay(kNapSeconds), call([&sleeper] { sleeper.leaveCounter(); }), Character::stepBack(),
                          sleeper.walkAway(1300)}));
}

void Service::wake(Character& sleeper) {
    // Cancels the rest of the nap, whose leaveCounter and walk would otherwise run on top of those
    // queued below.
    sleeper.stopActions();
    sleeper.WalkAnimation();
    collectPayment(sleeper);
    sleeper.run(sequence({delay(rules_.sleeperLingers),
                          call([&sleeper] { sleeper.leaveCounter(Character::kWokenDepth); }), sleeper.walkAway(1400)}));
}

void Service::sendEverybodyAway() {
    for (Character* customer : customers()) {
        // Whoever has actions running is settled without payment and sent walking, a napping
        // sleeper included.
        if (customer->hasActions()) {
            customer->stopActions();
            customer->settle();
            customer->leaveCounter();
            customer->run(customer->walkAway(1500, 3));
            continue;
        }
        // One at rest may have had part of his order: if one of two dishes was served, he pays for
        // that one before he is removed.
        if (customer->isUnsettled() && customer->getEarnCoin() > 0)
            collectPayment(*customer);
        removeUnsatisfiedCustomerGL(*customer);
    }
}

void Service::refillPatience() {
    for (Character* customer : customers())
        if (customer->isBubbleUp())
            customer->setProgressFull(true);
}

} // namespace quillan

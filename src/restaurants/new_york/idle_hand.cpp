/*
 * Moves a pointing hand to the customer or station that would help a player who has stalled in the
 * first levels. A timer, restarted by postpone or cut short by repeated wrong moves, runs
 * checkIdleHint. That looks first for a customer who can be served at once, then for a use for
 * what the chef holds, and last for what to cook for the customer with the least progress.
 * Whatever is pointed at leaves its step in targetStep_, by which onTapped knows when to hide the
 * hand.
 */
#include "restaurants/new_york/idle_hand.h"

#include <algorithm>

#include "engine/actions.h"
#include "play/character.h"
#include "play/chef.h"
#include "play/tutorial_state.h"
#include "records/running.h"
#include "restaurants/new_york/description.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/shared/service.h"

namespace quillan::new_york {
namespace {

constexpr int kLastGuidedLevel = 3;
constexpr float kIdleDelay = 10;
constexpr int kWrongMovesBeforeHelp = 5;

// These tests are free functions because find takes a plain function pointer.
bool isFree(const Station& slot) {
    return slot.isFree();
}

bool isBurnt(const Station& slot) {
    return slot.getIsBurned();
}

bool holdsGoodFood(const Station& slot) {
    return slot.getIsItemReady() && !slot.getIsBurned();
}

// Looser than holdsGoodFood, as food still cooking counts too: the player can fetch a bun before
// the patty is done.
bool promisesGoodFood(const Station& slot) {
    return !slot.isFree() && !slot.getIsBurned();
}

} // namespace

IdleHand::IdleHand(Kitchen& kitchen, const Service& service)
    : Sprite("IdleHintHand.png"), kitchen_(kitchen), service_(service) {
    setDepth(100000);
    setAnchor({0, 0});
    setScale(0.3f);
    HideIdleHint();
    postpone();
}

void IdleHand::postpone() {
    checkIn(kIdleDelay);
}

void IdleHand::checkIn(float seconds) {
    scheduleOnce("checkIdleHint", seconds, [this] { checkIdleHint(); });
}

void IdleHand::countWrongMove() {
    // Help comes at once on the 5th, 10th and 15th wrong move and so on; the count is not reset in
    // between.
    if (++wrongMoves_ % kWrongMovesBeforeHelp == 0)
        checkIn(0);
}

void IdleHand::onTapped(const Station& station) {
    if (station.step() == targetStep_)
        HideIdleHint();
}

void IdleHand::checkIdleHint() {
    if (WhichLevel > kLastGuidedLevel || isHintAvailable || isDustbinHint || isComboHint)
        return;
    // Clears the previous advice first, so the hand stays hidden if nothing below finds a target.
    HideIdleHint();

    const ChefClass& chef = kitchen_.chef();
    const Character* neediest = nullptr;
    for (const Character* customer : service_.customers()) {
        const Order& order = customer->getActivityList();
        if (customer->hasActions() || customer->is(CustomerType::White) || order.empty())
            continue;
        // One held dish out of an order is enough, and the first such customer wins, whoever is
        // neediest.
        if (std::any_of(order.begin(), order.end(), [&chef](int dish) { return chef.holds(dish); })) {
            targetStep_ = kServeStep;
            return ShowIdleHint(customer->position());
        }
        // The strict comparison keeps the earlier customer on a tie.
        if (!neediest || customer->getCustomerProgress() < neediest->getCustomerProgress())
            neediest = customer;
    }

    if (!chef.hand().empty())
        adviseFullHand();
    else if (neediest)
        adviseCooking(neediest->getActivityList().front());
}

// Works from the first dish of the order alone. Where food is merely on its way, it checks again
// shortly instead of pointing; a dish without a case gets no advice.
void IdleHand::adviseCooking(int dish) {
    switch (dish) {
    case kBananaSplit:
    case kChowder:
        if (!pointAt(find(dish == kChowder ? kSoupBowl : kGlass, 3, holdsGoodFood)))
            checkIn(6.1f);
        break;
    case kBurger:
    case kCheeseBurger:
        // The order matters: a patty cooking or done calls for a bun, only then is a free slot
        // worth filling, and a burnt slot is pointed at when neither exists.
        if (find(kGrillSlot, 4, promisesGoodFood))
            pointAt(kBun, 0.5f);
        else if (find(kGrillSlot, 4, isFree))
            pointAt(kRawPatties);
        else
            pointAt(find(kGrillSlot, 4, isBurnt));
        break;
    case kCheesecakeSlice:
        pointAt(kCheesecake, 0.5f);
        break;
    case kBiscuits:
        if (pointAt(find(kOvenPlate, 3,
                         [](const Station& plate) { return holdsGoodFood(plate) && plate.getReceipe() == kBiscuits; })))
            break;
        // With every plate taken, baked food has nowhere to go, so a plate is pointed at before
        // more dough is suggested.
        if (!find(kOvenPlate, 3, isFree))
            pointAt(kOvenPlate);
        else if (find(kOvenDoor, 3, isFree))
            pointAt(kDough);
        else
            checkIn(0.61f);
        break;
    case kFries:
    case kMayoFries:
        if (!pointAt(find(kBasket, 2, holdsGoodFood)))
            find(kBasket, 2, isFree) ? pointAt(kPotato, 0.5f) : pointAt(kBasket);
        break;
    }
}

void IdleHand::adviseFullHand() {
    for (const HeldItem& item : kitchen_.chef().hand()) {
        // pointAt shows the hand as it is tested, so the first condition that succeeds is also the
        // advice given. A free storage plate is the last resort for each item, and the dustbin
        // follows only when no item found any use.
        if ((item.id == kBurger && isOrdered(kCheeseBurger) && pointAt(kCheese)) ||
            (item.id == kPlainBun && pointAt(find(kGrillSlot, 4, promisesGoodFood))) ||
            (item.id == kFries && isOrdered(kMayoFries) && pointAt(kMayo)) ||
            pointAt(find(kFirstStoragePlate, kStoragePlateCount, isFree)))
            return;
    }
    pointAt(kDustbin);
}

bool IdleHand::isOrdered(int dish) const {
    for (const Character* customer : service_.customers())
        if (const Order& order = customer->getActivityList(); std::count(order.begin(), order.end(), dish))
            return true;
    return false;
}

Station* IdleHand::find(int first, int count, bool (*fits)(const Station&)) const {
    for (int identity = first; identity < first + count; ++identity)
        if (Station& station = kitchen_.station(identity); station.isOpen() && fits(station))
            return &station;
    return nullptr;
}

bool IdleHand::pointAt(int identity, float lift) {
    return pointAt(&kitchen_.station(identity), lift);
}

// Accepts null so that the result of find can be passed straight in. The lift is a share of the
// station's height: 0.5 on a station 80 high raises the point by 40.
bool IdleHand::pointAt(const Station* station, float lift) {
    if (station) {
        targetStep_ = station->step();
        ShowIdleHint(station->worldPosition() + Vec2{0, lift * station->height()});
    }
    return station != nullptr;
}

void IdleHand::ShowIdleHint(Vec2 point) {
    setPosition(point);
    show();
    run(act::loop({act::moveTo(0.3f, point + Vec2{20, 20}), act::moveTo(0.3f, point)}));
}

void IdleHand::HideIdleHint() {
    // The loop must stop before the hand is parked, or it would carry the hand back to its old
    // target.
    stopActions();
    hide();
    setPosition(kParked);
}

} // namespace quillan::new_york

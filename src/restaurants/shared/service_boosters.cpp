/*
 * Carries out two boosters whose effects fly from a panel button to customers: one completes and
 * collects the orders of those on screen, the other turns the least patient customer white. The
 * flight calls back when it lands, which the bomb uses for its conversion. Auto-serving instead
 * queues a delay on each customer, timed to match the landing.
 */
#include "restaurants/shared/service.h"

#include "engine/actions.h"
#include "engine/particles.h"
#include "hud/top_panel.h"
#include "play/customer_flow.h"

namespace quillan {

using namespace act;

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr int kBoosterEffectDepth = 999;

bool isOnScreen(const Character& customer) {
    return customer.position().x >= 0 && customer.position().x <= kScreen.width;
}

} // namespace

void Service::launch(const char* particles, Vec2 from, Vec2 to, float wait, std::function<void()> onLanding) {
    const Vec2 bend{(to.x - from.x) / 2, to.y - 50};
    parent()
        ->add<ParticleSystem>({.at = from, .depth = kBoosterEffectDepth, .hidden = true}, particles)
        ->run(sequence({delay(wait), act::show(), bezierTo(kFlightSeconds, from, bend, to), call(std::move(onLanding)),
                        removeSelf()}));
}

bool Service::AutoServeCustomer() {
    const Vec2 button = panel_.getBoosterPosition(BoosterId::AutoServe);
    float wait = 0;
    for (Character* customer : customers()) {
        if (!customer->isUnsettled() || !isOnScreen(*customer))
            continue;
        // Ends a walk or a nap under way, and has to come before the delayed autoServe is queued
        // below.
        customer->stopActions();
        customer->RandomAnimation();
        customer->settle();
        if (customer->is(CustomerType::Red))
            ReleaseAllCharByRedCharGL(*this);
        launch("AutoServeRound.plist", button, customer->position() - Vec2{0, 50}, wait, [] {});
        // The sum now stands at this effect's landing: the second customer's effect starts at 0.5
        // seconds and lands at 1.0, when autoServe runs for him.
        wait += kFlightSeconds;
        customer->after(wait, [this, customer] { autoServe(*customer); });
    }
    if (wait > 0)
        after(wait, [] { isCustReadyGL = true; });
    return wait > 0;
}

void Service::autoServe(Character& customer) {
    // A sleeper who has already eaten has been counted, and only pays.
    const Order order = customer.getActivityList();
    // The loop goes over a copy, because DeleteActivityDirect strikes dishes off the customer's
    // own list.
    for (int dish : order) {
        credit(customer, dish, 0, rules_.minimumAutoServeTip);
        customer.DeleteActivityDirect(dish);
    }
    if (!order.empty())
        completeOrder(customer);
    collectPayment(customer);
    customer.freePlace();
    customer.AutoServeAction();
    customer.run(
        sequence({delay(0.2f), fadeOut(0.3f), act::hide(), delay(1), call([&customer] { customer.deactivate(); })}));
}

bool Service::dropPatienceBomb() {
    Character* target = nullptr;
    // Picks the lowest patience among those at rest; on a tie the earlier customer stays, since
    // only a smaller value replaces him.
    for (Character* customer : customers())
        if (!customer->hasActions() && !customer->is(CustomerType::White) &&
            (!target || customer->getCustomerProgress() < target->getCustomerProgress()))
            target = customer;
    if (target)
        launch("PatienceBombParticle.plist", panel_.getBoosterPosition(BoosterId::PatienceBomb),
               target->position() - Vec2{0, 40}, 0.1f, [target] { target->convertCharacterToWhiteCharacter(); });
    return target != nullptr;
}

} // namespace quillan

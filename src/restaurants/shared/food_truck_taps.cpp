/*
 * Turns touches into work at stations and customers. A tap finds its target, passes the guide's
 * check, and then either works at once or joins the chef's queue, in which case
 * `ChefReachCallback` carries on when the chef arrives. Both ways meet in `workAndGuide`, which
 * does the work and tells the guide whether it had any effect.
 */
#include "restaurants/shared/food_truck.h"

#include "core/sounds.h"
#include "core/tap_effects.h"
#include "play/character.h"
#include "play/chef.h"

namespace quillan {

FoodTruck::Target FoodTruck::targetAt(Vec2 point) const {
    Station* station = kitchen_->stationAt(point);
    const bool yields = station && station->getIdentity() == kDustbin && rules().dustbinYieldsToCustomers;
    // A station wins over a customer at the same point. A yielding dustbin lets the customer win,
    // but is still the target when no customer is there.
    if (Character* customer = !station || yields ? service_->customerAt(point) : nullptr)
        return {.customer = customer};
    return {station};
}

bool FoodTruck::onTouchesBegan(const Touch& touch) {
    if (const std::optional<float> line = rules().dimsPressedCustomerAbove; line && !isHintAvailable)
        if (Character* customer = service_->customerWithBodyAt(touch.location, *line))
            customer->CharacterTapEffectStart();
    return true;
}

void FoodTruck::onTouchesEnded(const Touch& touch) {
    // Clears the effect on everyone, since the finger may lift away from the customer it pressed.
    for (Character* customer : service_->customers())
        customer->CharacterTapEffectEnd();

    const Target target = targetAt(touch.location);
    if (target.station)
        return tapStation(*target.station);
    // A station that claims the point and does not answer now drops the tap. Any other that does not answer is not
    // there, and the tap is one on nothing.
    if (kitchen_->refusesTapAt(touch.location))
        return;
    if (dismissesWalkThrough())
        endWalkThrough(0);
    if (target.customer)
        tapCustomer(*target.customer);
}

bool FoodTruck::dismissesWalkThrough() const {
    const WalkThroughHint* steps = guide_.steps();
    return isHintAvailable && steps && steps->isArmed();
}

void FoodTruck::tapStation(Station& tapped) {
    // An appliance may pass the tap to another of its stations, or drop it by returning null. From
    // here on only `station` counts, not `tapped`.
    Station* station = tapped.appliance() ? tapped.appliance()->aim(tapped) : &tapped;
    if (!station || guide_.checkHintStep(station->step()))
        return;
    guide_.onTapped(*station);
    station->row().tapSound ? station->row().tapSound() : Sound_CommonTap();
    if (station->row().squashes)
        station->squash();
    station->announce(Event::Tapped);
    onStationTapped(*station);

    // A station that needs the chef or is set to InTurn is only queued. DirectAndWalk without that
    // need is queued and also works at once; the rest work at once and are not queued.
    const bool waitsItsTurn = station->needsChef() || station->row().tap == OnTap::InTurn;
    if (waitsItsTurn || station->row().tap == OnTap::DirectAndWalk)
        kitchen_->addActionInQ(*station);
    if (!waitsItsTurn)
        workWithoutChef(*station);
}

void FoodTruck::workWithoutChef(Station& station) {
    // The delayed call holds a reference, so the station must still exist when it runs.
    if (rules().directTapDelay > 0)
        after(rules().directTapDelay, [this, &station] { workAndGuide(station); });
    else
        workAndGuide(station);
}

void FoodTruck::tapCustomer(Character& customer) {
    if (guide_.checkHintStep(kServeStep))
        return;
    // Counter places are stations with consecutive identities, so place 2 is `kFirstCounterPlace +
    // 2`.
    Station& place = kitchen_->station(kFirstCounterPlace + customer.getCharacterPlace());
    guide_.onTapped(place);
    Sound_CommonTap();
    Node* pressed = rules().customerAnswersAtOrder ? customer.patienceBar() : customer.orderBubble();
    TapEffect(pressed, pressed->scaleX(), pressed->scaleY());

    // A sleeper with nothing left to be served is woken directly, without the chef.
    if (customer.is(CustomerType::Sleep) && customer.getRemainingActCount() == 0)
        return service_->wake(customer);
    onStationTapped(place);
    kitchen_->addActionInQ(place);
}

void FoodTruck::ChefReachCallback(MSSprite* reached) {
    Station& station = kitchen_->station(reached->getIdentity());
    station.receiveChef();
    workAndGuide(station);
}

void FoodTruck::workAndGuide(Station& station) {
    const bool hadEffect = work(station);
    guide_.onActed(station, hadEffect);
}

bool FoodTruck::work(Station& station) {
    if (station.step() == kServeStep) {
        Character* customer = service_->customerAtPlace(station.getIndex());
        // A refused step returns false quietly. Once admitted, `wrongMove` is called only if
        // serving failed.
        return customer && guide_.admitsChefTo(station) &&
               (service_->serve(*customer, kitchen_->chef()) || kitchen_->wrongMove());
    }

    if (rules().stepComesFirst && !guide_.admitsChefTo(station))
        return false;
    Appliance* appliance = station.appliance();
    // A station without an appliance counts as not ready, and so may still end in a wrong move.
    const Readiness readiness = appliance ? appliance->check(station) : Readiness::NotReady;
    if (readiness == Readiness::Ready) {
        // Being ready is not enough if the appliance awaits its step: the guide must admit the
        // chef before `act` is called.
        return (!appliance->awaitsStep(station) || guide_.admitsChefTo(station)) && appliance->act(station);
    }
    // The house rule spares unready stations but not toppings; a row's own `ignoredIfUnready`
    // spares toppings as well.
    const bool lenient =
        station.row().ignoredIfUnready || (rules().ignoresUnreadyStation && station.duty().role != Role::Topping);
    const bool shrugs = readiness == Readiness::LeftAlone || (readiness == Readiness::NotReady && lenient);
    return !shrugs && kitchen_->wrongMove();
}

} // namespace quillan

/*
 * Moves food from a source into a slot, cooks it there and lets the chef take it. sourceAt splits
 * the taps: those that start something go to start, the others to take, and check uses the same
 * split to decide whether a tap may go ahead. Between the two, the slot itself carries the state,
 * from reserved through cooking to ready or burnt.
 */
#include "restaurants/stations/cooker.h"

#include <algorithm>

#include "engine/audio.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {

void install(Kitchen& kitchen, Cooker cooker) {
    kitchen.addAppliance(std::make_unique<CookerRules>(kitchen, std::move(cooker)));
}

CookerRules::CookerRules(Kitchen& kitchen, Cooker cooker)
    : Appliance(kitchen), cooker_(std::move(cooker)), slots_(kitchen.slots(cooker_.slots)) {
    for (Station* slot : slots_)
        slot->assign(*this, {.role = Role::Slot, .pairs = cooker_.servedOnto});
    // Runs after the loop over the slots, as a slot that is also a source gets a second duty here,
    // which adds its dish and keeps servedOnto. In the other order the dish would be lost.
    for (const Cooker::Source& source : cooker_.sources) {
        Station& station = kitchen.station(source.identity);
        if (isSlot(station))
            station.assign(*this, {Role::Slot, source.dish, {}, cooker_.servedOnto});
        else
            station.assign(*this, {Role::Source, source.dish,
                                   source.fillsFromLast ? std::vector(slots_.rbegin(), slots_.rend()) : slots_});
    }
}

bool CookerRules::isSlot(const Station& station) const {
    return std::find(slots_.begin(), slots_.end(), &station) != slots_.end();
}

const Cooker::Source* CookerRules::sourceAt(const Station& station) const {
    // An occupied slot is there to be taken from, even if it is listed as a source.
    if (isSlot(station) && !station.isFree())
        return nullptr;
    for (const Cooker::Source& source : cooker_.sources)
        if (source.identity == station.getIdentity())
            return &source;
    return nullptr;
}

Readiness CookerRules::check(const Station& station) const {
    // A source with a dish of its own is ready even when the slots are full; start then gives the
    // no-space answer.
    if (const Cooker::Source* source = sourceAt(station))
        return source->dish || station.getIsItemReady() ? Readiness::Ready : Readiness::NotReady;
    // Food that joins a held dish needs no free hand, so the pick-up check is skipped for it.
    const bool needsNoRoom = goesOntoHeldDish(station) || !optionalPairs(station).empty();
    const Readiness readiness = station.getIsItemReady() && needsNoRoom ? Readiness::Ready : checkPickUp(station);
    const bool leavesBurnt = cooker_.leavesBurntToFullHand && station.getIsBurned() && !station.getIsBusy();
    return readiness == Readiness::HandFull && leavesBurnt ? Readiness::LeftAlone : readiness;
}

// The first source with the slot's dish decides, so mayGoOnto on a later entry for the same dish
// has no effect.
std::vector<ToppingPair> CookerRules::optionalPairs(const Station& slot) const {
    for (const Cooker::Source& source : cooker_.sources)
        if (source.dish == slot.getReceipe() && !slot.getIsBurned())
            return changeToppingPriority(kitchen_.chef(), source.mayGoOnto);
    return {};
}

bool CookerRules::act(Station& station) {
    const Cooker::Source* source = sourceAt(station);
    return source ? start(station, *source) : take(station);
}

bool CookerRules::start(Station& station, const Cooker::Source& source) {
    Station* slot = isSlot(station) ? &station : firstFree(station.duty().feeds);
    if (!slot)
        return kitchen_.noSpace(source.noSpaceAt.value_or(cooker_.noSpaceAt), cooker_.noSpaceIsWrong);

    // Read before the plate is emptied below, which would lose what was put together on it.
    const int dish = source.dish ? source.dish : station.getReceipe();
    const float seconds = cookTime(source.timedAs ? source.timedAs : dish);
    const float readyAfter = source.ready.of(seconds);
    // With a cook time of 10 s, food ready after 12 s and a burn time of 8 s, lateBy is 2 and 6 s
    // remain, so burning still falls at 18 s. Food that is ready early gains nothing, as lateBy
    // stops at 0.
    const float lateBy = source.burnsFromCookTime ? std::max(0.f, readyAfter - seconds) : 0;
    const Cooking cooking{.dish = dish,
                          .seconds = seconds,
                          .readyAfter = readyAfter,
                          .burnSeconds = cooker_.machine ? std::max(0.f, burnTime(cooker_.machine) - lateBy) : 0,
                          .travel = cooker_.flight,
                          .source = &station};
    station.announce(Event::Used);
    if (!source.dish)
        station.empty();
    // The slot is reserved at once, so a further tap during the flight finds another one; sound
    // and cooking wait for the arrival. The source may be held by reference, as it lives in the
    // const cooker_.
    slot->reserve(cooking, [this, slot, cooking, &source] {
        kitchen_.play(source.sound, cooking.seconds);
        slot->cook(cooking, [this, slot] { onCooked(*slot); });
    });
    return true;
}

bool CookerRules::take(Station& slot) {
    const std::vector<ToppingPair> pairs = goesOntoHeldDish(slot) ? cooker_.servedOnto : optionalPairs(slot);
    if (pairs.empty()) {
        pickUp(slot, cooker_.takeSound);
        return true;
    }
    // The slot is emptied after the held dish has accepted the food, so a wrong move leaves it
    // where it is.
    if (!addItemToChefHandAndUpdate(pairs, kitchen_.chef()))
        return kitchen_.wrongMove();
    audio().playEffect(cooker_.takeSound);
    slot.announce(Event::Taken);
    slot.empty();
    return true;
}

} // namespace quillan

/*
 * Gives appliances their cooking and burning times, a default readiness answer and searches for
 * free slots. It also moves food from a slot into the chef's hand. That move tests nothing itself,
 * so readiness has to be asked first.
 */
#include "restaurants/shared/appliance.h"

#include <algorithm>
#include <cmath>

#include "catalogue/item_values.h"
#include "catalogue/recipes.h"
#include "engine/audio.h"
#include "hud/level_boosters.h"
#include "play/chef.h"
#include "play/level_state.h"
#include "records/running.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {

float cookTime(int dish) {
    // Tested first, so it gives 0.1 seconds even during a walk-through, which would otherwise take
    // 1.
    if (isNoCookingTime)
        return 0.1f;
    return isHintAvailable ? 1 : getActivityPatience(RunningCountry, RunningTruck, dish, true, false);
}

float burnTime(int machine) {
    // The fraction is dropped, not rounded: 7.9 becomes 7.
    return std::trunc(getItemBurningTime(RunningCountry, RunningTruck, machine));
}

Readiness Appliance::check(const Station& station) const {
    const Role role = station.duty().role;
    if (role == Role::Slot || role == Role::Dispenser)
        return checkPickUp(station);
    return station.getIsBusy() ? Readiness::NotReady : Readiness::Ready;
}

Readiness Appliance::checkPickUp(const Station& station) const {
    // A full hand is reported even when the food is not ready either.
    if (!kitchen_.chef().isChefHandFree())
        return Readiness::HandFull;
    return station.getIsItemReady() ? Readiness::Ready : Readiness::NotReady;
}

void Appliance::pickUp(Station& slot, const char* sound) {
    audio().playEffect(sound);
    // The dish and its burnt state are read before the slot is emptied.
    kitchen_.chef().setItemInChefHand(slot.getReceipe(), slot.getIsBurned());
    slot.announce(Event::Taken);
    slot.empty();
}

Station* firstFree(const std::vector<Station*>& slots) {
    const auto found = std::find_if(slots.begin(), slots.end(), std::mem_fn(&Station::isFree));
    return found == slots.end() ? nullptr : *found;
}

std::vector<Station*> allFree(const std::vector<Station*>& slots) {
    std::vector<Station*> free;
    std::copy_if(slots.begin(), slots.end(), std::back_inserter(free), std::mem_fn(&Station::isFree));
    return free;
}

} // namespace quillan

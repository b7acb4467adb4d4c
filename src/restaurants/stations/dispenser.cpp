/*
 * Hands out one fixed item from a group of stations. Without a refill time, act puts the item
 * straight into the chef's hand and leaves the station ready, so a tap is answered where it lands.
 * With one, the item leaves through pickUp and a cook on the same station brings it back, while
 * aim steers a tap to a station that can serve.
 */
#include "restaurants/stations/dispenser.h"

#include <algorithm>

#include "engine/audio.h"
#include "play/chef.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class DispenserRules : public Appliance {
public:
    DispenserRules(Kitchen& kitchen, Dispenser dispenser)
        : Appliance(kitchen), dispenser_(std::move(dispenser)), stations_(kitchen.slots(dispenser_.stations)) {
        for (Station* station : stations_) {
            station->assign(*this, {Role::Dispenser, dispenser_.item});
            station->setReceipe(dispenser_.item);
            station->setIsItemReady(true);
        }
    }

    Station* aim(Station& tapped) const override {
        const auto available = [](const Station* station) { return station->getIsItemReady() && !station->isQueued(); };
        if (dispenser_.refillSeconds == 0 || available(&tapped))
            return &tapped;
        // Searches from the end of the list: with stations A, B, C and a tap on A while it
        // refills, C is chosen if it is ready and not queued, else B. With none left the result is
        // null.
        const auto other = std::find_if(stations_.rbegin(), stations_.rend(), available);
        return other == stations_.rend() ? nullptr : *other;
    }

    bool act(Station& station) override {
        station.announce(Event::Used);
        if (dispenser_.refillSeconds == 0) {
            audio().playEffect(dispenser_.sound);
            kitchen_.chef().setItemInChefHand(dispenser_.item);
        } else {
            pickUp(station, dispenser_.sound);
            station.cook({.dish = dispenser_.item, .seconds = dispenser_.refillSeconds, .showsBar = false});
        }
        return true;
    }

private:
    // Has to stand before stations_, whose initialiser reads dispenser_.stations; by then the
    // constructor's argument has been moved from.
    const Dispenser dispenser_;
    const std::vector<Station*> stations_;
};

} // namespace

void install(Kitchen& kitchen, Dispenser dispenser) {
    kitchen.addAppliance(std::make_unique<DispenserRules>(kitchen, std::move(dispenser)));
}

} // namespace quillan

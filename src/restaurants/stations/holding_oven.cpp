#include "restaurants/stations/holding_oven.h"

#include "core/sounds.h"
#include "hud/level_boosters.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class HoldingOvenRules : public CookerRules {
public:
    HoldingOvenRules(Kitchen& kitchen, HoldingOven description)
        : CookerRules(kitchen, description.oven), description_(std::move(description)),
          shelves_(kitchen.slots(description_.shelves)) {
        for (Station* shelf : shelves_)
            shelf->assign(*this, {Role::Slot});
        for (Station* oven : slots_) {
            oven->assign(*this, {Role::Hearth, description_.bakesByItself ? 0 : oven->duty().dish, shelves_});
            // After the looks have heard of the rescue, not in the middle of it.
            oven->on(Event::Saved, [this, oven] { oven->inTime(0, [this, oven] { shelve(*oven); }); });
        }
    }

    Readiness check(const Station& station) const override {
        if (answersWhileWaiting(station))
            return Readiness::Ready;
        const bool startsOnTap = sourceAt(station) && !description_.bakesByItself;
        if (station.duty().role == Role::Hearth && !startsOnTap && !station.getIsBurned())
            return Readiness::NotReady;
        return CookerRules::check(station);
    }

    bool act(Station& station) override {
        if (answersWhileWaiting(station))
            return shelve(station) || kitchen_.noSpace(*description_.stillWaitingAt);
        if (station.duty().role != Role::Slot)
            return CookerRules::act(station);
        pickUp(station, description_.shelfSound);
        if (description_.waitsForTap)
            return true;
        for (Station* oven : slots_)
            if (oven->getIsItemReady() && (!oven->getIsBurned() || description_.shelvesBurntFood) && shelve(*oven))
                break;
        open();
        return true;
    }

    void open() override {
        if (Station* oven = firstFree(slots_); oven && description_.bakesByItself && firstFree(shelves_))
            CookerRules::act(*oven);
    }

private:
    bool answersWhileWaiting(const Station& station) const {
        return description_.stillWaitingAt && station.duty().role == Role::Hearth && station.getIsItemReady() &&
               !station.getIsBurned();
    }

    void onCooked(Station& oven) override {
        const bool shelved = shelve(oven);
        if (shelved && description_.ringsOnHandOver)
            Sound_ItemPrepared();
        if (!shelved && description_.noShelfAt)
            kitchen_.noSpace(*description_.noShelfAt);
    }

    bool shelve(Station& oven) {
        std::vector<Station*> free = allFree(shelves_);
        if (free.empty())
            return false;
        if (!description_.fillsAllShelves)
            free.resize(1);

        const int dish = oven.getReceipe();
        const bool burnt = oven.getIsBurned();
        const bool hurried = isNoCookingTime && !description_.handOverKeepsPace;
        const float travel = description_.handOver * (hurried ? 0.1f : 1);
        oven.empty();
        for (Station* shelf : free)
            shelf->reserve({.dish = dish, .travel = travel, .showsBar = false, .source = &oven},
                           [=] { shelf->fill(dish, burnt); });
        return true;
    }

    const HoldingOven description_;
    const std::vector<Station*> shelves_;
};

} // namespace

void install(Kitchen& kitchen, HoldingOven oven) {
    kitchen.addAppliance(std::make_unique<HoldingOvenRules>(kitchen, std::move(oven)));
}

} // namespace quillan

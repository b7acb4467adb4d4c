/*
 * Bakes food in ovens and passes it on to shelves, from which the chef takes it. A finished load
 * goes through onCooked to shelve, which empties the oven and lays the dish on one or all of the
 * free shelves; without a free shelf it stays in the oven. Picking up from a shelf then moves a
 * waiting load, starts a new bake, or both, depending on the description. Ovens that bake at every
 * pick-up can also have side bakes, which are timed apart from the oven's own cooking.
 */
#include "restaurants/stations/holding_oven.h"

#include <algorithm>

#include "core/sounds.h"
#include "engine/actions.h"
#include "hud/level_boosters.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class HoldingOvenRules : public CookerRules {
public:
    // The base is built from description.oven first, and only then is the description moved into
    // its member. The shelves are looked up in that member.
    HoldingOvenRules(Kitchen& kitchen, HoldingOven description)
        : CookerRules(kitchen, description.oven), description_(std::move(description)),
          shelves_(kitchen.slots(description_.shelves)) {
        for (Station* shelf : shelves_)
            shelf->assign(*this, {Role::Slot});
        for (Station* oven : slots_) {
            // Replaces the duty the oven already has, whose dish is read here for the new one. An
            // oven that bakes by itself gets dish 0.
            oven->assign(*this, {Role::Hearth, description_.bakesByItself ? 0 : oven->duty().dish, shelves_});
            // After the looks have heard of the rescue, not in the middle of it.
            oven->on(Event::Saved, [this, oven] { oven->inTime(0, [this, oven] { shelve(*oven); }); });
        }
    }

    Readiness check(const Station& station) const override {
        if (answersWhileWaiting(station))
            return Readiness::Ready;
        const bool startsOnTap = sourceAt(station) && !description_.bakesByItself;
        // Good food cannot be taken out of an oven that does not start on a tap: such an oven is
        // reachable only once its load has burnt. The tap on a waiting load has to be sorted out
        // before this, or it would be turned down here.
        if (station.duty().role == Role::Hearth && !startsOnTap && !station.getIsBurned())
            return Readiness::NotReady;
        return CookerRules::check(station);
    }

    bool act(Station& station) override {
        // The no-space sign appears only if shelve fails, as the second call is skipped after a
        // success.
        if (answersWhileWaiting(station))
            return shelve(station) || kitchen_.noSpace(*description_.stillWaitingAt);
        if (station.duty().role != Role::Slot)
            return CookerRules::act(station);
        pickUp(station, description_.shelfSound);
        if (description_.bakesAtEveryPickUp) {
            for (Station* oven : slots_)
                bakeAgain(*oven);
            return true;
        }
        if (description_.waitsForTap)
            return true;
        // One pick-up moves at most one load, from the first oven that has a fit one. Burnt loads
        // are passed over unless shelves accept them.
        for (Station* oven : slots_)
            if (oven->getIsItemReady() && (!oven->getIsBurned() || description_.shelvesBurntFood) && shelve(*oven))
                break;
        open();
        return true;
    }

    // Starts one bake at most, in the first free oven, and only while some shelf is free. It runs
    // at each pick-up that reaches the end of act as well as at the opening, and does nothing for
    // ovens that wait for a tap.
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

    // Looks for room before touching the oven, so a failed call changes nothing. Dish and burnt
    // state are read before the oven is emptied.
    bool shelve(Station& oven) {
        const std::vector<Station*> free = freeShelves();
        if (free.empty())
            return false;
        const int dish = oven.getReceipe();
        const bool burnt = oven.getIsBurned();
        oven.empty();
        lay(free, dish, burnt, oven);
        return true;
    }

    // With three shelves free the result is all three, or just the first when fillsAllShelves is
    // off.
    std::vector<Station*> freeShelves() const {
        std::vector<Station*> free = allFree(shelves_);
        if (!description_.fillsAllShelves && !free.empty())
            free.resize(1);
        return free;
    }

    // With the booster a hand-over of 0.5 seconds takes 0.05, unless it keeps its pace. The
    // callback copies the shelf, dish and burnt state, as it can run after this call has returned.
    void lay(const std::vector<Station*>& shelves, int dish, bool burnt, Station& oven) {
        const bool hurried = isNoCookingTime && !description_.handOverKeepsPace;
        const float travel = description_.handOver * (hurried ? 0.1f : 1);
        for (Station* shelf : shelves)
            shelf->reserve({.dish = dish, .travel = travel, .showsBar = false, .source = &oven},
                           [=] { shelf->fill(dish, burnt); });
    }

    /// A new bake takes the place of a load that waits in the oven, and runs beside one that is baking.
    void bakeAgain(Station& oven) {
        const auto own = std::ranges::find(cooker_.sources, oven.getIdentity(), &Cooker::Source::identity);
        if (!oven.isOpen() || own == cooker_.sources.end())
            return;
        // The pointer is kept by the delayed call below, so the list of sources must not change
        // while a side bake is running.
        const Cooker::Source* source = &*own;
        // An idle oven bakes in the ordinary way, and a load still waiting in it is thrown out
        // first. A busy one keeps its own bake, and only a sound and a timer are started for the
        // new one.
        if (!oven.getIsBusy()) {
            if (oven.getIsItemReady())
                oven.empty();
            CookerRules::act(oven);
            return;
        }
        const float seconds = cookTime(source->dish);
        kitchen_.play(source->sound, seconds);
        if (!sideBakes_)
            sideBakes_ = oven.add<Node>({});
        sideBakes_->run(act::sequence(
            {act::delay(source->ready.of(seconds)), act::call([this, &oven, source] { endSideBake(oven, *source); })}));
    }

    // What happens depends on the oven at the end of the side bake, not at its start. If another
    // bake is running, the food goes straight to the shelves, and with no free shelf this portion
    // is lost. Otherwise the oven takes it as a finished load that can wait and burn.
    void endSideBake(Station& oven, const Cooker::Source& source) {
        if (oven.getIsBusy()) {
            const std::vector<Station*> free = freeShelves();
            if (free.empty() && description_.noShelfAt)
                kitchen_.noSpace(*description_.noShelfAt);
            if (free.empty())
                return;
            oven.bar().stopItemProgress();
            return lay(free, source.dish, false, oven);
        }
        // It is done at once, in the oven, as if it had been the only bake.
        const Cooking done{
            .dish = source.dish, .burnSeconds = burnTime(cooker_.machine), .showsBar = false, .source = &oven};
        oven.cook(done, [this, &oven] { onCooked(oven); });
    }

    const HoldingOven description_;
    const std::vector<Station*> shelves_;
    Node* sideBakes_ = nullptr;
};

} // namespace

void install(Kitchen& kitchen, HoldingOven oven) {
    kitchen.addAppliance(std::make_unique<HoldingOvenRules>(kitchen, std::move(oven)));
}

} // namespace quillan

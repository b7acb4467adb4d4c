/*
 * Keeps a row of slots filled without any tap to start them. The opening and each pick-up call
 * open, which cooks in all free slots side by side or, with a pot, makes one portion that ladleOut
 * passes to a slot before calling open again. A chef who reaches a slot that is not ready may be
 * served from another; check, awaitsStep and act all ask slotToTake, so they agree on which.
 */
#include "restaurants/stations/self_refiller.h"

#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class SelfRefillerRules : public Appliance {
public:
    SelfRefillerRules(Kitchen& kitchen, SelfRefiller refiller)
        : Appliance(kitchen), refiller_(std::move(refiller)), slots_(kitchen.slots(refiller_.slots)),
          pot_(refiller_.pot ? &kitchen.station(refiller_.pot) : nullptr) {
        for (Station* slot : slots_) {
            slot->assign(*this, {Role::Slot});
            // Only open slots are filled in advance.
            if (refiller_.startsFull && slot->isOpen())
                slot->fill(refiller_.dish);
        }
    }

    // If no slot is ready and unqueued, the tapped one is kept, even though it may still be
    // filling.
    Station* aim(Station& tapped) const override {
        if (refiller_.aim == SelfRefiller::Aim::FirstReady)
            for (Station* slot : slots_)
                if (slot->getIsItemReady() && !slot->isQueued())
                    return slot;
        return &tapped;
    }

    Readiness check(const Station& reached) const override {
        const Station& slot = slotToTake(reached);
        // A spilling slot needs only to be ready; the usual pick-up check is left out.
        return refiller_.spillsOnFullHand && slot.getIsItemReady() ? Readiness::Ready : checkPickUp(slot);
    }

    bool awaitsStep(const Station& reached) const override {
        // False only when the setting is on and another slot takes the place of the reached one.
        return !refiller_.takesOthersAtAnyStep || &slotToTake(reached) == &reached;
    }

    bool act(Station& reached) override {
        Station& slot = slotToTake(reached);
        const bool standsIn = &slot != &reached;
        if (standsIn)
            slot.announce(Event::Used);
        pickUp(slot, refiller_.takesOthersQuietly && standsIn ? "" : refiller_.takeSound);
        // The pause delays the refill by a timer on the slot that was taken from. Without it the
        // refill is asked for at once.
        if (refiller_.pause > 0)
            slot.inTime(refiller_.pause, [this] { open(); });
        else
            open();
        return true;
    }

    // Can be called at any time: with no free slot, or with the pot at work, it does nothing. A
    // pick-up during a portion is not forgotten, because ladleOut calls this again.
    void open() override {
        const std::vector<Station*> free = allFree(slots_);
        if (free.empty() || (pot_ && !pot_->isFree()))
            return;

        const float seconds = cookTime(refiller_.dish);
        const Cooking cooking{refiller_.dish, seconds, refiller_.ready.of(seconds)};
        kitchen_.play(refiller_.sound, seconds);
        if (pot_)
            return pot_->cook(cooking, [this] { ladleOut(); });
        for (Station* slot : free)
            slot->cook(cooking);
    }

private:
    Station& slotToTake(const Station& reached) const {
        if (refiller_.takesAnyReady && !reached.getIsItemReady())
            for (Station* slot : slots_)
                if (slot->getIsItemReady())
                    return *slot;
        // Looked up by identity, since the caller needs a station it may change and `reached` is
        // const.
        return kitchen_.station(reached.getIdentity());
    }

    // The pot is emptied first, or open would find it occupied and stop. The slot is filled before
    // open counts the free ones: three empty slots get three portions in turn, and then the chain
    // ends.
    void ladleOut() {
        pot_->empty();
        if (Station* slot = firstFree(slots_))
            slot->fill(refiller_.dish);
        open();
    }

    const SelfRefiller refiller_;
    const std::vector<Station*> slots_;
    Station* const pot_;
};

} // namespace

void install(Kitchen& kitchen, SelfRefiller refiller) {
    kitchen.addAppliance(std::make_unique<SelfRefillerRules>(kitchen, std::move(refiller)));
}

} // namespace quillan

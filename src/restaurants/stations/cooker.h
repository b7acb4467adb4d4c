#pragma once

#include "restaurants/shared/appliance.h"

namespace quillan {

/// A source fills the first free slot, which cooks and then burns.
/// Events: Used on the source; Loading, Started, Cooked, Burning, Burnt, Saved, Taken and Emptied on the slot.
struct Cooker {
    struct Source {
        /// May be a slot's: a tap then starts that slot when it is free.
        int identity;
        /// 0: the source is a plate, and what has been put together on it goes in.
        int dish = 0;
        CookingSound sound;
        Timing ready{1};
        /// The dish whose cook time it takes, if not its own.
        int timedAs = 0;
        /// In place of the cooker's.
        std::optional<Vec2> noSpaceAt;
        /// It tries the slots in the opposite order.
        bool fillsFromLast = false;
        /// Its good food goes onto a held dish that takes it, and otherwise into the hand as it is.
        std::vector<ToppingPair> mayGoOnto;
        /// Its burn time runs from the end of the cook time, also when the food is ready a little later.
        bool burnsFromCookTime = false;
    };

    /// Sets the burn time. 0: nothing burns here.
    int machine = 0;
    /// In the order in which they are filled.
    std::vector<int> slots;
    std::vector<Source> sources;
    /// The seconds from a source to the slot.
    float flight = 0;
    Vec2 noSpaceAt = kParked;
    /// In place of the house rule.
    std::optional<bool> noSpaceIsWrong;
    const char* takeSound = "";
    /// Good food goes only onto a held dish, and turns it into another.
    std::vector<ToppingPair> servedOnto;
    /// A chef with no room for burnt food leaves it in the slot without a protest.
    bool leavesBurntToFullHand = false;
};

void install(Kitchen& kitchen, Cooker cooker);

/// The cooker's rules, for the kinds that build on them.
class CookerRules : public Appliance {
public:
    CookerRules(Kitchen& kitchen, Cooker cooker);

    Readiness check(const Station& station) const override;
    bool act(Station& station) override;

protected:
    /// The food on the slot is ready and has not begun to burn.
    virtual void onCooked(Station& /*slot*/) {}
    /// Null unless a tap on the station is to start something.
    const Cooker::Source* sourceAt(const Station& station) const;

    const Cooker cooker_;
    const std::vector<Station*> slots_;

private:
    bool start(Station& station, const Cooker::Source& source);
    bool take(Station& slot);
    bool goesOntoHeldDish(const Station& slot) const { return !cooker_.servedOnto.empty() && !slot.getIsBurned(); }
    /// The pairs by which the slot's food would now join a held dish, though it need not.
    std::vector<ToppingPair> optionalPairs(const Station& slot) const;
    bool isSlot(const Station& station) const;
};

} // namespace quillan

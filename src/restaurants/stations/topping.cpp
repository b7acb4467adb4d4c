/*
 * Adds a topping to what the chef holds or, failing that, gives a fallback item to a free hand.
 * act tries these in turn and, after a success, empties the station and starts its refill if there
 * is a cool-down. open starts the same refill for a station that is empty at the opening.
 */
#include "restaurants/stations/topping.h"

#include "engine/audio.h"
#include "play/chef.h"
#include "play/level_state.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class ToppingRules : public Appliance {
public:
    ToppingRules(Kitchen& kitchen, Topping topping)
        : Appliance(kitchen), topping_(std::move(topping)), station_(kitchen.station(topping_.identity)) {
        station_.assign(*this, {.role = Role::Topping,
                                .dish = topping_.fallback,
                                .pairs = topping_.pairs,
                                .inListedOrder = topping_.inListedOrder});
        // A station that starts empty stays unready until open has had it refilled.
        station_.setIsItemReady(!topping_.startsEmpty);
    }

    Readiness check(const Station&) const override {
        // Judged by the topping's own station, whichever is passed in. A refill that is only for
        // show never holds the chef up.
        return station_.getIsItemReady() || topping_.refillsOnlyForShow ? Readiness::Ready : Readiness::NotReady;
    }

    bool act(Station&) override {
        // The sound depends on the topping alone: a fallback item is given in silence unless the
        // kitchen's rules ask for the sound every time.
        const bool topped = top(kitchen_.chef());
        if (topped || kitchen_.rules().toppingAlwaysSounds)
            audio().playEffect(topping_.sound);
        if (!topped && !giveFallback())
            return !topping_.failsQuietly && kitchen_.wrongMove();

        station_.announce(Event::Used);
        // Asks with 1 whether there is any cool-down at all. The real one may be timed from a cook
        // time of 0, and would then be a poor test.
        if (topping_.coolDown.of(1) > 0) {
            station_.empty();
            refill(coolDown());
        }
        return true;
    }

    void open() override {
        // During a hint a refill for show takes 1 second in place of its usual time.
        if (station_.isFree())
            refill(topping_.refillsOnlyForShow && isHintAvailable ? 1 : coolDown());
    }

private:
    // In listed order the pairs are tried one by one, each as a list of its own, and the first
    // that fits wins. Otherwise topHeldDish gets the whole list and makes the choice.
    bool top(ChefClass& chef) const {
        if (!topping_.inListedOrder)
            return topHeldDish(chef, topping_.pairs);
        for (const ToppingPair& pair : topping_.pairs)
            if (addItemToChefHandAndUpdate({&pair, 1}, chef))
                return true;
        return false;
    }

    bool giveFallback() {
        // A fallback of 0 means there is none.
        if (!topping_.fallback || !kitchen_.chef().isChefHandFree())
            return false;
        kitchen_.chef().setItemInChefHand(topping_.fallback);
        return true;
    }

    float coolDown() const {
        // Without a dish to time it by, the cool-down is worked out from 0 seconds.
        return topping_.coolDown.of(topping_.refillTimedAs ? cookTime(topping_.refillTimedAs) : 0);
    }

    void refill(float seconds) {
        station_.cook({.seconds = seconds, .showsBar = topping_.refillTimedAs != 0 || topping_.refillsOnlyForShow});
    }

    const Topping topping_;
    Station& station_;
};

} // namespace

void install(Kitchen& kitchen, Topping topping) {
    kitchen.addAppliance(std::make_unique<ToppingRules>(kitchen, std::move(topping)));
}

} // namespace quillan

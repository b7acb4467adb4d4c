#include "restaurants/stations/topping.h"

#include "engine/audio.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class ToppingRules : public Appliance {
public:
    ToppingRules(Kitchen& kitchen, Topping topping)
        : Appliance(kitchen), topping_(std::move(topping)), station_(kitchen.station(topping_.identity)) {
        station_.assign(*this, {.role = Role::Topping, .pairs = topping_.pairs});
        station_.setIsItemReady(!topping_.startsEmpty);
    }

    Readiness check(const Station&) const override {
        return station_.getIsItemReady() ? Readiness::Ready : Readiness::NotReady;
    }

    bool act(Station&) override {
        const bool topped = topHeldDish(kitchen_.chef(), topping_.pairs);
        if (topped || kitchen_.rules().toppingAlwaysSounds)
            audio().playEffect(topping_.sound);
        if (!topped)
            return !topping_.failsQuietly && kitchen_.wrongMove();

        station_.announce(Event::Used);
        if (topping_.coolDown.of(1) > 0) {
            station_.empty();
            refill();
        }
        return true;
    }

    void open() override {
        if (station_.isFree())
            refill();
    }

private:
    void refill() {
        const bool timed = topping_.refillTimedAs != 0;
        station_.cook(
            {.seconds = topping_.coolDown.of(timed ? cookTime(topping_.refillTimedAs) : 0), .showsBar = timed});
    }

    const Topping topping_;
    Station& station_;
};

} // namespace

void install(Kitchen& kitchen, Topping topping) {
    kitchen.addAppliance(std::make_unique<ToppingRules>(kitchen, std::move(topping)));
}

} // namespace quillan

#include "restaurants/stations/batch_filler.h"

#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class BatchFillerRules : public Appliance {
public:
    BatchFillerRules(Kitchen& kitchen, BatchFiller filler)
        : Appliance(kitchen), filler_(std::move(filler)), pot_(kitchen.station(filler_.pot)),
          bowls_(kitchen.slots(filler_.bowls)) {
        pot_.assign(*this, {Role::Source, filler_.dish, bowls_});
        for (Station* bowl : bowls_)
            bowl->assign(*this, {Role::Slot});
    }

    bool act(Station& station) override {
        if (&station != &pot_)
            pickUp(station, filler_.takeSound);
        else if (firstFree(bowls_))
            start();
        else
            return kitchen_.noSpace(filler_.noSpaceAt);
        return true;
    }

    void open() override {
        if (filler_.startsAtOpening && pot_.isFree() && firstFree(bowls_))
            start();
    }

private:
    void start() {
        const float seconds = cookTime(filler_.dish);
        Cooking cooking{
            .dish = filler_.dish, .seconds = seconds, .readyAfter = filler_.ready.of(seconds), .source = &pot_};
        pot_.announce(Event::Used);
        kitchen_.play(filler_.sound, seconds);
        if (filler_.cooks == BatchFiller::Cooks::InPot)
            return pot_.cook(cooking, [this] { shareOut(); });
        for (Station* bowl : allFree(bowls_)) {
            bowl->cook(cooking);
            cooking.readyAfter += filler_.stagger;
        }
    }

    void shareOut() {
        Cooking portion{.dish = filler_.dish, .travel = filler_.handOver, .showsBar = false, .source = &pot_};
        pot_.empty();
        for (Station* bowl : allFree(bowls_)) {
            bowl->reserve(portion, [this, bowl] { bowl->fill(filler_.dish); });
            portion.travel += filler_.stagger;
        }
    }

    const BatchFiller filler_;
    Station& pot_;
    const std::vector<Station*> bowls_;
};

} // namespace

void install(Kitchen& kitchen, BatchFiller filler) {
    kitchen.addAppliance(std::make_unique<BatchFillerRules>(kitchen, std::move(filler)));
}

} // namespace quillan

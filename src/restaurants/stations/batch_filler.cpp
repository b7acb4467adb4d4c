/*
 * Turns one tap on a pot into a portion for each free bowl. The tap passes through aim and check
 * to act, which calls start, and from there the batch cooks either in the bowls or in the pot.
 * Both ways spread the bowls out by their index. Bowls are chosen when they are loaded, which for
 * a batch in the pot can be long after the tap.
 */
#include "restaurants/stations/batch_filler.h"

#include "restaurants/shared/cook_bar.h"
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

    Station* aim(Station& tapped) const override {
        return filler_.dropsBusyTap && &tapped == &pot_ && pot_.getIsBusy() ? nullptr : &tapped;
    }

    // Ready lets the tap on a busy pot through to act, which finds no free bowl and gives the
    // no-space answer.
    Readiness check(const Station& station) const override {
        const bool hasNoSpace = filler_.noSpaceWhileBusy && &station == &pot_ && !firstFree(bowls_);
        return hasNoSpace ? Readiness::Ready : Appliance::check(station);
    }

    bool act(Station& station) override {
        if (&station != &pot_)
            pickUp(station, filler_.takeSound);
        else if (firstFree(bowls_))
            start();
        else
            return kitchen_.noSpace(filler_.noSpaceAt, filler_.noSpaceIsWrong);
        return true;
    }

    void open() override {
        if (filler_.startsAtOpening && pot_.isFree() && firstFree(bowls_))
            start();
    }

private:
    void start() {
        const float seconds = cookTime(filler_.dish);
        const Cooking cooking{
            .dish = filler_.dish, .seconds = seconds, .readyAfter = filler_.ready.of(seconds), .source = &pot_};
        pot_.announce(Event::Used);
        kitchen_.play(filler_.sound, seconds);
        if (filler_.cooks == BatchFiller::Cooks::InPot)
            cookInPot(cooking);
        else
            cookInBowls(cooking);
    }

    void cookInBowls(Cooking cooking) {
        if (filler_.potStaysBusy) {
            // The copy is taken before handOver is added, so the pot is released first. With
            // readyAfter 4, handOver 0.5 and stagger 0.2, the pot is free at 4 s and bowls 0, 1
            // and 2 are ready at 4.5, 4.7 and 4.9 s.
            Cooking run = cooking;
            run.showsBar = false;
            pot_.cook(run, [this] { pot_.empty(); });
        }
        cooking.readyAfter += filler_.handOver;
        for (Station* bowl : allFree(bowls_)) {
            Cooking own = cooking;
            own.readyAfter += spacing(*bowl);
            bowl->cook(own);
        }
    }

    void cookInPot(Cooking cooking) {
        cooking.showsBar = !filler_.barsOnBowls;
        if (filler_.barsOnBowls)
            for (Station* bowl : allFree(bowls_))
                bowl->bar().startItemProgress(cooking.seconds);

        const float pouring = filler_.pouring.of(cooking.seconds);
        pot_.cook(cooking, [this, pouring] {
            pot_.empty();
            if (pouring == 0)
                shareOut(filler_.handOver);
        });
        // The travel is longer by as much as the share-out is earlier, so the arrival stays the
        // same. With readyAfter 5, pouring 2 and handOver 0.5, it starts at 3 s, travels 2.5 s and
        // arrives at 5.5 s, just as 5 plus 0.5 without pouring.
        if (pouring > 0)
            pot_.inTime(cooking.readyAfter - pouring, [this, pouring] { shareOut(pouring + filler_.handOver); });
    }

    // Takes the bowls that are free at this moment, which need not be those that were free at the
    // tap. With none free nothing is handed out, and the pot is emptied all the same.
    void shareOut(float travel) {
        for (Station* bowl : allFree(bowls_)) {
            const Cooking portion{
                .dish = filler_.dish, .travel = travel + spacing(*bowl), .showsBar = false, .source = &pot_};
            bowl->reserve(portion, [this, bowl] { bowl->fill(filler_.dish); });
        }
    }

    /// Each vessel waits by its own number, whichever of the others are free.
    float spacing(const Station& bowl) const { return filler_.stagger * static_cast<float>(bowl.getIndex()); }

    // Declared first, because pot_ and bowls_ are initialised from it after the argument has been
    // moved away.
    const BatchFiller filler_;
    Station& pot_;
    const std::vector<Station*> bowls_;
};

} // namespace

void install(Kitchen& kitchen, BatchFiller filler) {
    kitchen.addAppliance(std::make_unique<BatchFillerRules>(kitchen, std::move(filler)));
}

} // namespace quillan

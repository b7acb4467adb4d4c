#include "restaurants/stations/pourer.h"

#include <algorithm>

#include "hud/level_boosters.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class PourerRules : public Appliance {
public:
    PourerRules(Kitchen& kitchen, Pourer pourer)
        : Appliance(kitchen), pourer_(std::move(pourer)), jug_(kitchen.station(pourer_.jug)),
          glasses_(kitchen.slots(pourer_.glasses)) {
        jug_.assign(*this, {Role::Source, pourer_.dish, glasses_});
        for (Station* glass : glasses_)
            glass->assign(*this, {Role::Slot});
    }

    Readiness check(const Station& station) const override {
        const bool takesBusyTap = pourer_.forgivesBusyTap || pourer_.retimesOnTap;
        return &station == &jug_ && takesBusyTap ? Readiness::Ready : Appliance::check(station);
    }

    bool act(Station& station) override {
        if (&station != &jug_) {
            pickUp(station, pourer_.takeSound);
            if (pourer_.refillsWhenTaken)
                start();
            return true;
        }
        if (pourer_.retimesOnTap && pouring_)
            return retime();
        ordered_ = allFree(glasses_);
        if (pourer_.needsTapPerGlass && jug_.getIsBusy())
            jug_.announce(Event::Used);
        return start() || jug_.getIsBusy() || kitchen_.noSpace(pourer_.noSpaceAt, false);
    }

    void open() override {
        if (pourer_.startsAtOpening)
            start();
    }

private:
    bool start() {
        if (!jug_.isFree() || !firstFree(glasses_))
            return false;
        if (pourer_.pace)
            pourer_.pace(pourer_);
        jug_.announce(Event::Used);
        jug_.reserve({.dish = pourer_.dish, .showsBar = false});
        pourNext(pourer_.leadIn);
        return true;
    }

    void pourNext(float leadIn) {
        const std::vector<Station*> waiting = waitingGlasses();
        if (waiting.empty())
            return putBack();

        pour(*waiting.front(), timeOfPour(waiting), leadIn);
    }

    bool retime() {
        std::vector<Station*> waiting = waitingGlasses();
        waiting.insert(waiting.begin(), pouring_);
        pour(*pouring_, timeOfPour(waiting), 0);
        return true;
    }

    void pour(Station& glass, float seconds, float leadIn) {
        const Cooking pour{.dish = pourer_.dish,
                           .seconds = seconds,
                           .readyAfter = std::max(pourer_.pouring.of(seconds), 0.0f),
                           .travel = leadIn + std::max(pourer_.approach.of(seconds), 0.0f),
                           .showsBar = false,
                           .source = &jug_};
        std::erase(ordered_, &glass);
        pouring_ = &glass;
        glass.reserve(pour, [this, &glass, pour] {
            kitchen_.play(pourer_.sound, pour.seconds);
            glass.cook(pour, [this] {
                pouring_ = nullptr;
                pourNext(0);
            });
        });
    }

    std::vector<Station*> waitingGlasses() const { return pourer_.needsTapPerGlass ? ordered_ : allFree(glasses_); }

    /// Also starts the bars that are not running yet.
    float timeOfPour(const std::vector<Station*>& waiting) const {
        const float seconds = cookTime(pourer_.dish) + pourer_.extraCookSeconds;
        float total = isNoCookingTime ? 0.1f : 0;
        for (Station* glass : waiting) {
            total += seconds * glass->bar().shareLeft();
            if (!glass->bar().isRunningDown())
                glass->bar().startItemProgress(seconds);
        }
        const auto count = static_cast<float>(waiting.size());
        return total / count / count;
    }

    void putBack() {
        jug_.announce(Event::Emptied);
        jug_.inTime(pourer_.returnSeconds, [this] {
            jug_.setIsBusy(false);
            if (pourer_.needsTapPerGlass && !ordered_.empty())
                start();
        });
    }

    Pourer pourer_;
    Station& jug_;
    const std::vector<Station*> glasses_;
    /// The glasses that were empty at the last tap and have not had their turn.
    std::vector<Station*> ordered_;
    Station* pouring_ = nullptr;
};

} // namespace

void install(Kitchen& kitchen, Pourer pourer) {
    kitchen.addAppliance(std::make_unique<PourerRules>(kitchen, std::move(pourer)));
}

} // namespace quillan

/*
 * Fills empty glasses from one jug, one glass at a time. A tap, the opening or a taken glass leads
 * to start, which reserves the carrier; pourNext then serves the first waiting glass and is called
 * again when that glass is done, until none waits and putBack frees the carrier. The carrier's
 * busy state covers the whole run and keeps a second from starting beside it. The flags leftStand_
 * and onWayBack_ remember where the jug is, and so whether the next pour needs the lead-in.
 */
#include "restaurants/stations/pourer.h"

#include <algorithm>
#include <utility>

#include "hud/level_boosters.h"
#include "restaurants/shared/cook_bar.h"
#include "restaurants/shared/kitchen.h"

namespace quillan {
namespace {

class PourerRules : public Appliance {
public:
    PourerRules(Kitchen& kitchen, Pourer pourer)
        : Appliance(kitchen), pourer_(std::move(pourer)), jug_(kitchen.station(pourer_.jug)),
          carrier_(pourer_.carrier ? kitchen.station(pourer_.carrier) : jug_),
          glasses_(kitchen.slots(pourer_.glasses)) {
        jug_.assign(*this, {Role::Source, pourer_.dish, glasses_});
        for (Station* glass : glasses_)
            glass->assign(*this, {Role::Slot});
    }

    Readiness check(const Station& station) const override {
        // Lets a tap through while the jug is out, which act needs in order to begin the pour
        // afresh.
        return &station == &jug_ && pourer_.restartsOnTap ? Readiness::Ready : Appliance::check(station);
    }

    bool act(Station& station) override {
        if (&station != &jug_) {
            pickUp(station, pourer_.takeSound);
            if (pourer_.refillsWhenTaken)
                start();
            return true;
        }
        if (pourer_.restartsOnTap && carrier_.getIsBusy())
            return pourAfresh() || kitchen_.noSpace(pourer_.noSpaceAt, false);
        // Has to be noted before start, whose first pour may already read it. When the carrier is
        // busy the note stays for the run under way, and the tap still counts as a success.
        ordered_ = allFree(glasses_);
        // An idle jug gets its Used from start, so it is announced here only when start is going
        // to refuse.
        if (pourer_.needsTapPerGlass && carrier_.getIsBusy())
            jug_.announce(Event::Used);
        return start() || carrier_.getIsBusy() || kitchen_.noSpace(pourer_.noSpaceAt, false);
    }

    void open() override {
        if (pourer_.startsAtOpening)
            start();
    }

private:
    bool start() {
        if (!carrier_.isFree() || !firstFree(glasses_))
            return false;
        // Called before any of the times are read. It may rewrite pourer_, which is why that
        // member is not const.
        if (pourer_.pace)
            pourer_.pace(pourer_);
        jug_.announce(Event::Used);
        // The way back can be used by one run only, so the flag is cleared as it is read.
        const bool onWayBack = std::exchange(onWayBack_, false);
        carrier_.reserve({.dish = pourer_.dish, .showsBar = false});
        leftStand_ = onWayBack;
        pourNext(onWayBack ? 0 : leaveStand());
        return true;
    }

    /// The lead-in.
    float leaveStand() {
        if (pourer_.leavesAtTap)
            leftStand_ = true;
        else
            carrier_.inTime(pourer_.leadIn, [this] { leftStand_ = true; });
        return pourer_.leadIn;
    }

    bool pourAfresh() {
        // Emptied before the free glasses are listed, so that the glass under the jug is among
        // them. If the jug was over no glass and none is free, the result is false and the tap
        // ends in the no-space sign.
        if (Station* glass = std::exchange(pouring_, nullptr))
            glass->empty();
        ordered_ = allFree(glasses_);
        if (waitingGlasses().empty())
            return false;
        jug_.announce(Event::Used);
        // Also calls off the jug's way back.
        carrier_.reserve({.dish = pourer_.dish, .showsBar = false});
        pourNext(leftStand_ ? 0 : leaveStand());
        return true;
    }

    // Only the first pour of a run can have a lead-in, since the later calls come from a finished
    // glass and pass 0. Times below zero are cut to zero.
    void pourNext(float leadIn) {
        const std::vector<Station*> waiting = waitingGlasses();
        if (waiting.empty())
            return putBack();

        const float seconds = timeOfPour(waiting);
        const Cooking pour{.dish = pourer_.dish,
                           .seconds = seconds,
                           .readyAfter = std::max(pourer_.pouring.of(seconds), 0.0f),
                           .travel = leadIn + std::max(pourer_.approach.of(seconds), 0.0f),
                           .showsBar = false,
                           .source = &jug_};
        Station* glass = waiting.front();
        // The glass has had its turn: if it is taken later in the run, it needs a new tap to be
        // filled again.
        std::erase(ordered_, glass);
        pouring_ = glass;
        glass->reserve(pour, [this, glass, pour] {
            kitchen_.play(pourer_.sound, pour.seconds);
            glass->cook(pour, [this] {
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
        carrier_.announce(Event::Emptied);
        carrier_.inTime(pourer_.returnSeconds, [this] {
            // Only now can start succeed again. From here the jug may still count as on its way
            // back for a while, although it is free.
            carrier_.setIsBusy(false);
            if (pourer_.wayBackSeconds > 0) {
                onWayBack_ = true;
                carrier_.inTime(pourer_.wayBackSeconds, [this] { onWayBack_ = false; });
            }
            // Serves taps that came while the jug was returning: they filled ordered_, but start
            // turned them down because the carrier was busy.
            if (pourer_.needsTapPerGlass && !ordered_.empty())
                start();
        });
    }

    Pourer pourer_;
    Station& jug_;
    Station& carrier_;
    const std::vector<Station*> glasses_;
    /// The glass that the jug is on its way to or over.
    Station* pouring_ = nullptr;
    bool leftStand_ = false;
    bool onWayBack_ = false;
    /// The glasses that were empty at the last tap and have not had their turn.
    std::vector<Station*> ordered_;
};

} // namespace

void install(Kitchen& kitchen, Pourer pourer) {
    kitchen.addAppliance(std::make_unique<PourerRules>(kitchen, std::move(pourer)));
}

} // namespace quillan

/*
 * Keeps the state of one cooking place and moves it on by time: a portion may be reserved, cooked
 * until ready and perhaps burnt, or put in ready-made, and emptying frees the place. Each of these
 * changes goes through setState, which also wipes the timeline, so a new stage must set its timer
 * afterwards. Listeners are told of changes with the current Cooking, so that is filled in before
 * the first announcement. Taps and the chef's visits are judged beside this state and do not
 * change the food.
 */
#include "restaurants/shared/station.h"

#include <algorithm>

#include "core/sounds.h"
#include "core/tap_effects.h"
#include "hud/level_boosters.h"
#include "play/station_feedback.h"
#include "restaurants/shared/cook_bar.h"

namespace quillan {
namespace {

constexpr int kTickMarkDepth = 100;
constexpr int kBarDepth = 110;
constexpr int kOpaque = 255;

} // namespace

// The row is held by reference and must outlive the station.
Station::Station(std::string_view picture, const StationRow& row, bool open, Node& overlay)
    : MSSprite(picture), row_(row), open_(open), timeline_(add<Node>({})),
      tickMark_(overlay.add<Sprite>({.at = row.tick, .depth = kTickMarkDepth, .scale = 0, .hidden = true},
                                    "NewDRightMark.png")),
      bar_(overlay.add<CookBar>({.at = row.bar, .depth = kBarDepth})) {
    setIdentity(row.id);
    setVisible(open);
}

void Station::on(Event event, Listener listener) {
    listeners_.emplace_back(event, std::move(listener));
}

void Station::on(Event event, std::function<void()> listener) {
    on(event, [listener = std::move(listener)](const Cooking&) { listener(); });
}

void Station::announce(Event event) const {
    // Listeners run in the order they were added. None may add another during this loop, since
    // growing the vector would invalidate it.
    for (const auto& [awaited, listener] : listeners_)
        if (awaited == event)
            listener(cooking_);
}

void Station::setTouchAreas(std::vector<const Node*> areas) {
    setTouchTest([areas = std::move(areas)](Vec2 point) {
        return std::any_of(areas.begin(), areas.end(), [point](const Node* area) { return area->isHit(point); });
    });
}

bool Station::takesTapAt(Vec2 point) const {
    const bool answers = [this] {
        switch (row_.answers) {
        case Answers::WhileShown:
            // A touch test stands in for visibility, so a hidden station that has one can still
            // answer.
            return touchTest_ || isVisible();
        case Answers::WhenReady:
            return getIsItemReady();
        case Answers::WhenBurnt:
            return getIsBurned();
        case Answers::UnlessBusy:
            return !getIsBusy();
        default:
            return true;
        }
    }() && (!answersWhile_ || answersWhile_());
    // A picture below full opacity is taken, fading or not yet open: it is there to be seen, not tapped.
    const bool opaque = opacity() == kOpaque || answersFaded_;
    return open_ && row_.tap != OnTap::None && opaque && answers && covers(point);
}

void Station::draw(Canvas& canvas, const Brush& brush) const {
    if (drawsItself_)
        MSSprite::draw(canvas, brush);
}

bool Station::needsChef() const {
    return row_.tap == OnTap::Walk || (row_.tap == OnTap::DirectUnlessBurnt && getIsBurned()) ||
           (row_.tap == OnTap::DirectUnlessReady && getIsItemReady());
}

void Station::squash() {
    run(quillan::squash(restingScale_.x, restingScale_.y));
}

void Station::expectChef() {
    // Visits are counted, so the mark outlasts the first of two: the count goes 2, 1, 0, and the
    // mark hides at 0.
    ++visitsDue_;
    showRightMarkGL(tickMark_);
}

void Station::receiveChef() {
    if (--visitsDue_ <= 0)
        forgetChef();
}

void Station::forgetChef() {
    visitsDue_ = 0;
    hideRightMarkGL(tickMark_);
}

void Station::assign(Appliance& appliance, Duty duty) {
    appliance_ = &appliance;
    duty_ = std::move(duty);
}

void Station::setState(bool busy, bool ready, bool burnt) {
    // Drops pending arrival, cooking and burning callbacks. Without this, food taken while burning
    // would still spoil the empty slot later.
    timeline_->stopActions();
    burning_ = false;
    setIsBusy(busy);
    setIsItemReady(ready);
    setIsBurned(burnt);
}

void Station::reserve(const Cooking& cooking, std::function<void()> onArrival) {
    cooking_ = cooking;
    setReceipe(cooking.dish);
    setState(true, false, false);
    announce(Event::Loading);
    if (onArrival && cooking.travel > 0)
        inTime(cooking.travel, std::move(onArrival));
    else if (onArrival)
        onArrival();
}

void Station::cook(const Cooking& cooking, std::function<void()> onCooked) {
    cooking_ = cooking;
    setReceipe(cooking_.dish);
    setState(true, false, false);
    // Food that burns needs its bar back the moment it is ready.
    if (cooking_.showsBar)
        bar_->startItemProgress(cooking_.burnSeconds > 0 ? std::min(cooking_.seconds, cooking_.readyAfter)
                                                         : cooking_.seconds);
    announce(Event::Started);
    inTime(cooking_.readyAfter, [this, onCooked = std::move(onCooked)] {
        setState(false, true, false);
        announce(Event::Cooked);
        if (onCooked)
            onCooked();
        // The Cooked listeners or onCooked may have emptied the slot by now, and then burning must
        // not start.
        if (getIsItemReady() && cooking_.burnSeconds > 0 && !isNoBurning)
            startBurning();
    });
}

void Station::startBurning() {
    burning_ = true;
    bar_->startBurning(cooking_.burnSeconds);
    announce(Event::Burning);
    inTime(cooking_.burnSeconds, [this] {
        Sound_FoodBurn();
        spoil();
    });
}

void Station::fill(int dish, bool burnt) {
    // With showsBar false, a later call of empty leaves the bar alone, as none was started for
    // this food.
    cooking_ = {.dish = dish, .showsBar = false};
    setReceipe(dish);
    setState(false, true, burnt);
    announce(Event::Cooked);
}

void Station::spoil() {
    setState(false, true, true);
    announce(Event::Burnt);
}

// Ends the burn timer with the rest of the timeline and starts no new one, so saved food does not
// burn again by itself.
void Station::unburn() {
    setState(false, true, false);
    bar_->stopItemProgress();
    announce(Event::Saved);
}

void Station::empty() {
    setState(false, false, false);
    if (cooking_.showsBar)
        bar_->stopItemProgress();
    announce(Event::Emptied);
}

} // namespace quillan

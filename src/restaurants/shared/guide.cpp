/*
 * Decides which stations a walk-through lets the player and the chef use, and shows, hides or
 * repeats its hint as taps, chef visits and cooked food are reported. beginSteps puts up the
 * overlay that the other calls consult; without one, onActed and onFoodCooked do nothing. Where a
 * source's row gives kWhenCooked as its delay, onActed leaves the step standing and onFoodCooked
 * moves it on. The message overlay has a handle of its own and leaves the steps alone.
 */
#include "restaurants/shared/guide.h"

#include <algorithm>

#include "play/level_state.h"

namespace quillan {

std::vector<int> Guide::getHintActivitySteps(int dish) const {
    for (const WalkThrough& walkThrough : description_.walkThroughs)
        if (walkThrough.dish == dish)
            return walkThrough.steps;
    return {};
}

// The first match wins, so a row for certain dishes must stand before a general one, with an empty
// dish list, for the same step.
const HintRow* Guide::hintRow(int step) const {
    for (const HintRow& row : description_.hints)
        if (row.step == step &&
            (row.dishes.size() == 0 || std::count(row.dishes.begin(), row.dishes.end(), SelectedHintActivity)))
            return &row;
    return nullptr;
}

void Guide::beginSteps(std::vector<int> steps, bool bind) {
    // Must come first, since the next line overwrites the handle through which the old overlay is
    // removed.
    endSteps();
    steps_ = WalkThroughHint::CreateHintFor(restaurant_, std::move(steps));
    steps_->isCompulsory = description_.rules.walkThroughIsCompulsory;
    binds_ = bind;
}

void Guide::endSteps() {
    if (steps_)
        steps_->remove();
}

bool Guide::checkHintStep(int step) const {
    // Steps that do not bind forbid nothing. Without steps, isHintAvailable alone decides,
    // whatever the step.
    return steps_ ? binds_ && !isAt(step) : isHintAvailable;
}

void Guide::onTapped(const Station& station) {
    const bool keepsHint =
        station.row().keepsHint || (description_.rules.stationsKeepHint && station.step() != kServeStep);
    if (steps_ && isHintAvailable && !keepsHint)
        steps_->HideHint();
}

bool Guide::admitsChefTo(const Station& station) const {
    const StepGate gate = description_.rules.stepGate;
    const bool held = station.step() == kServeStep || gate == StepGate::EveryStation ||
                      (gate == StepGate::Toppings && station.duty().role == Role::Topping);
    if (!held)
        return true;
    // With binding steps at 10, a held station of identity 12 and step 10 is refused if `own` is
    // set and admitted if not.
    const bool own =
        station.row().arrivalNeedsOwnStep || (description_.rules.arrivalNeedsOwnStep && station.step() != kServeStep);
    return !checkHintStep(own ? station.getIdentity() : station.step());
}

float Guide::delayAfter(const Station& station) const {
    const bool startedItself = station.getIsBusy() && station.cooking().source == &station;
    // A station whose own tap started its cooking counts as a source too. A delay in the row wins
    // over both defaults, even when it is 0.
    const bool isSource = station.duty().role == Role::Source || startedItself;
    return station.row().hintDelay.value_or(isSource ? description_.rules.hintDelay : 0);
}

void Guide::onActed(const Station& station, bool hadEffect) {
    if (!isAt(station.step()))
        return;
    if (!hadEffect)
        return steps_->ShowHintAgain();
    // What follows the customer and the dustbin is for the level to say.
    if (station.step() == kServeStep || station.step() == kDustbin)
        return;
    const float delay = delayAfter(station);
    if (delay == 0)
        steps_->ShowHint();
    else if (delay != kWhenCooked)
        steps_->ShowHintAfter(delay);
}

void Guide::onFoodCooked(const Station& slot) {
    // The first step is the customer's to bring, however soon a pot that cooks by itself is done.
    if (!steps_ || steps_->getCurrentHint() == 0 || !slot.cooking().showsBar)
        return;
    const Station* source = slot.cooking().source;
    if (source && source->row().hintDelay == kWhenCooked && isAt(source->step()))
        steps_->ShowHint();
    else if (description_.rules.barAdvancesHint && isHintAvailable && steps_->getNextHint() == slot.getIdentity())
        steps_->ShowHint();
}

WalkThroughHint& Guide::newMessage() {
    removeMessage();
    message_ = WalkThroughHint::CreateHintFor(restaurant_);
    return *message_.get();
}

void Guide::removeMessage() {
    if (message_)
        message_->remove();
}

} // namespace quillan

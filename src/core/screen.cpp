/*
 * Turns touches into button actions. A touch in the phase that the screen acts on goes to
 * dispatch, which gives up if the screen is locked and otherwise looks for the first button that
 * accepts it. Then press squashes the button, plays its sound and runs the action, at once or
 * behind the lock.
 */
#include "core/screen.h"

#include "core/tap_effects.h"
#include "engine/actions.h"

namespace quillan {

Screen::Screen(TouchPhase actsOn) : actsOn_(actsOn), lock_(add<Node>({})) {
    EnableTouch();
}

bool Screen::onTouchesBegan(const Touch& touch) {
    if (actsOn_ == TouchPhase::Began)
        dispatch(touch);
    // Claims the touch even if nothing was hit, so that a screen acting on Ended gets its end.
    return true;
}

void Screen::onTouchesEnded(const Touch& touch) {
    if (actsOn_ == TouchPhase::Ended)
        dispatch(touch);
}

void Screen::onTap(Node* button, std::function<void()> action, Tap tap) {
    // Drops the entries of removed buttons, so that the list does not grow as buttons are
    // replaced.
    std::erase_if(targets_, [](const TapTarget& target) { return !target.node; });
    // A button registered at scale 0 has yet to appear; squashing it around 0 would leave it
    // invisible.
    const bool popsInLater = button->scaleX() == 0 || button->scaleY() == 0;
    const Vec2 scale = popsInLater ? Vec2{1, 1} : Vec2{button->scaleX(), button->scaleY()};
    targets_.push_back({button, scale, std::move(action), std::move(tap)});
}

void Screen::lockFor(float seconds) {
    lock_->run(act::delay(seconds));
}

void Screen::dispatch(const Touch& touch) {
    if (isLocked())
        return;
    for (const TapTarget& target : targets_) {
        const Node* button = target.node.get();
        // Returns without touching the list again, since the action may add targets and invalidate
        // the loop's iterators.
        if (button && button->isShown() && button->isHit(touch.location) && (!target.tap.when || target.tap.when()))
            return press(target);
    }
    onTapElsewhere(touch);
}

// Takes a copy, because the action may register further buttons.
void Screen::press(TapTarget target) {
    if (target.tap.squashes)
        target.node->run(squash(target.restingScale.x, target.restingScale.y));
    if (target.tap.sound)
        target.tap.sound();
    if (target.tap.delay > 0)
        lockThen(target.tap.delay, std::move(target.action));
    else
        target.action();
}

} // namespace quillan

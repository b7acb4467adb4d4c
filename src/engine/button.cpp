/*
 * Turns a touch into a tap or a scroll. Touches are passed on to an enclosing scroll view, and
 * wouldTap asks whether that view is dragging, both for the pressed look and for the release.
 * held_ marks a touch in progress, so that a button that leaves in the middle of one cancels it.
 */
#include "engine/button.h"

#include "engine/scroll_view.h"

namespace quillan {

Button::Button(std::string_view picture, std::function<void()> onTap) : Sprite(picture), onTap_(std::move(onTap)) {
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void Button::setPressedPicture(std::string_view picture) {
    // The picture showing now becomes the resting one, so the button must not be pressed when this
    // is called.
    restingPicture_ = pictureName();
    pressedPicture_ = picture;
}

void Button::showPressed(bool pressed) {
    if (!pressedPicture_.empty())
        setTexture(pressed ? pressedPicture_ : restingPicture_);
}

bool Button::wouldTap(const Touch& touch) const {
    const ScrollView* view = ancestor<ScrollView>();
    return isShown() && isHit(touch.location) && !(view && view->isDragging());
}

bool Button::onTouchesBegan(const Touch& touch) {
    if (!isShown() || !isHit(touch.location))
        return false;
    // The view refuses a touch on the part of the button that it clips away.
    if (ScrollView* view = ancestor<ScrollView>(); view && !view->onTouchesBegan(touch))
        return false;
    held_ = true;
    showPressed(true);
    return true;
}

void Button::onTouchesMoved(const Touch& touch) {
    if (ScrollView* view = ancestor<ScrollView>())
        view->onTouchesMoved(touch);
    showPressed(wouldTap(touch));
}

void Button::onTouchesEnded(const Touch& touch) {
    // Asked before onTouchesCancelled, which tells the view that the touch is over and may change
    // its dragging state.
    const bool tapped = wouldTap(touch);
    onTouchesCancelled();
    // A copy, because it may give the button another.
    if (const auto onTap = onTap_; tapped && onTap)
        onTap();
}

void Button::onTouchesCancelled() {
    held_ = false;
    showPressed(false);
    if (ScrollView* view = ancestor<ScrollView>())
        view->onTouchesCancelled();
}

void Button::onExit() {
    if (held_)
        onTouchesCancelled();
}

} // namespace quillan

#include "engine/button.h"

#include "engine/scroll_view.h"

namespace quillan {

Button::Button(std::string_view picture, std::function<void()> onTap) : Sprite(picture), onTap_(std::move(onTap)) {
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

void Button::setPressedPicture(std::string_view picture) {
    restingPicture_ = pictureName();
    pressedPicture_ = picture;
}

void Button::showPressed(bool pressed) {
    if (!pressedPicture_.empty())
        setTexture(pressed ? pressedPicture_ : restingPicture_);
}

bool Button::wouldTap(const Touch& touch) const {
    const ScrollView* view = ancestor<ScrollView>();
    return isHit(touch.location) && !(view && view->isDragging());
}

bool Button::onTouchesBegan(const Touch& touch) {
    if (!isShown() || !isHit(touch.location))
        return false;
    // The view refuses a touch on the part of the button that it clips away.
    if (ScrollView* view = ancestor<ScrollView>(); view && !view->onTouchesBegan(touch))
        return false;
    showPressed(true);
    return true;
}

void Button::onTouchesMoved(const Touch& touch) {
    if (ScrollView* view = ancestor<ScrollView>())
        view->onTouchesMoved(touch);
    showPressed(wouldTap(touch));
}

void Button::onTouchesEnded(const Touch& touch) {
    const bool tapped = wouldTap(touch);
    if (ScrollView* view = ancestor<ScrollView>())
        view->onTouchesEnded(touch);
    showPressed(false);
    if (tapped && onTap_)
        onTap_();
}

} // namespace quillan

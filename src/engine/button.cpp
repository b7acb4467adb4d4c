#include "engine/button.h"

#include "engine/scroll_view.h"

namespace quillan {

Button::Button(std::string_view picture, std::function<void()> onTap) : Sprite(picture), onTap_(std::move(onTap)) {
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

bool Button::onTouchesBegan(const Touch& touch) {
    if (!isShown() || !isHit(touch.location))
        return false;
    // The view refuses a touch on the part of the button that it clips away.
    ScrollView* view = ancestor<ScrollView>();
    return !view || view->onTouchesBegan(touch);
}

void Button::onTouchesMoved(const Touch& touch) {
    if (ScrollView* view = ancestor<ScrollView>())
        view->onTouchesMoved(touch);
}

void Button::onTouchesEnded(const Touch& touch) {
    ScrollView* view = ancestor<ScrollView>();
    const bool dragged = view && view->isDragging();
    if (view)
        view->onTouchesEnded(touch);
    if (!dragged && isHit(touch.location) && onTap_)
        onTap_();
}

} // namespace quillan

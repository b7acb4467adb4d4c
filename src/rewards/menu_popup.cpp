/*
 * Gives popups under a menu bar a way to switch that bar off for a while and buttons that respect
 * the popup's lock. A subclass pairs holdBar with releaseBar, and leaving the screen releases as
 * well.
 */
#include "rewards/menu_popup.h"

#include "core/menu_bar.h"
#include "core/sounds.h"
#include "core/tap_effects.h"
#include "engine/button.h"

namespace quillan {

MenuPopup::MenuPopup(std::string_view panel, Vec2 panelAt, TouchPhase actsOn)
    : Popup({.panel = panel, .panelAt = panelAt, .actsOn = actsOn, .swallows = false}) {}

MenuBar* MenuPopup::hostingBar() const {
    return dynamic_cast<MenuBar*>(parent());
}

void MenuPopup::holdBar() {
    // A bar that only shows the wallet is off already, and has to stay off.
    if (MenuBar* bar = nearestMenuBar(this); bar && bar->isTouchEnabled()) {
        bar->DisableTouch();
        // Calling holdBar twice is harmless: the bar is off by then, and the first hold is kept.
        heldBar_ = bar;
    }
}

void MenuPopup::releaseBar() {
    if (heldBar_)
        heldBar_->setTouchEnabled(true);
    // Forgetting the bar makes a later release, such as the one on exit, do nothing.
    heldBar_ = nullptr;
}

Button* MenuPopup::addListButton(Node* list, std::string_view picture, Vec2 at, std::function<void()> action) {
    auto* button = list->add<Button>({.at = at}, picture);
    button->setOnTap([this, button, action = std::move(action)] {
        if (isLocked())
            return;
        TapEffect(button);
        Sound_TapSound();
        action();
    });
    return button;
}

} // namespace quillan

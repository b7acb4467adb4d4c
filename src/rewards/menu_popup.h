#pragma once

#include <functional>
#include <string_view>

#include "core/popup.h"

namespace quillan {

class Button;
class MenuBar;

/// A popup of the menu bar. It swallows no touches, so that the bar's buttons stay live.
class MenuPopup : public Popup {
protected:
    MenuPopup(std::string_view panel, Vec2 panelAt, TouchPhase actsOn = TouchPhase::Began);

    /// Null when the parent is not a menu bar.
    MenuBar* hostingBar() const;
    /// Switches the nearest bar's buttons off, until `releaseBar` or until the popup goes.
    void holdBar();
    void releaseBar();

    /// A button that scrolls with a list. It acts when the touch ends, unless the popup is locked.
    Button* addListButton(Node* list, std::string_view picture, Vec2 at, std::function<void()> action);

    void onExit() override { releaseBar(); }

private:
    Handle<Node> heldBar_;
};

} // namespace quillan

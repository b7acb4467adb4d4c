#pragma once

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/screen.h"

namespace quillan {

enum class PopupEntrance {
    Wobble,
    WobbleWithSound,
    /// The popup has an animation of its own, or calls `EntryEffect` when it is ready.
    Own,
};

struct PopupStyle {
    std::string_view panel;
    Vec2 panelAt = kScreenCentre;
    TouchPhase actsOn = TouchPhase::Began;
    /// Popups under the menu bar do not, so that the bar's buttons stay live.
    bool swallows = true;
    PopupEntrance entrance = PopupEntrance::Wobble;
};

/// A dimmer, and above it an inner layer with a panel. Adding one to a parent opens it. It ignores taps while the inner
/// layer runs an action (its entry, its exit, a button's delay) and while another popup is its child.
///
///     Question::Question() : Popup({.panel = "NewUIPopupBG4.png", .panelAt = {572, 340}}) {
///         addTitle("RESET", 60, {300, 60}, {260, 319});
///         addCloseButton("NewUIPopupClose1.png", {815, 482});
///         MSSprite* yes = addSprite(panel(), "NewExitBtnYes.png", {137, 63});
///         addCaption(yes, "Sure!", 40, {40, 30}, {0, 4});
///         onTap(yes, [this] { confirm(); }, {.delay = 0.4f});
///     }
class Popup : public Screen {
public:
    /// Plays the exit effect, after which the popup is removed.
    virtual void close();

protected:
    explicit Popup(const PopupStyle& style);

    MSSprite* dimmer() const { return dimmer_; }
    Layer* inner() const { return inner_; }
    MSSprite* panel() const { return panel_; }

    void EntryEffect();
    /// White and outlined, on the panel.
    Label* addTitle(std::string_view key, float size, Size box, Vec2 at);
    /// On the inner layer.
    MSSprite* addCloseButton(std::string_view picture, Vec2 at, Tap tap = {});
    void closeOnTap(Node* button, Tap tap = {});

    bool isLocked() const override;

private:
    MSSprite* dimmer_;
    Layer* inner_;
    MSSprite* panel_;
};

} // namespace quillan

/*
 * Builds a popup as a dimmed backdrop with an inner layer above it that holds the panel and close
 * button. Entrance and exit effects receive the backdrop and the inner layer separately, so
 * contents should go into the inner layer or the panel to move with them.
 */
#include "core/popup.h"

#include <algorithm>

#include "core/popup_effects.h"

namespace quillan {

Popup::Popup(const PopupStyle& style)
    : Screen(style.actsOn), dimmer_(addSprite(this, "Complete_PopupBg.png", kScreenCentre)), inner_(add<Layer>({})),
      panel_(addSprite(inner_, style.panel, style.panelAt)) {
    setSwallowsTouches(style.swallows);
    setLockNode(inner_);
    // Any other entrance runs no effect here, which leaves a subclass free to call `EntryEffect`
    // itself.
    if (style.entrance == PopupEntrance::Wobble)
        EntryEffect();
    else if (style.entrance == PopupEntrance::WobbleWithSound)
        PopupEntryStart(inner_, dimmer_, this);
}

void Popup::EntryEffect() {
    PopupEntry1(inner_, dimmer_, this);
}

void Popup::close() {
    PopupExit1(inner_, dimmer_, this);
}

Label* Popup::addTitle(std::string_view key, float size, Size box, Vec2 at) {
    return createLabelTTF(panel_, key, {.size = size, .box = box, .at = at, .outline = kTitleOutline});
}

MSSprite* Popup::addCloseButton(std::string_view picture, Vec2 at, Tap tap) {
    MSSprite* button = addSprite(inner_, picture, at);
    closeOnTap(button, std::move(tap));
    return button;
}

void Popup::closeOnTap(Node* button, Tap tap) {
    onTap(
        button, [this] { close(); }, std::move(tap));
}

// A popup opened on top locks this one for as long as it stays a child. Only direct children
// count, so one added to `inner_` would not.
bool Popup::isLocked() const {
    const auto isPopup = [](const auto& child) { return dynamic_cast<const Popup*>(child.get()) != nullptr; };
    return Screen::isLocked() || std::any_of(children().begin(), children().end(), isPopup);
}

} // namespace quillan

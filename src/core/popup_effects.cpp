/*
 * Brings popups in and takes them out by running actions on their nodes. Both entries share one
 * wobble and differ in whether a sound is played, while both exits hand their own departure to a
 * common helper. That helper makes the removal the last step of the layer's sequence, so a popup
 * goes away by itself only if it has a layer.
 */
#include "core/popup_effects.h"

#include "core/menu_bar.h"
#include "engine/actions.h"

namespace quillan {
namespace {

constexpr float kStep = 0.2f;

void wobbleIn(Node* layer, Node* background) {
    if (layer) {
        layer->setScale(0.9f);
        // Stretches tall, then wide, then settles. The targets are absolute, so the layer ends at
        // scale 1 whatever scale it had before.
        layer->run(act::sequence({act::scaleTo(kStep, 1, 1.1f), act::scaleTo(kStep, 1.1f, 1), act::scaleTo(kStep, 1)}));
    }
    if (background) {
        background->setOpacity(0);
        background->run(act::fadeIn(kStep));
    }
}

void removePopup(Node* popup) {
    if (!popup)
        return;
    // Has to come before the removal, while the popup still has its parent.
    if (auto* bar = dynamic_cast<MenuBar*>(popup->parent()))
        bar->CheckParent();
    popup->remove();
}

void leave(Node* layer, Node* background, Node* popup, const Action& departure) {
    if (background)
        background->run(act::fadeOut(kStep));
    // The handle gives null if the popup is destroyed during the departure, and removePopup then
    // does nothing.
    if (layer)
        layer->run(act::sequence({departure, act::call([popup = Handle<Node>(popup)] { removePopup(popup.get()); })}));
}

} // namespace

void PopupEntry1(Node* layer, Node* background, Node* popup) {
    if (popup)
        popup->run(act::delay(kStep));
    wobbleIn(layer, background);
}

void PopupEntryStart(Node* layer, Node* background, Node* popup) {
    if (popup)
        popup->after(kStep, PopupIn_SFX);
    wobbleIn(layer, background);
}

void PopupExit1(Node* layer, Node* background, Node* popup) {
    leave(layer, background, popup,
          act::sequence({act::delay(0.1f), act::ease(Ease::BackIn, act::scaleTo(kStep, 0.8f)), act::hide()}));
}

void PopupExit(Node* layer, Node* background, Node* popup) {
    // Keeps the layer's own height, so that it moves straight sideways.
    const Vec2 outside{-kScreen.width, layer ? layer->position().y : 0};
    leave(layer, background, popup,
          act::sequence({act::delay(kStep), act::ease(Ease::BackIn, act::moveTo(0.5f, outside))}));
}

} // namespace quillan

/*
 * Climbs from the node's parent, never testing the node itself, and passes over an owner whose bar
 * is null.
 */
#include "core/menu_bar.h"

namespace quillan {

MenuBar* nearestMenuBar(const Node* node) {
    for (Node* above = node->parent(); above; above = above->parent()) {
        if (auto* bar = dynamic_cast<MenuBar*>(above))
            return bar;
        if (const auto* owner = dynamic_cast<MenuBarOwner*>(above); owner && owner->menuBar())
            return owner->menuBar();
    }
    return nullptr;
}

} // namespace quillan

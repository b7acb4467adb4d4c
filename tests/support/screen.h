#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace quillan {

/// A picture or a text on screen.
struct ShownItem {
    Node* node;
    bool isText;
    /// The picture's name, or the text.
    std::string name;
    /// In the design space.
    Rect box;
    /// The part of the box that is within the screen and within its scroll views.
    Rect visibleBox;
};

/// The sprites and labels of the running scene that are on screen, in drawing order. Transparent ones count.
std::vector<ShownItem> shownItems();

/// Those of them that are the node's or its descendants'.
std::vector<ShownItem> shownItemsOf(const Node& root);

/// The running scene's nodes in drawing order, the hidden ones included.
std::vector<Node*> sceneNodes();

/// Without its namespace.
std::string classNameOf(const Node& node);
/// The class of the running scene's main layer; empty when there is none.
std::string screenName();
/// The classes of the open popups, back to front.
std::vector<std::string> popupNames();
/// Null when none is open.
Node* frontPopup();

} // namespace quillan

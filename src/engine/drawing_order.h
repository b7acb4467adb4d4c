#pragma once

#include <vector>

#include "engine/node.h"

namespace quillan {

struct PlacedNode {
    Node* node;
    /// From the node's own space to the design space.
    Affine world;
    /// The nearest ancestor that clips it, or null.
    const Node* clipper;
};

enum class Include { Shown, Hidden };

/// A tree's nodes from back to front: those that are shown, or the hidden ones as well.
std::vector<PlacedNode> drawingOrder(Node& root, Include include = Include::Shown);

void drawTree(Node& root, Canvas& canvas);

} // namespace quillan

/*
 * Flattens a node tree into back-to-front order and draws it. A recursive walk places each node
 * among its children by depth and carries down its world transform and nearest clipper; a stable
 * sort by global depth then overrides the tree order. Drawing follows that list and changes the
 * canvas clips only where the clipper changes.
 */
#include "engine/drawing_order.h"

#include <algorithm>

namespace quillan {
namespace {

void collect(const PlacedNode& placed, Include include, std::vector<PlacedNode>& order) {
    std::vector<Node*> children;
    for (const auto& child : placed.node->children())
        if (child->isVisible() || include == Include::Hidden)
            children.push_back(child.get());
    if (children.empty())
        return order.push_back(placed);

    const auto byDepth = [](const Node* a, const Node* b) { return a->depth() < b->depth(); };
    // Stable, so siblings of equal depth keep the order in which they were added to the list.
    if (!std::is_sorted(children.begin(), children.end(), byDepth))
        std::stable_sort(children.begin(), children.end(), byDepth);

    // A node's own clip holds for its descendants; the node itself keeps the clipper it was given.
    const Node* clipper = placed.node->clip() ? placed.node : placed.clipper;
    const auto visit = [&](Node* child) {
        collect({child, placed.world * child->transform(), clipper}, include, order);
    };
    // Children below depth 0 go behind their parent: depths 0, -1, 2 give -1, the parent, 0, 2.
    const auto front = std::find_if(children.begin(), children.end(), [](Node* child) { return child->depth() >= 0; });
    std::for_each(children.begin(), front, visit);
    order.push_back(placed);
    std::for_each(front, children.end(), visit);
}

std::vector<Clip> clipsOf(const Node* clipper) {
    std::vector<Clip> clips;
    for (const Node* node = clipper; node; node = node->parent()) {
        if (std::optional<Clip> clip = node->clip()) {
            clip->transform = node->worldTransform() * clip->transform;
            // The walk goes upwards, so inserting at the front leaves the outermost clip first.
            clips.insert(clips.begin(), *clip);
        }
    }
    return clips;
}

} // namespace

std::vector<PlacedNode> drawingOrder(Node& root, Include include) {
    std::vector<PlacedNode> order;
    if (root.isVisible() || include == Include::Hidden)
        collect({&root, root.worldTransform(), nullptr}, include, order);
    std::stable_sort(order.begin(), order.end(), [](const PlacedNode& a, const PlacedNode& b) {
        return a.node->globalDepth() < b.node->globalDepth();
    });
    return order;
}

void drawTree(Node& root, Canvas& canvas) {
    const Node* clipper = nullptr;
    for (const PlacedNode& placed : drawingOrder(root)) {
        const Affine& world = placed.world;
        // Equal products mean a determinant of 0: the node is squashed to a line or a point and
        // covers no area.
        if (placed.node->opacity() == 0 || world.a * world.d == world.b * world.c)
            continue;
        if (placed.clipper != clipper)
            canvas.setClips(clipsOf(clipper = placed.clipper));
        placed.node->draw(canvas, placed.node->brush(world));
    }
    // Leaves the canvas without clips for whoever draws next.
    if (clipper)
        canvas.setClips({});
}

} // namespace quillan

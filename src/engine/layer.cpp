/*
 * Layers that fill the screen or a colour, show one page at a time, or scroll planes at different
 * speeds. Pages and planes are child layers, and the lists here keep plain pointers to them.
 */
#include "engine/layer.h"

namespace quillan {

Layer::Layer() {
    setSize(kScreen);
    setAnchor({0.5, 0.5});
    positionByCorner();
}

ColorLayer::ColorLayer(Color color, Size size) {
    setSize(size);
    setTint(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Canvas& canvas, const Brush& brush) const {
    canvas.fill(size(), brush);
}

Layer* MultiplexLayer::addPage(int depth) {
    // Only the first page starts visible.
    return pages_.emplace_back(add<Layer>({.depth = depth, .hidden = !pages_.empty()}));
}

void MultiplexLayer::switchTo(int index) {
    // An index outside the list hides every page.
    for (int page = 0; page < std::ssize(pages_); ++page)
        pages_[page]->setVisible(page == index);
}

Layer* ParallaxNode::addPlane(Vec2 ratio, Vec2 offset, int depth) {
    planes_.push_back({add<Layer>({.depth = depth}), ratio, offset});
    // The plane is already in the list, so this puts it in its place at once.
    scrollTo(position());
    scheduleUpdate(); // an action may move this node
    return planes_.back().layer;
}

void ParallaxNode::scrollTo(Vec2 position) {
    setPosition(position);
    // Taking the position away cancels the movement inherited from this node. At x = 100 with a
    // ratio of 0.5 and no offset, the plane sits at -50 here and so, if this node is neither
    // scaled nor turned, moves 50 in all.
    for (const Plane& plane : planes_)
        plane.layer->setPosition(plane.offset + Vec2{position.x * plane.ratio.x, position.y * plane.ratio.y} -
                                 position);
}

} // namespace quillan

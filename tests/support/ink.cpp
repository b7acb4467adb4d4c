#include "support/ink.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/render/image.h"

namespace quillan {
namespace {

/// How far in from its left edge a panel shows nothing but paper and frame, row by row.
constexpr int kPaperInset = 60;

/// Blends and gradients of one surface stay within this of each other, channel by channel.
constexpr int kSameColour = 6;

bool isAlike(Pixel one, Pixel other) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((one >> shift) & 0xff) - static_cast<int>((other >> shift) & 0xff)) > kSameColour)
            return false;
    return true;
}

Pixel at(const Image& frame, InkSpot spot) {
    return frame.row(frame.height() - 1 - spot.y)[spot.x];
}

/// Draws the frame with the nodes hidden, and shows them again.
Image drawWithout(Game& game, const std::vector<Node*>& nodes) {
    std::vector<Node*> hidden;
    for (Node* node : nodes)
        if (node->isVisible()) {
            node->hide();
            hidden.push_back(node);
        }
    Image frame = game.draw();
    for (Node* node : hidden)
        node->show();
    return frame;
}

/// Those of `ink` where the panel, drawn without what stands in front of it, is not what it is at `paperX`.
std::vector<InkSpot> offPaper(Game& game, const Node& panel, const std::vector<InkSpot>& ink, int paperX) {
    const std::vector<Node*> order = sceneNodes();
    const Image alone = drawWithout(game, {std::find(order.begin(), order.end(), &panel) + 1, order.end()});
    std::vector<InkSpot> off;
    std::copy_if(ink.begin(), ink.end(), std::back_inserter(off), [&](InkSpot spot) {
        return !isAlike(at(alone, spot), at(alone, {paperX, spot.y}));
    });
    return off;
}

} // namespace

std::vector<InkSpot> inkOf(Game& game, const std::vector<Node*>& nodes) {
    const Image with = game.draw();
    const Image without = drawWithout(game, nodes);
    std::vector<InkSpot> ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (!isAlike(at(with, {x, y}), at(without, {x, y})))
                ink.push_back({x, y});
    return ink;
}

std::vector<InkSpot> inkOverTitle(Game& game, std::string_view panel, const std::vector<std::string_view>& pictures) {
    const std::vector<ShownItem> panels = game.shown(panel);
    if (panels.empty())
        throw std::runtime_error("no " + std::string(panel) + " on screen");
    std::vector<Node*> nodes;
    for (const std::string_view picture : pictures)
        for (const ShownItem& item : game.shown(picture))
            nodes.push_back(item.node);
    const std::vector<InkSpot> ink = inkOf(game, nodes);
    if (ink.empty())
        throw std::runtime_error("nothing drawn of what stands under " + std::string(panel));
    return offPaper(game, *panels.back().node, ink, static_cast<int>(panels.back().box.left()) + kPaperInset);
}

} // namespace quillan

/*
 * Reads from the running scene what a player would see. The lists follow the drawing order, so the
 * last popup is the front one. One layer directly under the scene counts as the screen, and other
 * layers that are popups or swallow touches count as popups. Nothing is cached: a call walks the
 * scene afresh, and the node pointers it gives hold only while those nodes live.
 */
#include "support/screen.h"

#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

#include "core/popup.h"
#include "engine/director.h"
#include "engine/drawing_order.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"

namespace quillan {
namespace {

std::vector<PlacedNode> placedNodes(Include include) {
    Scene* scene = director().runningScene();
    return scene ? drawingOrder(*scene, include) : std::vector<PlacedNode>();
}

Rect overlap(const Rect& one, const Rect& other) {
    // Boxes that do not meet give a negative size: spans 0 to 10 and 15 to 20 start at 15 with a
    // width of 10 - 15 = -5. shownItems() leaves it to isEmpty() to drop them.
    const Vec2 low{std::max(one.left(), other.left()), std::max(one.bottom(), other.bottom())};
    return {low, {std::min(one.right(), other.right()) - low.x, std::min(one.top(), other.top()) - low.y}};
}

Rect visibleBoxOf(const Node& node) {
    Rect box = overlap(node.worldBox(), {{}, kScreen});
    // Scroll views can be nested, and each one further up clips the box again.
    for (const Node* view = node.ancestor<ScrollView>(); view; view = view->ancestor<ScrollView>())
        box = overlap(box, view->worldBox());
    return box;
}

bool isLayerOfTheGame(const Node& node) {
    // typeid gives the exact class, so the engine's plain layers are ruled out while classes
    // derived from them still count.
    const std::type_info& type = typeid(node);
    return dynamic_cast<const Layer*>(&node) && type != typeid(Layer) && type != typeid(Scene) &&
           type != typeid(ColorLayer) && type != typeid(MultiplexLayer);
}

/// Overlays that keep touches from the screen behind them count too.
bool isPopup(const Node& node) {
    return dynamic_cast<const Popup*>(&node) || (node.swallowsTouches() && isLayerOfTheGame(node));
}

const Node* screenLayer() {
    if (const Scene* scene = director().runningScene())
        for (const auto& child : scene->children())
            if (child->isRunning() && isLayerOfTheGame(*child))
                return child.get();
    return nullptr;
}

std::vector<Node*> openPopups() {
    // The screen's own layer may swallow touches too, so it is left out by identity. Without a
    // screen this is null and leaves nothing out.
    const Node* screen = screenLayer();
    std::vector<Node*> popups;
    for (const PlacedNode& placed : placedNodes(Include::Shown))
        if (placed.node != screen && isPopup(*placed.node))
            popups.push_back(placed.node);
    return popups;
}

// Climbs the parents until it meets the root or runs out of them. The root counts as within
// itself.
bool isWithin(const Node* node, const Node& root) {
    return node && (node == &root || isWithin(node->parent(), root));
}

} // namespace

std::vector<ShownItem> shownItems() {
    std::vector<ShownItem> items;
    for (const PlacedNode& placed : placedNodes(Include::Shown)) {
        const auto* sprite = dynamic_cast<const Sprite*>(placed.node);
        const auto* label = dynamic_cast<const Label*>(placed.node);
        // A node that is neither sprite nor label gets an empty name, and so is skipped along with
        // unnamed pictures and empty texts.
        const std::string_view name = sprite ? sprite->pictureName() : label ? label->text() : std::string_view();
        if (name.empty())
            continue;
        if (const Rect visible = visibleBoxOf(*placed.node); !visible.size.isEmpty())
            items.push_back({placed.node, label != nullptr, std::string(name), placed.node->worldBox(), visible});
    }
    return items;
}

std::vector<ShownItem> shownItemsOf(const Node& root) {
    std::vector<ShownItem> items = shownItems();
    std::erase_if(items, [&](const ShownItem& item) { return !isWithin(item.node, root); });
    return items;
}

std::vector<Node*> sceneNodes() {
    std::vector<Node*> nodes;
    for (const PlacedNode& placed : placedNodes(Include::Hidden))
        nodes.push_back(placed.node);
    return nodes;
}

std::string classNameOf(const Node& node) {
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // "quillan::Popup" gives "Popup". Without a colon, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::string screenName() {
    const Node* screen = screenLayer();
    return screen ? classNameOf(*screen) : std::string();
}

std::vector<std::string> popupNames() {
    std::vector<std::string> names;
    for (const Node* popup : openPopups())
        names.push_back(classNameOf(*popup));
    return names;
}

Node* frontPopup() {
    const std::vector<Node*> popups = openPopups();
    return popups.empty() ? nullptr : popups.back();
}

} // namespace quillan

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace quillan {

inline constexpr int kNoTag = -1;

/// An optional point that can be written as a plain one: `.at = {10, 20}`.
struct OptionalVec2 : std::optional<Vec2> {
    constexpr OptionalVec2() = default;
    constexpr OptionalVec2(Vec2 point) : optional(point) {}
    constexpr OptionalVec2(auto x, auto y) : optional(Vec2{x, y}) {}
};

/// Where and how a new child starts out. A field that is left out leaves the node as its constructor made it.
struct Placement {
    OptionalVec2 at;
    int depth = 0;
    OptionalVec2 anchor;
    float scale = 1;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    bool hidden = false;
    int opacity = 255;
    int tag = kNoTag;
    int globalDepth = 0;
};

/// The one finger on the screen, in the design space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// A member of the scene graph. It owns its children, runs actions and schedules, and may listen to touches.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Builds a child: `add<Sprite>({.at = {10, 20}, .depth = 1}, "Plate.png")`.
    template <class T, class... Arguments>
    T* add(const Placement& placement, Arguments&&... arguments) {
        return static_cast<T*>(adopt(new T(std::forward<Arguments>(arguments)...), placement));
    }
    template <class T>
    T* addChild(std::unique_ptr<T> child, const Placement& placement = {}) {
        return static_cast<T*>(adopt(child.release(), placement));
    }
    /// Takes the node out of the scene and stops all that it and its descendants do. It is destroyed when the frame
    /// ends, so a callback may remove its own node.
    void remove();
    void removeChildByTag(int tag);
    void removeChildren();

    Node* parent() const { return parent_; }
    /// The nearest ancestor that is a T.
    template <class T>
    T* ancestor() const {
        for (Node* node = parent_; node; node = node->parent_)
            if (T* found = dynamic_cast<T*>(node))
                return found;
        return nullptr;
    }
    /// In the order in which they were added.
    std::span<const std::unique_ptr<Node>> children() const { return children_; }
    Node* childByTag(int tag) const;
    /// Whether it is part of the running scene.
    bool isRunning() const { return running_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    /// Negative draws behind the parent; equal depths draw in the order of adding.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    /// Overrides the tree's order. Children do not inherit it.
    int globalDepth() const { return globalDepth_; }
    void setGlobalDepth(int depth) { globalDepth_ = depth; }
    void setGlobalDepthOfTree(int depth);

    // Geometry. A position counts from the parent's lower-left corner.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The middle, in the node's own space: where a centred child goes.
    Vec2 centre() const { return size_.centre(); }
    /// The point that stands at the position and about which the node turns and scales, in shares of its size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// From the node's own space to its parent's, and to the design space.
    Affine transform() const;
    Affine worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The axis-aligned box in the parent's space. It ignores children and visibility.
    Rect box() const { return transform().apply(bounds()); }
    Rect worldBox() const { return worldTransform().apply(bounds()); }
    /// Whether a point of the design space lies in the box.
    bool isHit(Vec2 world) const { return box().contains(parent_ ? parent_->toLocal(world) : world); }

    // Looks. Only visibility passes to the children.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Visible, and so are all its ancestors.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    int opacity() const { return tint_.a; }
    void setOpacity(int opacity);
    void setTint(Color color) { tint_ = color.withAlpha(tint_.a); }
    /// Mirrors the node's own picture in place, not its children.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }

    // Actions. They wait until the node is in the running scene.

    void run(const Action& action);
    /// Runs a delay and then a call.
    void after(float seconds, std::function<void()> callback);
    /// Stops the node's own actions, not its children's.
    void stopActions();
    int actionCount() const { return static_cast<int>(actions_.size()); }
    /// Screens use this as a tap lock.
    bool hasActions() const { return !actions_.empty(); }

    // Schedules. Scheduling a key again starts it afresh and never doubles it.

    /// Calls back every `interval` seconds, first after one interval; with 0, every frame.
    void schedule(std::string_view key, float interval, std::function<void()> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();

    /// Freezes the actions, schedules and touch listener that the node has now. One `resume` frees them.
    void pause();
    void resume();
    void pauseTree();
    void resumeTree();

    // Input. Listeners are asked front-most first, whether they are visible or not.

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    /// A touch that the node claims then goes no further.
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }
    bool swallowsTouches() const { return swallowsTouches_; }
    bool isListening() const { return touchEnabled_ && running_ && !touchFrozen_; }

    /// Returns whether the node claims the touch. Only a claimed touch gets its moves and its end.
    virtual bool onTouchesBegan(const Touch&) { return false; }
    virtual void onTouchesMoved(const Touch&) {}
    virtual void onTouchesEnded(const Touch&) {}
    /// In place of the end, when the node has stopped listening or a popup has come between it and the finger.
    virtual void onTouchesCancelled() {}
    /// Every node of the running scene hears the back key.
    virtual void onBackKey() {}

    /// Draws the node itself. The brush holds its place in the design space, its mirroring, tint and opacity.
    virtual void draw(Canvas&, const Brush&) const {}
    /// The clip that the node puts on its children, in its own space.
    virtual std::optional<Clip> clip() const { return std::nullopt; }
    Brush brush(const Affine& world) const;

protected:
    virtual void update(float /*seconds*/) {}
    /// The node has joined the running scene.
    virtual void onEnter() {}
    /// The node has left the running scene.
    virtual void onExit() {}
    /// The node's extent in its own space.
    virtual Rect bounds() const { return {{}, size_}; }
    /// Makes the position that of the lower-left corner; the anchor is then only the pivot.
    void positionByCorner() { positionedByCorner_ = true; }

private:
    friend class ActionPlayer;
    friend class Director;
    friend class Scheduler;
    friend class WeakNode;
    struct RunningAction;
    struct Schedule;

    Node* adopt(Node* child, const Placement& placement);
    void enter();
    void retire();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<RunningAction*> actions_;
    std::vector<Schedule*> schedules_;
    /// Shared with the node's weak handles, and emptied when it is removed.
    std::shared_ptr<Node*> self_;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    int depth_ = 0;
    int globalDepth_ = 0;
    int tag_ = kNoTag;
    Color tint_;
    bool visible_ = true;
    bool flipX_ = false;
    bool flipY_ = false;
    bool positionedByCorner_ = false;
    bool running_ = false;
    bool retired_ = false;
    bool actionsFrozen_ = false;
    bool schedulesFrozen_ = false;
    bool touchFrozen_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = false;
};

class WeakNode {
protected:
    explicit WeakNode(Node* node);
    Node* node() const { return slot_ ? *slot_ : nullptr; }

private:
    std::shared_ptr<Node*> slot_;
};

/// Points at a node until that node, or an ancestor of it, is removed; then it is null.
template <class T>
class Handle : WeakNode {
public:
    Handle(T* target = nullptr) : WeakNode(target) {}

    T* get() const { return static_cast<T*>(node()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return node() != nullptr; }
};

} // namespace quillan

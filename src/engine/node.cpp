/*
 * Keeps the tree of nodes and the state that hangs on each one. A child is adopted, enters once
 * its parent runs, and is at last retired together with its whole subtree, after which the
 * director holds its memory for a while. Actions and schedules start through the director, while
 * the node keeps raw pointers to its own. Weak handles to a node share one slot, which retirement
 * or destruction empties.
 */
#include "engine/node.h"

#include <algorithm>
#include <utility>

#include "engine/action_player.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/scheduler.h"

namespace quillan {
namespace {

// Shares the key space of schedule(), so a schedule added under this same text would replace the
// update.
constexpr std::string_view kUpdateKey = "Node::update";

// The pointers outlast a removal during the caller's loop, because remove() hands the node to the
// director instead of deleting it.
std::vector<Node*> snapshotOf(std::span<const std::unique_ptr<Node>> nodes) {
    std::vector<Node*> snapshot;
    for (const auto& node : nodes)
        snapshot.push_back(node.get());
    return snapshot;
}

} // namespace

Node::Node() = default;

Node::~Node() {
    // A node can be destroyed without ever being retired, and schedule entries hold a reference to
    // it, so they have to be cancelled here too.
    stopActions();
    Scheduler::cancelAll(*this);
    if (self_)
        *self_ = nullptr;
}

// A field at its default counts as not given, even if written out: depth 0 keeps a depth of 3 set
// by the child's constructor, and hidden = false does not show a child that hid itself.
Node* Node::adopt(Node* child, const Placement& placement) {
    children_.emplace_back(child);
    child->parent_ = this;
    child->position_ = placement.at.value_or(child->position_);
    child->anchor_ = placement.anchor.value_or(child->anchor_);
    child->flipX_ |= placement.flipX;
    child->flipY_ |= placement.flipY;
    child->visible_ &= !placement.hidden;
    if (placement.depth != 0)
        child->depth_ = placement.depth;
    if (placement.scale != 1)
        child->setScale(placement.scale);
    if (placement.rotation != 0)
        child->rotation_ = placement.rotation;
    if (placement.opacity != 255)
        child->setOpacity(placement.opacity);
    if (placement.tag != kNoTag)
        child->tag_ = placement.tag;
    if (placement.globalDepth != 0)
        child->globalDepth_ = placement.globalDepth;
    // Comes last, so that onEnter already sees the parent and the whole placement.
    if (running_)
        child->enter();
    return child;
}

void Node::enter() {
    // Set before the loop, so that a child added here meanwhile enters through adopt(); the
    // snapshot lacks it, so it does not enter twice.
    running_ = true;
    // A child's onEnter may add nodes, which enter at once, or remove some.
    for (Node* child : snapshotOf(children_))
        if (!child->retired_)
            child->enter();
    // A child's onEnter may have removed this node, which clears the flag. Otherwise the node's
    // own onEnter runs after those of its children.
    if (running_)
        onEnter();
}

void Node::retire() {
    if (std::exchange(retired_, true))
        return;
    // Handles go null before onExit runs, so code called from there no longer reaches this node
    // through one.
    if (self_)
        *self_ = nullptr;
    const bool wasRunning = std::exchange(running_, false);
    // Indices stay good if an onExit adds children or removes a later sibling. Earlier siblings
    // are already retired, so remove() ignores them and nothing shifts below i.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->retire();
    if (wasRunning)
        onExit();
    // Follows onExit, so that whatever it started is stopped as well.
    stopActions();
    Scheduler::cancelAll(*this);
}

void Node::remove() {
    if (!parent_ || retired_)
        return;
    retire();
    // The entry is looked up only after retire(), as an onExit may have changed the list of
    // siblings.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto entry =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
    // Ownership moves out before the erase, which would otherwise destroy a node whose own
    // callback may still be running.
    director().removed_.push_back(std::move(*entry));
    siblings.erase(entry);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag))
        child->remove();
}

void Node::removeChildren() {
    for (Node* child : snapshotOf(children_))
        child->remove();
}

// Searches direct children only, and the one added first wins. kNoTag finds the first child
// without a tag.
Node* Node::childByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag)
            return child.get();
    return nullptr;
}

void Node::setGlobalDepthOfTree(int depth) {
    globalDepth_ = depth;
    for (const auto& child : children_)
        child->setGlobalDepthOfTree(depth);
}

// With a size of 100 by 40, an anchor of (0.5, 0.5) and a corner position of (10, 20), the pivot
// is (50, 20) and stands at (60, 40) in the parent.
Affine Node::transform() const {
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    return Affine::of(positionedByCorner_ ? position_ + pivot : position_, scale_, rotation_, pivot);
}

Affine Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * transform() : transform();
}

Brush Node::brush(const Affine& world) const {
    if (!flipX_ && !flipY_)
        return {world, tint_};
    // The mirroring is the right-hand factor, so it applies first, in the node's own space;
    // scaling by -1 about the centre keeps the picture in its place.
    return {world * Affine::of(centre(), {flipX_ ? -1 : 1, flipY_ ? -1 : 1}, 0, centre()), tint_};
}

void Node::setOpacity(int opacity) {
    tint_ = tint_.withAlpha(std::clamp(opacity, 0, 255));
}

void Node::run(const Action& action) {
    director().actions_->start(*this, action);
}

void Node::after(float seconds, std::function<void()> callback) {
    // The wait is an action of this node, so stopActions() also drops the pending call.
    run(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void Node::stopActions() {
    ActionPlayer::stopAll(*this);
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback) {
    director().scheduler_->add(*this, key, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    director().scheduler_->add(*this, key, delay, false, std::move(callback));
}

void Node::unschedule(std::string_view key) {
    Scheduler::cancel(*this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return std::any_of(schedules_.begin(), schedules_.end(),
                       [key](Schedule* schedule) { return schedule->key == key; });
}

void Node::scheduleUpdate() {
    // Adding the key again would replace the live entry, and the new one would sit out the current
    // frame.
    if (!isScheduled(kUpdateKey))
        schedule(kUpdateKey, 0, nullptr);
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

// Only what exists now is frozen: a node without schedules can start one later and it runs. A flag
// covers its whole list, though, so a schedule added beside frozen ones is frozen too.
void Node::pause() {
    actionsFrozen_ = !actions_.empty();
    schedulesFrozen_ = !schedules_.empty();
    touchFrozen_ = touchEnabled_;
}

void Node::resume() {
    actionsFrozen_ = schedulesFrozen_ = touchFrozen_ = false;
}

void Node::pauseTree() {
    pause();
    for (const auto& child : children_)
        child->pauseTree();
}

void Node::resumeTree() {
    resume();
    for (const auto& child : children_)
        child->resumeTree();
}

WeakNode::WeakNode(Node* node) {
    if (!node || node->retired_)
        return;
    // The first handle makes the slot and later ones share it, so a single write empties them all.
    if (!node->self_)
        node->self_ = std::make_shared<Node*>(node);
    slot_ = node->self_;
}

} // namespace quillan

/*
 * Keeps the running actions and advances those that are due. beginFrame fixes how many that is,
 * step advances them, and sweep drops the ended ones. Until sweep an ended action is only marked
 * as stopped, because step walks the list by index while callbacks start and stop actions.
 */
#include "engine/action_player.h"

#include <algorithm>
#include <utility>

namespace quillan {

void ActionPlayer::start(Node& node, const Action& action) {
    running_.emplace_back(new Node::RunningAction{action, {node}});
    node.actions_.push_back(running_.back().get());
}

void ActionPlayer::stopAll(Node& node) {
    node.actionsFrozen_ = false;
    // The node's list is emptied before the steps are told, so actions started by a stop callback
    // stay listed.
    for (Node::RunningAction* running : std::exchange(node.actions_, {})) {
        running->run.stopped = true;
        if (running->step)
            running->step->stop();
    }
}

void ActionPlayer::step(float seconds) {
    for (std::size_t i = 0; i < due_; ++i) {
        // This refers to the object on the heap, so it stays valid when a callback's start makes
        // the vector grow.
        Node::RunningAction& running = *running_[i];
        if (!running.run.stopped && running.run.node.running_ && !running.run.node.actionsFrozen_)
            advance(running, seconds);
    }
}

void ActionPlayer::advance(Node::RunningAction& running, float seconds) {
    if (!running.step)
        running.step = running.action.start(running.run);
    running.elapsed += seconds;
    if (!hasReached(running.elapsed, running.action.duration()))
        return running.step->seek(running.elapsed);

    running.step->finish();
    // If a callback in finish stopped this action, stopAll has already emptied the node's list,
    // and the node is left alone.
    if (std::exchange(running.run.stopped, true))
        return;
    Node& node = running.run.node;
    std::erase(node.actions_, &running);
    node.actionsFrozen_ &= node.hasActions();
}

void ActionPlayer::sweep() {
    // What an action captured may start others as it is destroyed, so the list is put in order first.
    std::vector<std::unique_ptr<Node::RunningAction>> ended;
    for (auto& running : running_)
        if (running->run.stopped)
            ended.push_back(std::move(running));
    if (!ended.empty())
        std::erase(running_, nullptr);
    due_ = 0;
}

} // namespace quillan

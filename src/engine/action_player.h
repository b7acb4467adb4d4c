#pragma once

#include "engine/node.h"

namespace quillan {

struct Node::RunningAction {
    Action action;
    ActionRun run;
    /// Made on the action's first frame.
    std::unique_ptr<Step> step;
    double elapsed = 0;
};

/// Advances every node's actions, in the order in which they were started. It owns them, so that a callback may stop
/// the very action that called it.
class ActionPlayer {
public:
    void start(Node& node, const Action& action);
    static void stopAll(Node& node);

    /// Settles which actions this frame advances; those started later wait for the next.
    void beginFrame() { due_ = running_.size(); }
    void step(float seconds);
    void sweep();

private:
    static void advance(Node::RunningAction& running, float seconds);

    std::vector<std::unique_ptr<Node::RunningAction>> running_;
    std::size_t due_ = 0;
};

} // namespace quillan

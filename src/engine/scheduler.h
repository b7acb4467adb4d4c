#pragma once

#include "engine/node.h"

namespace quillan {

struct Node::Schedule {
    Node& node;
    std::string key;
    float interval;
    bool repeats;
    /// Empty for the node's own `update`.
    std::function<void()> callback;
    double elapsed = 0;
    bool cancelled = false;
};

/// Calls every node's schedules. It owns them, so that a callback may unschedule or re-arm itself.
class Scheduler {
public:
    void add(Node& node, std::string_view key, float interval, bool repeats, std::function<void()> callback);
    static void cancel(Node& node, std::string_view key);
    static void cancelAll(Node& node);

    /// Settles which schedules this frame counts for; those added later wait for the next.
    void beginFrame() { due_ = schedules_.size(); }
    void step(float seconds);
    void sweep();

private:
    static void advance(Node::Schedule& schedule, float seconds);

    std::vector<std::unique_ptr<Node::Schedule>> schedules_;
    std::size_t due_ = 0;
};

} // namespace quillan

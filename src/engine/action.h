#pragma once

#include <functional>
#include <memory>

namespace quillan {

class Node;

/// One top-level action at work on a node.
struct ActionRun {
    Node& node;
    /// Set when a callback stops the action from within; nothing of it may fire after that.
    bool stopped = false;
};

/// The state of an action, or of one part of it, between its start and its end.
class Step {
public:
    virtual ~Step() = default;
    /// Shows the state `seconds` after the start. An easing may overshoot the duration.
    virtual void seek(double seconds) = 0;
    /// Lands exactly on the end state.
    virtual void finish() = 0;
    /// Called in place of `finish` when the action is cut short.
    virtual void stop() {}
};

/// A description of something that a node does over time. It is a value: one action can run on many nodes.
/// engine/actions.h makes them.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Step>(ActionRun&)>;

    Action(double duration, Starter starter);
    Action(const Action&);
    Action& operator=(const Action&);
    ~Action();

    double duration() const { return duration_; }
    std::unique_ptr<Step> start(ActionRun& run) const { return (*starter_)(run); }

private:
    double duration_;
    std::shared_ptr<const Starter> starter_;
};

/// Whether `elapsed` has reached `due`, forgiving the rounding of summed frame times.
inline bool hasReached(double elapsed, double due) {
    return elapsed >= due - 1e-5;
}

} // namespace quillan

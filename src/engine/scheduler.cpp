/*
 * Runs timed callbacks for nodes. The scheduler owns the entries and each node points to its own;
 * cancelling only marks an entry and sweep() frees it, so it stays valid while its callback runs.
 * A frame calls beginFrame(), step() and sweep(), in that order.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

namespace quillan {

void Scheduler::add(Node& node, std::string_view key, float interval, bool repeats, std::function<void()> callback) {
    // cancel() lifts the freeze when it empties the list, so re-arming a paused node's only
    // schedule would otherwise set it running.
    const bool frozen = node.schedulesFrozen_;
    cancel(node, key);
    node.schedulesFrozen_ = frozen;
    schedules_.emplace_back(new Node::Schedule{node, std::string(key), interval, repeats, std::move(callback)});
    node.schedules_.push_back(schedules_.back().get());
}

void Scheduler::cancel(Node& node, std::string_view key) {
    // The predicate assigns and tests at once. Entries still in the list are not cancelled, so
    // writing false to the others changes nothing.
    std::erase_if(node.schedules_,
                  [key](Node::Schedule* schedule) { return schedule->cancelled = schedule->key == key; });
    node.schedulesFrozen_ &= !node.schedules_.empty();
}

void Scheduler::cancelAll(Node& node) {
    for (Node::Schedule* schedule : std::exchange(node.schedules_, {}))
        schedule->cancelled = true;
}

void Scheduler::step(float seconds) {
    for (std::size_t i = 0; i < due_; ++i) {
        // A callback may add schedules and make the vector reallocate, but the entries are
        // allocated singly, so this reference holds.
        Node::Schedule& schedule = *schedules_[i];
        if (!schedule.cancelled && schedule.node.running_ && !schedule.node.schedulesFrozen_)
            advance(schedule, seconds);
    }
}

void Scheduler::advance(Node::Schedule& schedule, float seconds) {
    if (!schedule.callback)
        return schedule.node.update(seconds);

    // With an interval of 1 and 3.5 elapsed, one call is made and min(2.5, 1) = 1 is kept, so the
    // next frame calls once more.
    schedule.elapsed += seconds;
    if (!hasReached(schedule.elapsed, schedule.interval))
        return;
    // The remainder carries over, but a long frame is never made up for with a run of calls.
    schedule.elapsed = std::min<double>(schedule.elapsed - schedule.interval, schedule.interval);
    // Cancelled before the call, so that the callback can schedule the same key again without
    // losing it.
    if (!schedule.repeats)
        cancel(schedule.node, schedule.key);
    schedule.callback();
}

void Scheduler::sweep() {
    std::erase_if(schedules_, [](const auto& schedule) { return schedule->cancelled; });
    due_ = 0;
}

} // namespace quillan

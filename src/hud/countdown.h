#pragma once

#include "catalogue/goals.h"
#include "engine/node.h"

namespace quillan {

class Label;
class Sprite;

/// The top panel's second slot: the customers still to come, or the seconds left.
class Countdown : public Node {
public:
    explicit Countdown(Goal goal);

    int count() const { return count_; }
    /// May be negative; the label stops at 0.
    int remaining() const { return limit_ - count_; }

    void setLimit(int limit);
    void extend(int amount) { setLimit(limit_ + amount); }
    void advance(int amount);
    /// Turns the label red for good, and shakes the slot once.
    void alarm();

private:
    void refresh();

    Sprite* icon_;
    Label* label_;
    int limit_ = 0;
    int count_ = 0;
};

} // namespace quillan

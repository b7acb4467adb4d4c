// The actions that arrange other actions.

#include <algorithm>
#include <limits>

#include "engine/actions.h"

namespace quillan::act {
namespace {

using Parts = std::shared_ptr<const std::vector<Action>>;

// As a duration it is never reached by adding up frame times; as a time to seek, it lies past the
// end of every part.
constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays its parts in turn, once or for ever.
class SequenceStep : public Step {
public:
    SequenceStep(ActionRun& run, Parts parts, bool loops) : run_(run), parts_(std::move(parts)), loops_(loops) {}

    void seek(double seconds) override {
        // One long frame may end several parts: with parts of 0.1 s each, a first seek to 0.25
        // finishes two and seeks the third to 0.05. A callback in a part may stop the run, so that
        // is checked before each one.
        while (index_ < parts_->size() && !run_.stopped) {
            const Action& part = (*parts_)[index_];
            // A part starts only when its turn comes, so that it reads the node's state as the
            // earlier parts left it.
            if (!current_)
                current_ = part.start(run_);
            if (!hasReached(seconds - partBegan_, part.duration()))
                return current_->seek(seconds - partBegan_);
            current_->finish();
            current_.reset();
            partBegan_ += part.duration();
            // Only the index wraps round. partBegan_ keeps growing, because `seconds` counts from
            // the start of the whole action and not of the round.
            if (++index_ == parts_->size() && loops_) {
                index_ = 0;
                if (part.duration() == 0)
                    return; // a loop of no length goes round once a frame
            }
        }
    }
    // The parts that are left are started and finished in order, so their callbacks still fire
    // unless one of them stops the run.
    void finish() override { seek(kEndless); }
    void stop() override {
        // The parts before this one have finished and those after it have not started, so neither
        // need to hear of the stop.
        if (current_)
            current_->stop();
    }

private:
    ActionRun& run_;
    Parts parts_;
    bool loops_;
    std::unique_ptr<Step> current_;
    std::size_t index_ = 0;
    double partBegan_ = 0;
};

class TogetherStep : public Step {
public:
    TogetherStep(ActionRun& run, Parts parts) : run_(run), parts_(std::move(parts)) {
        // All parts start before any of them is advanced, so a tween reads its starting values
        // before the others' first frame.
        for (const Action& part : *parts_)
            steps_.push_back(part.start(run));
    }

    void seek(double seconds) override {
        for (std::size_t i = 0; i < steps_.size() && !run_.stopped; ++i) {
            if (!steps_[i])
                continue;
            // A shorter part ends at its own duration. Its slot is then null, so that it is
            // neither finished twice nor stopped later.
            if (hasReached(seconds, (*parts_)[i].duration())) {
                steps_[i]->finish();
                steps_[i].reset();
            } else {
                steps_[i]->seek(seconds);
            }
        }
    }
    void finish() override { seek(kEndless); }
    void stop() override {
        for (const auto& step : steps_)
            if (step)
                step->stop();
    }

private:
    ActionRun& run_;
    Parts parts_;
    std::vector<std::unique_ptr<Step>> steps_;
};

class EaseStep : public Step {
public:
    EaseStep(std::unique_ptr<Step> inner, double duration, Ease curve, float rate)
        : inner_(std::move(inner)), duration_(duration), curve_(curve), rate_(rate) {}

    void seek(double seconds) override {
        // The curve bends time, not values: halfway through 0.2 s, a curve that gives 0.3 seeks
        // the inner step to 0.06 s.
        inner_->seek(eased(curve_, static_cast<float>(seconds / duration_), rate_) * duration_);
    }
    // Bypasses the curve, so the end state is exact.
    void finish() override { inner_->finish(); }
    void stop() override { inner_->stop(); }

private:
    std::unique_ptr<Step> inner_;
    double duration_;
    Ease curve_;
    float rate_;
};

Action inTurn(double duration, std::vector<Action> actions, bool loops) {
    return {duration, [parts = std::make_shared<const std::vector<Action>>(std::move(actions)), loops](ActionRun& run) {
                return std::make_unique<SequenceStep>(run, parts, loops);
            }};
}

} // namespace

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions)
        duration += action.duration();
    return inTurn(duration, std::move(actions), false);
}

Action together(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions)
        duration = std::max(duration, action.duration());
    return {duration, [parts = std::make_shared<const std::vector<Action>>(std::move(actions))](ActionRun& run) {
                return std::make_unique<TogetherStep>(run, parts);
            }};
}

Action repeat(int times, const Action& action) {
    // A count of zero or less gives an empty sequence, which has no length and changes nothing.
    return sequence(std::vector<Action>(std::max(times, 0), action));
}

Action forever(const Action& action) {
    // With an endless duration it does not end by itself, so parts placed after it in a sequence
    // do not get their turn.
    return inTurn(kEndless, {action}, true);
}

Action loop(std::vector<Action> actions) {
    return forever(sequence(std::move(actions)));
}

Action ease(Ease curve, const Action& action, float rate) {
    return {action.duration(), [=](ActionRun& run) {
                return std::make_unique<EaseStep>(action.start(run), action.duration(), curve, rate);
            }};
}

} // namespace quillan::act

// The actions that change a node. Those that arrange other actions are in action_groups.cpp.

#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/format.h"
#include "engine/progress_timer.h"

namespace quillan::act {
namespace {

/// Shows a progress of 0 to 1.
using Shower = std::function<void(float)>;
/// Where a movement stands at a progress, given where it began.
using Path = std::function<Vec2(Vec2 start, float progress)>;

// Turns elapsed time into progress. finish passes exactly 1, so rounding in the frame times cannot
// leave the node short of its target.
class TweenStep : public Step {
public:
    TweenStep(double duration, Shower shower) : duration_(duration), show_(std::move(shower)) {}
    void seek(double seconds) override { show_(static_cast<float>(seconds / duration_)); }
    void finish() override { show_(1); }

private:
    double duration_;
    Shower show_;
};

// Acts only in finish, so a callback whose action is cut short before its turn is not called. With
// a null callback it is a plain wait.
class CallStep : public Step {
public:
    explicit CallStep(std::function<void()> callback) : callback_(std::move(callback)) {}
    void seek(double) override {}
    void finish() override {
        if (callback_)
            callback_();
    }

private:
    std::function<void()> callback_;
};

class DuringStep : public Step {
public:
    explicit DuringStep(std::function<void()> end) : end_(std::move(end)) {}
    void seek(double) override {}
    void finish() override { stop(); }
    void stop() override {
        // The callback is taken out before it is called, so an end that stops the node's actions
        // cannot come back here and run twice.
        if (const auto end = std::exchange(end_, nullptr))
            end();
    }

private:
    std::function<void()> end_;
};

/// `begin` reads the node's state when the action starts.
Action tweenFrom(float seconds, std::function<Shower(Node&)> begin) {
    // Each start calls `begin` anew, so one action that runs on several nodes keeps separate
    // starting values for each.
    return {seconds, [seconds, begin = std::move(begin)](ActionRun& run) {
                return std::make_unique<TweenStep>(seconds, begin(run.node));
            }};
}

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

Action follow(float seconds, Path path) {
    return tweenFrom(seconds, [path = std::move(path)](Node& node) {
        // `last` is where this movement put the node, so a difference found on the next frame came
        // from elsewhere. Going from x 0 to 100, it sets 50 halfway; if another movement adds 3,
        // the next frame finds 53, drift becomes 3, and this movement ends at 103.
        return [&node, path, start = node.position(), last = node.position(), drift = Vec2{}](float t) mutable {
            drift += node.position() - last; // what other movements did since the last frame
            last = path(start, t) + drift;
            node.setPosition(last);
        };
    });
}

Vec2 jumpLift(float t, float height, int jumps) {
    // The phase runs from 0 to 1 within each jump, and the parabola peaks at `height` when it is
    // 0.5. With 2 jumps of height 40, t = 0.25 gives the phase 0.5 and a lift of 40; t = 1 gives
    // the phase 0, so the node lands.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

// Needs at least one point. With 4 points, t = 0.5 gives 1.5 along: index 1 and u = 0.5, halfway
// from the second point to the third. Clamping t holds an overshooting easing at the ends.
Vec2 splinePoint(const std::vector<Vec2>& points, float tension, float t) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(last);
    const int index = static_cast<int>(along);
    // Neighbours beyond an end repeat the end point, so the outer segments need no case of their
    // own. At t = 1 the index is the last and u is 0, which gives the last point.
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    const float u = along - static_cast<float>(index);
    // Scales the tangents at both ends of a segment. A tension of 1 makes them zero, which leaves
    // straight lines between the points.
    const float slack = (1 - tension) / 2;
    return lerp(at(0), at(1), u * u * (3 - 2 * u)) + (at(1) - at(-1)) * (slack * u * (u - 1) * (u - 1)) +
           (at(2) - at(0)) * (slack * u * u * (u - 1));
}

} // namespace

Action delay(float seconds) {
    return {seconds, [](ActionRun&) { return std::make_unique<CallStep>(nullptr); }};
}

Action call(std::function<void()> callback) {
    return {0, [callback = std::move(callback)](ActionRun&) { return std::make_unique<CallStep>(callback); }};
}

Action callOn(std::function<void(Node&)> callback) {
    // A tween of no length goes straight to finish, so the callback runs once.
    return tween(0, [callback = std::move(callback)](Node& node, float) { callback(node); });
}

Action during(float seconds, std::function<std::function<void()>(Node&)> begin) {
    return {seconds,
            [begin = std::move(begin)](ActionRun& run) { return std::make_unique<DuringStep>(begin(run.node)); }};
}

Action tween(float seconds, std::function<void(Node&, float)> apply) {
    return tweenFrom(seconds,
                     [apply = std::move(apply)](Node& node) { return [&node, apply](float t) { apply(node, t); }; });
}

Action show() {
    return callOn(&Node::show);
}

Action hide() {
    return callOn(&Node::hide);
}

Action place(Vec2 position) {
    return callOn([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callOn(&Node::remove);
}

Action moveTo(float seconds, Vec2 target) {
    return follow(seconds, [target](Vec2 start, float t) { return lerp(start, target, t); });
}

Action moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return lerp(start, target, t) + jumpLift(t, height, jumps); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds, [=](Vec2 start, float t) { return start + offset * t + jumpLift(t, height, jumps); });
}

Action hop(float seconds, float height, int jumps) {
    return jumpBy(seconds, {}, height, jumps);
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return follow(seconds, [=](Vec2 start, float t) {
        const float s = 1 - t;
        // The four weights add up to 1. The control points are positions in the parent's space
        // like the target, not offsets from the start.
        return start * (s * s * s) + control1 * (3 * s * s * t) + control2 * (3 * s * t * t) + target * (t * t * t);
    });
}

Action splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    // The start is ignored: the node goes onto the curve at once, wherever it stood.
    return follow(seconds,
                  [points = std::move(points), tension](Vec2, float t) { return splinePoint(points, tension, t); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tweenFrom(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, to, from = Vec2{node.scaleX(), node.scaleY()}](float t) {
            const Vec2 scale = lerp(from, to, t);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateTo(float seconds, float degrees) {
    return tweenFrom(seconds, [degrees](Node& node) {
        float from = std::fmod(node.rotation(), 360.0f);
        // std::remainder gives the signed difference nearest to zero, so `from` becomes an equal
        // angle within half a turn of the target. From 350 to 10 the difference of -340 becomes
        // 20, and the node turns from -10 to 10.
        if (std::abs(degrees) <= 360)
            from = degrees - std::remainder(degrees - from, 360.0f);
        return [&node, from, degrees](float t) { node.setRotation(std::lerp(from, degrees, t)); };
    });
}

Action rotateBy(float seconds, float degrees) {
    return tweenFrom(seconds, [degrees](Node& node) {
        return [&node, degrees, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity) {
    return tweenFrom(seconds, [opacity](Node& node) {
        return [&node, opacity, from = node.opacity()](float t) {
            // The cast drops the fraction, but std::lerp is exact at 1, so the fade still ends on
            // `opacity`.
            node.setOpacity(static_cast<int>(std::lerp(from, opacity, t)));
        };
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action progressFromTo(float seconds, float from, float to) {
    return tweenFrom(seconds, [from, to](Node& node) {
        // The cast to a reference throws std::bad_cast on any other kind of node, as soon as the
        // action starts.
        return [&timer = dynamic_cast<ProgressTimer&>(node), from, to](float t) {
            timer.setPercentage(std::lerp(from, to, t));
        };
    });
}

Action progressTo(float seconds, float to) {
    return tweenFrom(seconds, [to](Node& node) {
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [&timer, to, from = timer.percentage()](float t) { timer.setPercentage(std::lerp(from, to, t)); };
    });
}

Action animate(std::vector<std::string> pictures, float secondsPerFrame) {
    const int count = static_cast<int>(pictures.size());
    const auto shared = std::make_shared<const std::vector<std::string>>(std::move(pictures));
    return tweenFrom(secondsPerFrame * static_cast<float>(count), [shared, count](Node& node) {
        return [&sprite = dynamic_cast<Sprite&>(node), shared, count, shown = -1](float t) mutable {
            // With 4 pictures, t = 0.5 shows index 2, and t = 1 gives 4, which is cut to 3. An
            // empty list gives -1, which equals the first `shown`, so no picture is looked up.
            const int frame = std::min(static_cast<int>(std::max(t, 0.0f) * static_cast<float>(count)), count - 1);
            if (std::exchange(shown, frame) != frame)
                sprite.setTexture((*shared)[frame]);
        };
    });
}

std::vector<std::string> frames(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    const int step = last < first ? -1 : 1;
    // Stops one step past `last`, so that it is included: 3 to 1 gives 3, 2, 1, and equal ends
    // give one name.
    for (int number = first; number != last + step; number += step)
        names.push_back(format(pattern, number));
    return names;
}

} // namespace quillan::act

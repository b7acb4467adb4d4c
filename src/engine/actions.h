#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/easing.h"
#include "engine/geometry.h"

/// The actions. Durations are seconds, and rotations degrees clockwise.
namespace quillan::act {

Action delay(float seconds);
Action call(std::function<void()> callback);
/// Calls back with the node that the action runs on.
Action callOn(std::function<void(Node&)> callback);
/// Lasts `seconds`. `begin` runs at its start and returns what to do at its end, or when it is cut short.
Action during(float seconds, std::function<std::function<void()>(Node&)> begin);
/// Calls `apply` with a progress that goes from 0 to exactly 1.
Action tween(float seconds, std::function<void(Node&, float)> apply);

Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

// Movements that run at once on a node add up.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// Jumps in place.
Action hop(float seconds, float height, int jumps = 1);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);
/// A cardinal spline through the points.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
/// Takes the shorter way to a target within one turn; a target beyond that spins the node.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// For a ProgressTimer. `from` may lie above 100: the timer then stays full for a while.
Action progressFromTo(float seconds, float from, float to);
Action progressTo(float seconds, float to);
/// For a Sprite: shows the pictures in turn and leaves the last one showing.
Action animate(std::vector<std::string> pictures, float secondsPerFrame);
/// The names that `pattern` ("Flame%d.png") forms with `first` to `last`, counting down when `last` is the smaller.
std::vector<std::string> frames(const char* pattern, int first, int last);

/// One after another; time left over by one goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once, as long as the longest.
Action together(std::vector<Action> actions);
Action repeat(int times, const Action& action);
Action forever(const Action& action);
/// Repeats a sequence for ever.
Action loop(std::vector<Action> actions);
Action ease(Ease curve, const Action& action, float rate = 2);

} // namespace quillan::act

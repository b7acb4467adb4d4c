/*
 * Sends a small picture from one point to another: launch plays the take-off on the spot, moves
 * the picture along a bowed path, calls onArrival and removes it. coinFlight, dishFlight and
 * comboFlight supply the looks and the take-off, and flyInCurve supplies the path.
 */
#include "hud/reward_flight.h"

#include "catalogue/goals.h"
#include "core/ms_sprite.h"
#include "core/sounds.h"
#include "engine/actions.h"
#include "engine/particles.h"

namespace quillan {
namespace {

constexpr int kFlightDepth = 100;
constexpr float kPointsPerSecond = 300;
constexpr float kBow = 100;

} // namespace

Action flyInCurve(float seconds, Vec2 from, Vec2 to, Ease curve) {
    const float bow = (to - from).length() < kBow ? kBow : kBow + 20 * randomUnit();
    // The control point lies at least 100 points left of the target and about halfway in height.
    // The random shift keeps flights between the same points from following one line.
    const Vec2 control{to.x - bow, (from.y + to.y) / 2 + 100 * randomUnit() - 50};
    return act::ease(curve, act::bezierTo(seconds, from, control, to));
}

RewardFlight coinFlight() {
    // The random pause is drawn when the flight is built, so coins that start together drift
    // apart.
    return {.pictures = act::frames("Common_MoveCoinAnim%d.png", 1, 11),
            .scale = 0.6f,
            .takeOff = act::sequence(
                {act::scaleTo(0.3f, 1.3f), act::delay(0.1f + 0.05f * randomUnit()), act::scaleTo(0.3f, 0.85f)}),
            .curve = Ease::SineInOut};
}

RewardFlight dishFlight() {
    return {.pictures = {getGoalIconImageName(Goal::Dishes)},
            .takeOff = act::sequence(
                {act::scaleTo(0.25f, 1.5f), act::delay(0.05f + 0.03f * randomUnit()), act::scaleTo(0.25f, 0.9f)})};
}

RewardFlight comboFlight() {
    return {.pictures = {getGoalIconImageName(Goal::Combo)},
            .takeOff = act::sequence(
                {act::ease(Ease::BackIn, act::scaleTo(0.2f, 1.1f)), act::ease(Ease::BackOut, act::scaleTo(0.2f, 1))})};
}

float flightSeconds(Vec2 from, Vec2 to) {
    // A distance of 600 points takes 2 seconds.
    return (to - from).length() / kPointsPerSecond;
}

// The flight needs at least one picture, as the first one makes the sprite. onArrival is called
// after the take-off and the time from flightSeconds, just before the sprite is removed.
void launch(const RewardFlight& flight, Node& layer, Vec2 from, Vec2 to, std::function<void()> onArrival) {
    Sprite* reward =
        addSprite(&layer, flight.pictures.front(), {.at = from, .depth = kFlightDepth, .scale = flight.scale});
    reward->add<ParticleSystem>({.at = reward->centre(), .depth = -1}, "CoinTail.plist")->leaveTrail();
    // The spinning runs endlessly beside the flight and ends when the sprite removes itself.
    if (flight.pictures.size() > 1)
        reward->run(act::forever(act::animate(flight.pictures, 0.1f)));
    reward->run(act::sequence({flight.takeOff, flyInCurve(flightSeconds(from, to), from, to, flight.curve),
                               act::call(std::move(onArrival)), act::removeSelf()}));
    Sound_CoinGo();
}

} // namespace quillan

/*
 * Launches a like icon with a particle trail that swells, waits briefly, flies along a curve and
 * then removes itself, so the caller has nothing to keep or clean up.
 */
#include "play/like_flight.h"

#include "catalogue/goals.h"
#include "engine/actions.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sprite.h"

namespace quillan {
namespace {

constexpr int kLikeDepth = 100;
constexpr float kPointsPerSecond = 300;

// The flight time follows the straight distance: 600 points take 2 seconds. The control point lies
// at least 100 to the left of the end and near the middle height, which bends the path.
Action arc(Vec2 start, Vec2 end) {
    const float distance = (end - start).length();
    const float swing = distance < 100 ? 100 : 100 + 20 * randomUnit();
    const Vec2 control{end.x - swing, (start.y + end.y) / 2 + 100 * randomUnit() - 50};
    return act::ease(Ease::SineOut, act::bezierTo(distance / kPointsPerSecond, start, control, end));
}

} // namespace

void flyLike(Node& layer, Vec2 from, Vec2 to) {
    const Vec2 start = layer.toLocal(from);
    auto* like = layer.add<Sprite>({.at = start, .depth = kLikeDepth}, getGoalIconImageName(Goal::Likes));
    like->add<ParticleSystem>({.at = like->centre(), .depth = -1}, "CoinTail.plist")->leaveTrail();
    like->setGlobalDepthOfTree(kLikeDepth);
    like->run(act::sequence({act::scaleTo(0.25f, 2), act::delay(0.1f + 0.05f * randomUnit()), act::scaleTo(0.25f, 0.9f),
                             arc(start, layer.toLocal(to)), act::removeSelf()}));
}

} // namespace quillan

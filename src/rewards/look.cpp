/*
 * Builds two decorations for the reward popups, each a child of the node it is given, and returns
 * the sprite so that the caller can go on changing it.
 */
#include "rewards/look.h"

#include "core/ms_sprite.h"
#include "engine/actions.h"
#include "engine/progress_timer.h"

namespace quillan {

MSSprite* addTurningRays(Node* node, std::string_view picture, float secondsPerTurn, int depth) {
    MSSprite* rays = addSprite(node, picture, node->centre(), depth);
    rays->run(act::forever(act::rotateBy(secondsPerTurn, 360)));
    return rays;
}

MSSprite* addProgressBar(Node* parent, std::string_view track, std::string_view fill, Vec2 at, float percent) {
    // The returned sprite is the track; the fill is its child and moves with it.
    MSSprite* bar = addSprite(parent, track, at, 1);
    bar->add<ProgressTimer>({.at = bar->centre()}, fill, ProgressTimer::Fill::FromLeft)->setPercentage(percent);
    return bar;
}

} // namespace quillan

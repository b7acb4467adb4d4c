/*
 * Gives nodes brief scale animations and one-shot particle bursts. The scales are absolute
 * targets, so an effect ends at the scale it is given and not at the one the node had before.
 */
#include "core/tap_effects.h"

#include "engine/actions.h"
#include "engine/particles.h"

namespace quillan {

Action squash(float scaleX, float scaleY) {
    return act::sequence({act::scaleTo(0.1f, 1.1f * scaleX, 0.9f * scaleY),
                          act::scaleTo(0.1f, 0.9f * scaleX, 1.1f * scaleY), act::scaleTo(0.1f, scaleX, scaleY)});
}

void TapEffect(Node* node) {
    // Starts even while other actions run, and settles at a scale of 1.
    node->run(squash());
}

void TapEffect(Node* node, float scaleX, float scaleY) {
    if (!node->hasActions())
        node->run(squash(scaleX, scaleY));
}

Action pulse() {
    return act::loop({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.2f, 1)});
}

void PopupItemEffect(Node* node, float delay, float scale) {
    node->setScale(0);
    node->run(act::sequence({act::delay(delay), act::ease(Ease::BounceInOut, act::scaleTo(0.2f, scale))}));
}

Node* addBurst(Node* parent, std::string_view particles, Vec2 at, int depth) {
    return parent->add<ParticleSystem>({.at = at, .depth = depth}, particles, ParticleSystem::Start::RemoveWhenDone);
}

} // namespace quillan

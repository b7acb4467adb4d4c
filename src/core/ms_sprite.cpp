/*
 * Wraps sprite creation for two ways of giving a place, and scales pictures to fit a square by
 * their longer side.
 */
#include "core/ms_sprite.h"

namespace quillan {

MSSprite* addSprite(Node* parent, std::string_view picture, Vec2 at, int depth) {
    return parent->add<MSSprite>({.at = at, .depth = depth}, picture);
}

MSSprite* addSprite(Node* parent, std::string_view picture, const Placement& placement) {
    return parent->add<MSSprite>(placement, picture);
}

float getAdjustScale1(const Node* sprite, float side) {
    constexpr float kUprightMargin = 15;
    if (sprite->size().isEmpty())
        return 1;
    // For a side of 100, a 200 by 100 picture gets 0.5 and a 100 by 200 one 0.425. A square counts
    // as upright.
    return sprite->width() > sprite->height() ? side / sprite->width() : (side - kUprightMargin) / sprite->height();
}

void AdjustScale1(Node* sprite, float side) {
    sprite->setScale(getAdjustScale1(sprite, side));
}

} // namespace quillan

#pragma once

#include "core/ms_sprite.h"

namespace quillan {

inline constexpr int kBonusStar = 2;

/// The place of one of a level's three stars, counted from 0. The last is the bonus star, which twinkles.
class StarSlot : public MSSprite {
public:
    /// It starts out empty.
    StarSlot(int star, Vec2 rewardAt);

    /// The star itself, at scale 0 until it is earned.
    Node* fill() const { return fill_; }
    /// The picture of what the star pays, likewise. The first star pays nothing, so its picture is empty.
    Node* reward() const { return reward_; }

private:
    MSSprite* fill_;
    MSSprite* reward_;
};

/// The ribbon under the bonus star. Returns it.
Node* addBonusStarCaption(Node* layer, Vec2 at, int depth);

} // namespace quillan

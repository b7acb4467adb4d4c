#pragma once

#include "engine/sprite.h"

namespace quillan {

class Skeleton;

/// A child of a skeleton that follows one of its bones: `skeleton->add<BoneSprite>({}, "Plate.png", skeleton)`.
class BoneSprite : public Sprite {
public:
    BoneSprite(std::string_view picture, const Skeleton* skeleton);

    /// The offsets add to the bone's pose. With an unknown bone the sprite stays where it is.
    void AttachBone(std::string_view bone, Vec2 offset = {}, Vec2 offsetScale = {}, float offsetRotation = 0);

    void SetOffsetScaleX(float offset) { offsetScale_.x = offset; }
    void SetOffsetScaleY(float offset) { offsetScale_.y = offset; }

private:
    void update(float seconds) override;

    const Skeleton* skeleton_;
    int bone_ = -1;
    Vec2 offset_;
    Vec2 offsetScale_;
    float offsetRotation_ = 0;
};

/// Fits the picture into a square through its scale offsets, because the bone sets its scale every frame.
void AdjustScale1(BoneSprite* sprite, float side);

} // namespace quillan

/*
 * Makes a sprite ride on a skeleton's bone by copying the bone's pose onto it at each scheduled
 * update. AttachBone only stores the bone's index and the offsets, so they show from the next
 * update on. Scale, rotation and position set directly on an attached sprite are overwritten
 * there.
 */
#include "core/bone_sprite.h"

#include "core/ms_sprite.h"
#include "engine/skeleton.h"

namespace quillan {

BoneSprite::BoneSprite(std::string_view picture, const Skeleton* skeleton) : Sprite(picture), skeleton_(skeleton) {
    scheduleUpdate();
}

void BoneSprite::AttachBone(std::string_view bone, Vec2 offset, Vec2 offsetScale, float offsetRotation) {
    bone_ = skeleton_->findBone(bone);
    offset_ = offset;
    offsetScale_ = offsetScale;
    offsetRotation_ = offsetRotation;
}

void BoneSprite::update(float) {
    if (bone_ < 0)
        return;
    const Pose pose = skeleton_->bonePose(bone_);
    // A bone's x runs along its length, which is the picture's height; and bones turn counter-clockwise.
    setScale(pose.scale.y + offsetScale_.y, pose.scale.x + offsetScale_.x);
    setRotation(offsetRotation_ - pose.rotation);
    setPosition(skeleton_->bonePosition(bone_) + offset_);
}

void AdjustScale1(BoneSprite* sprite, float side) {
    // update adds the offset to the bone's scale, so a fitting factor of 0.8 is stored as -0.2 and
    // gives 0.8 while the bone's scale is 1.
    const float offset = getAdjustScale1(sprite, side) - 1;
    sprite->SetOffsetScaleX(offset);
    sprite->SetOffsetScaleY(offset);
}

} // namespace quillan

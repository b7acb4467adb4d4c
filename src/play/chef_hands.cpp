/*
 * Hangs a fixed set of hidden sprites on two arm bones of the skeleton and, at each update,
 * decides from the held items which of them appear. The constructor picks the layout once from the
 * capacity. After that `show` walks the hands with one running index over the items, so `kRigs`
 * and `hands_` must keep the same order.
 */
#include "play/chef_hands.h"

#include "catalogue/restaurant.h"
#include "core/bone_sprite.h"
#include "core/skeleton_slots.h"
#include "engine/skeleton.h"
#include "play/dish_picture.h"

namespace quillan {
namespace {

constexpr float kItemSize = 90;

/// Places are relative to the bone.
struct HandRig {
    const char* bone;
    /// Undoes the bone's own turn.
    float rotation;
    const char* carryingSlot;
    /// The arm's poses while it carries nothing.
    std::array<const char*, 7> handPoses;
    float singleItemX;
    Vec2 plateAt;
    std::array<Vec2, 2> platedItemsAt;
};

constexpr HandRig kRigs[] = {
    {.bone = "for_developer_R2",
     .rotation = -40,
     .carryingSlot = "for_developer_R",
     .handPoses = {"UpHand2", "R_Hand_2", "UpHand1", "UpHand3", "R_Hand_3", "Thinking_Hand", "R_ClapHand"},
     .singleItemX = 10,
     .plateAt = {15, 5},
     .platedItemsAt = {Vec2{-10, -5}, Vec2{40, -5}}},
    {.bone = "for_developer_L2",
     .rotation = 50,
     .carryingSlot = "For_developer_L",
     .handPoses = {"L_Hand_1", "L_Hand_2", "L_Hand_3", "NiceHand_l", "NiceHand", "hand (2)", "BackHand"},
     .singleItemX = -10,
     .plateAt = {-10, 5},
     .platedItemsAt = {Vec2{10, -5}, Vec2{-30, -5}}},
};

BoneSprite* attach(Skeleton& body, const HandRig& rig, const char* picture, Vec2 offset) {
    auto* sprite = body.add<BoneSprite>({.hidden = true}, picture, &body);
    sprite->AttachBone(rig.bone, offset, {}, rig.rotation);
    return sprite;
}

// The anchor at the middle of the lower edge makes the offset the point on which the item stands.
BoneSprite* attachItem(Skeleton& body, const HandRig& rig, Vec2 offset) {
    BoneSprite* item = attach(body, rig, "TempTex.png", offset);
    item->setAnchor({0.5f, 0});
    return item;
}

// Both cases touch the same slots, so a call with the other value undoes the last one.
void poseArm(Skeleton& body, const HandRig& rig, bool carrying) {
    (carrying ? ShowSlot : HideSlot)(&body, rig.carryingSlot);
    for (const char* slot : rig.handPoses)
        (carrying ? HideSlot : ShowSlot)(&body, slot);
}

void showItem(BoneSprite& sprite, const HeldItem& item) {
    // `showDish` stops the sprite's actions, so it has to come before `animateDish`, or the new
    // frame loop would end at once.
    showDish(sprite, item.id, item.burnt);
    animateDish(sprite, item.id);
    AdjustScale1(&sprite, kItemSize);
}

} // namespace

ChefHands::ChefHands(Skeleton& body, std::size_t capacity) : body_(body) {
    for (std::size_t side = 0; side < hands_.size(); ++side) {
        const HandRig& rig = kRigs[side];
        Hand& hand = hands_[side];
        // A capacity of one or two needs one sprite a hand and no plate. From three on, each hand
        // gets a plate and two sprites, which makes four places.
        if (capacity <= hands_.size()) {
            hand.items = {attachItem(body, rig, {rig.singleItemX, runningOrFirstRestaurant().heldItemHeight})};
            continue;
        }
        hand.plate = attach(body, rig, "ChefHandPlate.png", rig.plateAt);
        hand.plate->setFlipX(true);
        for (Vec2 offset : rig.platedItemsAt)
            hand.items.push_back(attachItem(body, rig, offset));
    }
}

void ChefHands::show(std::span<const HeldItem> items) {
    std::size_t next = 0;
    for (std::size_t side = 0; side < hands_.size(); ++side) {
        const Hand& hand = hands_[side];
        // Read before the loop below advances `next`. With two items on plates, the right hand
        // takes both and the left arm returns to its idle poses.
        const bool carrying = next < items.size();
        poseArm(body_, kRigs[side], carrying);
        if (hand.plate)
            hand.plate->setVisible(carrying);
        // With three items on plates, the right hand shows items 0 and 1, and the left shows item
        // 2 and hides its second sprite. Items beyond the last sprite are not drawn.
        for (BoneSprite* sprite : hand.items) {
            sprite->setVisible(next < items.size());
            if (sprite->isVisible())
                showItem(*sprite, items[next++]);
        }
    }
}

// Flips the items alone: a plate keeps the flip it got in the constructor.
void ChefHands::setMirrored(bool mirrored) {
    for (const Hand& hand : hands_)
        for (BoneSprite* sprite : hand.items)
            sprite->setFlipX(mirrored);
}

} // namespace quillan

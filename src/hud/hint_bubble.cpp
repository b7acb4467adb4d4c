/*
 * Places a guide and her speech bubble beside a hole in the spotlight, and keeps her gesturing.
 * The side is chosen first; the anchor, mirroring, scale and positions of guide and text all
 * follow from it. Gestures form a chain in which each one schedules the next, starting shortly
 * after the bubble is placed.
 */
#include "hud/hint_bubble.h"

#include <algorithm>
#include <array>

#include "core/labels.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "records/language.h"

namespace quillan {
namespace {

/// How the bubble is laid out on one side of the spotlight.
struct Side {
    // The edge facing the spotlight is the anchor, so scaling shrinks the bubble towards the hole
    // and not away from it.
    Vec2 anchor;
    bool mirrored;
    Vec2 guideAt;
    float guideScaleX;
    Vec2 textOffset;
};

constexpr Side kLeft{
    .anchor = {1, 0.5f}, .mirrored = false, .guideAt = {17, -5}, .guideScaleX = -1, .textOffset = {25, 0}};
constexpr Side kRight{
    .anchor = {0, 0.5f}, .mirrored = true, .guideAt = {458, -5}, .guideScaleX = 1, .textOffset = {-10, 0}};

// How far the guide, arms out, stands out from the bubble: beyond its far end, below its middle and above.
constexpr float kGuideOverhang = 45;
constexpr float kGuideBelow = 72;
constexpr float kGuideAbove = 138;

constexpr std::array kGestures{"Random1", "Random2", "Random7", "Random8"};
constexpr std::string_view kNextGesture = "PlayAnimation";

} // namespace

HintBubble::HintBubble() : Sprite("NewHitPopup_New.png") {
    text_ = createLabelTTF(
        this, "Hello", {.size = 60, .box = {width() - 130, height() - 15}, .color = {0, 149, 243}, .lineSpacing = -5});
    guide_ = add<Skeleton>({}, "PopUP_Character.json");
}

void HintBubble::say(std::string_view text) {
    text_->setText(MultiLanguage(text));
}

void HintBubble::pointAt(const Rect& hole, Vec2 offset, float largestScale) {
    // A hole exactly in the middle counts as left, so the bubble goes to its right.
    const bool right = std::round(hole.centre().x) <= kScreenCentre.x;
    const Side& side = right ? kRight : kLeft;
    const Vec2 tip = Vec2{right ? hole.right() : hole.left(), hole.centre().y} + offset;
    const float room = right ? kScreen.width - tip.x : tip.x;
    // If the bubble is 500 wide and the room is 436, the scale is 436 / 545, or 0.8, unless
    // largestScale is smaller.
    const float scale = std::min(largestScale, room / (width() + kGuideOverhang));

    setAnchor(side.anchor);
    setFlipX(side.mirrored);
    setScale(scale);
    // The margins shrink with the bubble: at scale 0.5 it stays 36 above the bottom and 69 below
    // the top.
    setPosition({tip.x, std::clamp(tip.y, scale * kGuideBelow, kScreen.height - scale * kGuideAbove)});
    guide_->setPosition(side.guideAt);
    guide_->setScale(side.guideScaleX, 1);
    text_->setPosition(centre() + side.textOffset);
    scheduleOnce(kNextGesture, 0.1f, [this] { PlayAnimation(); });
}

void HintBubble::PlayAnimation() {
    const char* gesture = kGestures[randomBelow(kGestures.size())];
    guide_->clearTracks();
    guide_->setAnimation(1, gesture);
    // The next gesture is drawn afresh 0.2 seconds after this one ends, so the same one may come
    // twice running.
    scheduleOnce(kNextGesture, guide_->animationDuration(gesture) + 0.2f, [this] { PlayAnimation(); });
}

} // namespace quillan

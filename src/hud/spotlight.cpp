/*
 * Darkens the screen except for a hole cut by a stencil, and keeps a progress ring on the same
 * spot. moveTo places both and records the resting scale, which closeIn animates towards and hole
 * and shinesOn measure by.
 */
#include "hud/spotlight.h"

#include "engine/actions.h"
#include "engine/layer.h"
#include "engine/progress_timer.h"

namespace quillan {
namespace {

constexpr float kRadius = 128;
/// A finger counts as this much wider than a point.
constexpr float kTouchReach = 1;
constexpr Size kVeil{1200, 800};

} // namespace

Spotlight::Spotlight() {
    auto* clipping = add<ClippingNode>({}, "Hint_CircleForClipping_New.png", true);
    clipping->add<ColorLayer>({}, kBlack.withAlpha(150), kVeil);
    stencil_ = clipping->stencil();
    ring_ = add<ProgressTimer>({}, "New_Hint_Progress.png", ProgressTimer::Fill::Clockwise);
    moveTo(kScreenCentre, {0.5f, 0.95f});
}

void Spotlight::moveTo(Vec2 spot, Vec2 scale) {
    restingScale_ = scale;
    for (Node* part : std::initializer_list<Node*>{stencil_, ring_}) {
        // A running closeIn or fillRing would otherwise go on changing the part after it has been
        // moved.
        part->stopActions();
        part->setPosition(spot);
        part->setScale(scale.x, scale.y);
    }
}

void Spotlight::closeIn() {
    stencil_->setScale(5);
    stencil_->run(act::scaleTo(0.3f, restingScale_.x, restingScale_.y));
}

void Spotlight::fillRing() {
    ring_->stopActions();
    ring_->setPercentage(0);
    ring_->run(act::progressTo(0.5f, 100));
}

Rect Spotlight::hole() const {
    // Uses the resting scale, so the answer holds even during closeIn. A scale of (0.5, 0.95)
    // gives a hole of 128 by 243.2.
    const Vec2 half = restingScale_ * kRadius;
    return {stencil_->position() - half, {2 * half.x, 2 * half.y}};
}

bool Spotlight::shinesOn(Vec2 point) const {
    return (point - stencil_->position()).length() <= kRadius * restingScale_.x + kTouchReach;
}

} // namespace quillan

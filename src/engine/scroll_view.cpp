/*
 * Slides a content node along one axis of a fixed window. Its offset rests between lowestOffset(),
 * which is zero or less, and 0. A touch halts any glide and drags the content, while update()
 * measures the drag's speed, then lets the content coast and springs it back from beyond an end.
 * Programmed scrolling goes through glideTo(), which clamps its target.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions.h"

namespace quillan {
namespace {

constexpr float kDragThreshold = 10;
/// The share of a drag that still counts beyond an end.
constexpr float kGiveBeyondEnd = 0.4f;
// Rates of exponential decay, per second.
constexpr float kFriction = 4;
constexpr float kSpring = 14;
/// Points per second.
constexpr float kSlowestGlide = 5;

} // namespace

ScrollView::ScrollView(Direction direction, Size window, Size content)
    : direction_(direction), content_(add<Node>({})) {
    // The window's size comes first, because setContentSize() measures the content against it.
    setSize(window);
    setContentSize(content);
    setTouchEnabled(true);
    setSwallowsTouches(true);
    scheduleUpdate();
}

void ScrollView::setContentSize(Size size) {
    // Content at least as large as the window keeps lowestOffset() at or below 0, which the clamps
    // need for a valid range.
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    scrollToPercent(0);
}

float ScrollView::lowestOffset() const {
    return along({width() - content_->width(), height() - content_->height()});
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    const float share = percent / 100;
    // For a window 300 high and content 1000 high the lowest offset is -700: 0 percent gives -700,
    // the top, and 100 percent gives 0, the bottom. Horizontally, 0 percent is the left end.
    glideTo(lowestOffset() * (direction_ == Direction::Vertical ? 1 - share : share), seconds);
}

void ScrollView::scrollToPoint(Vec2 point, float seconds) {
    // Brings the point to the window's middle: in a window 300 high, point 600 gives 150 - 600 =
    // -450.
    glideTo(along(centre() - point), seconds);
}

void ScrollView::glideTo(float offset, float seconds) {
    const Vec2 target = onAxis(std::clamp(offset, lowestOffset(), 0.0f));
    velocity_ = 0;
    content_->stopActions();
    if (seconds > 0)
        content_->run(act::moveTo(seconds, target));
    else
        content_->setPosition(target);
}

bool ScrollView::onTouchesBegan(const Touch& touch) {
    if (!isShown() || !isHit(touch.location))
        return false;
    content_->stopActions();
    held_ = true;
    dragging_ = false;
    velocity_ = 0;
    return true;
}

void ScrollView::onTouchesMoved(const Touch& touch) {
    // With its touch off the view keeps still, although its buttons pass their touches on.
    if (!isTouchEnabled())
        return;
    dragging_ |= (touch.location - touch.start).length() > kDragThreshold;
    // Both ends are converted to the view's own space, so the content keeps up with the finger
    // when the view is scaled.
    const float distance = along(toLocal(touch.location) - toLocal(touch.previous));
    const bool beyondEnd = offset() > 0 || offset() < lowestOffset();
    // Beyond an end, a drag of 10 moves the content by 4.
    content_->setPosition(onAxis(offset() + distance * (beyondEnd ? kGiveBeyondEnd : 1)));
    draggedThisFrame_ += distance;
}

void ScrollView::onTouchesCancelled() {
    held_ = false;
    // A touch that never became a drag leaves no glide behind; a drag keeps its speed for update()
    // to carry on.
    if (!std::exchange(dragging_, false))
        velocity_ = 0;
}

void ScrollView::update(float seconds) {
    // Taken even when nothing is held, so that no leftover distance counts towards the next touch.
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (held_ && seconds > 0)
        velocity_ = (velocity_ + dragged / seconds) / 2;
    // A running action sets the content's position itself, and coasting would work against it.
    if (held_ || content_->hasActions())
        return;

    const float moved = offset() + velocity_ * seconds;
    const float inside = std::clamp(moved, lowestOffset(), 0.0f);
    // The excess shrinks exponentially: 30 points beyond an end become about 15 after 0.05 s.
    const float beyond = (moved - inside) * std::exp(-kSpring * seconds);
    // Speed dies much faster beyond an end, so the spring soon wins over the glide.
    velocity_ *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(velocity_) < kSlowestGlide)
        velocity_ = 0;
    // Decay alone never reaches zero, so the last tenth of a point is dropped.
    content_->setPosition(onAxis(inside + (std::abs(beyond) < 0.1f ? 0 : beyond)));
}

} // namespace quillan

#pragma once

#include "engine/node.h"

namespace quillan {

/// A window, positioned by its lower-left corner, on a larger content that the player drags. It glides after a flick,
/// bounces at its ends and swallows the touches that begin in it. It starts at the top, or at the left.
class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollView(Direction direction, Size window, Size content);

    /// The parent of the items.
    Node* content() const { return content_; }
    /// The content is never smaller than the window. Goes back to the start.
    void setContentSize(Size size);
    /// 0 is the top or the left, 100 the other end.
    void scrollToPercent(float percent, float seconds = 0);
    /// Brings a point of the content as near to the window's middle as the ends allow.
    void scrollToPoint(Vec2 point, float seconds = 0);
    /// Whether the touch in progress has moved far enough to be a drag.
    bool isDragging() const { return dragging_; }

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch&) override { onTouchesCancelled(); }
    void onTouchesCancelled() override;
    std::optional<Clip> clip() const override { return Clip{.size = size()}; }

private:
    void update(float seconds) override;
    float along(Vec2 vector) const { return direction_ == Direction::Vertical ? vector.y : vector.x; }
    Vec2 onAxis(float offset) const { return direction_ == Direction::Vertical ? Vec2{0, offset} : Vec2{offset, 0}; }
    float offset() const { return along(content_->position()); }
    float lowestOffset() const;
    void glideTo(float offset, float seconds);

    Direction direction_;
    Node* content_;
    float velocity_ = 0;
    float draggedThisFrame_ = 0;
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace quillan

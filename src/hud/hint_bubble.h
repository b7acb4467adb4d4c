#pragma once

#include "engine/sprite.h"

namespace quillan {

class Label;
class Skeleton;

/// The guide and her speech bubble.
class HintBubble : public Sprite {
public:
    HintBubble();

    /// Takes an English text.
    void say(std::string_view text);
    /// Stands beside the spotlight's hole, on the side with more room.
    void pointAt(const Rect& hole, Vec2 offset);

private:
    void PlayAnimation();

    Label* text_;
    Skeleton* guide_;
};

/// Whether a bubble goes to the right of that hole.
inline bool hasRoomOnTheRight(const Rect& hole) {
    return std::round(hole.centre().x) <= kScreenCentre.x;
}

} // namespace quillan

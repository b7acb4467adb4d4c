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
    /// Stands beside the spotlight's hole, on the side with more room. It shrinks and slides as far as it must to keep
    /// the guide on the screen.
    void pointAt(const Rect& hole, Vec2 offset, float largestScale = 1);

private:
    void PlayAnimation();

    Label* text_;
    Skeleton* guide_;
};

} // namespace quillan

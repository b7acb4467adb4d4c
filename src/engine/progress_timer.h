#pragma once

#include "engine/sprite.h"

namespace quillan {

/// A picture of which only a percentage shows. It starts at 0.
class ProgressTimer : public Sprite {
public:
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    ProgressTimer(std::string_view picture, Fill fill) : Sprite(picture), fill_(fill) {}

    float percentage() const { return percentage_; }
    /// Clamps to 0..100.
    void setPercentage(float percentage);

    void draw(Canvas& canvas, const Brush& brush) const override;

private:
    Fill fill_;
    float percentage_ = 0;
};

} // namespace quillan

/*
 * Draws the part of a sprite's picture that a percentage allows. The percentage becomes a share of
 * 0 to 1, which crops a strip for the straight fills and sets the sweep for the round ones.
 */
#include "engine/progress_timer.h"

#include <algorithm>

namespace quillan {

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Canvas& canvas, const Brush& brush) const {
    if (!picture() || picture()->blank || percentage_ == 0)
        return;
    const float share = percentage_ / 100;
    const Size across{width() * share, height()};
    const Size upright{width(), height() * share};
    switch (fill_) {
    case Fill::FromLeft:
        return canvas.drawPicture(*picture(), {{}, across}, brush);
    case Fill::FromRight:
        // At 25 percent of a width of 200 the strip starts at 150 and is 50 wide, so its right
        // edge stays put.
        return canvas.drawPicture(*picture(), {{width() - across.width, 0}, across}, brush);
    case Fill::FromBottom:
        return canvas.drawPicture(*picture(), {{}, upright}, brush);
    case Fill::FromTop:
        return canvas.drawPicture(*picture(), {{0, height() - upright.height}, upright}, brush);
    case Fill::Clockwise:
        return canvas.drawSector(*picture(), share, brush);
    case Fill::CounterClockwise:
        // The sign of the share carries the direction.
        return canvas.drawSector(*picture(), -share, brush);
    }
}

} // namespace quillan

#pragma once

#include "platform/render/frame.h"

namespace quillan {

/// Paints frames in memory, for screenshots and for machines without a graphics card.
class Compositor {
public:
    /// Into an image of its own.
    void paint(const Frame& frame);
    const Image& image() const { return image_; }
    /// Into rows of the frame's size that someone else holds, such as those of a texture.
    void paint(const Frame& frame, const PixelRows& into);

private:
    /// Part of one row of the output.
    struct Run {
        int y, left, right;
        int length() const { return right - left; }
    };
    class RowScanner;

    void paint(const Stamp& stamp, std::span<const Mask> masks);
    /// The stamp's untinted paint along a run: straight from its texture if possible, else through `buffer`.
    static const Pixel* paintOf(const Stamp& stamp, Run run, Pixel* buffer);
    const Pixel* masked(const Pixel* paint, const Mask& mask, Run run);

    Image image_;
    PixelRows into_;
    /// One row each of paint, of a mask's coverage and of a mask's own paint.
    Image paintRow_, coverageRow_, maskRow_;
};

} // namespace quillan

#pragma once

#include <vector>

#include "platform/art/bitmap.h"
#include "platform/art/rgba.h"

namespace quillan::art {

/// Whole pixels, y up; `right` and `top` lie just outside.
struct PixelRect {
    int left = 0, bottom = 0, right = 0, top = 0;

    static PixelRect around(const Rect& rect);

    int width() const { return right - left; }
    int height() const { return top - bottom; }
    bool isEmpty() const { return right <= left || top <= bottom; }
    std::size_t area() const { return isEmpty() ? 0 : static_cast<std::size_t>(width()) * height(); }
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y - bottom) * width() + (x - left); }
    PixelRect grown(int by) const { return {left - by, bottom - by, right + by, top + by}; }
    PixelRect within(PixelRect other) const;
    PixelRect joined(PixelRect other) const;
    bool operator==(const PixelRect&) const = default;
};

enum class Blend { Over, Clip, Erase };

/// Something to paint on. It holds pixels only for the part of its limits that has been touched.
class Surface {
public:
    explicit Surface(PixelRect limits) : limits_(limits) {}

    PixelRect limits() const { return limits_; }
    PixelRect bounds() const { return bounds_; }
    /// Makes room for the area, and returns the part of it that lies within the limits.
    PixelRect touch(PixelRect area);
    /// Makes room for just so many pixels more on every side.
    void pad(int by) { growTo(bounds_.grown(by).within(limits_)); }
    Rgba& at(int x, int y) { return pixels_[bounds_.indexOf(x, y)]; }
    const Rgba& at(int x, int y) const { return pixels_[bounds_.indexOf(x, y)]; }
    /// Those of the bounds, bottom row first.
    std::vector<Rgba>& pixels() { return pixels_; }

    void draw(const Surface& source, Blend blend);
    /// All of the limits.
    Bitmap toBitmap();
    /// All of the limits, into rows of their size.
    void copyTo(const RgbaRows& rows);

private:
    void growTo(PixelRect wider);

    PixelRect limits_;
    PixelRect bounds_;
    std::vector<Rgba> pixels_;
};

} // namespace quillan::art

#pragma once

#include <cstdint>
#include <vector>

namespace quillan {

/// 0xAARRGGBB, with the colours already multiplied by the alpha.
using Pixel = std::uint32_t;

/// Pixels, top row first, with no gaps between the rows.
class Image {
public:
    Image() = default;
    /// Transparent. There is spare room after the last row, so that the compositor's loops need no special ending.
    Image(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * (height + 1) + kSparePixels) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel* row(int y) { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
    int bytesPerRow() const { return width_ * static_cast<int>(sizeof(Pixel)); }

private:
    static constexpr int kSparePixels = 4;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace quillan

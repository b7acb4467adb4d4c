#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace quillan {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Rows of pixels as bytes R, G, B, A, top row first, in memory that someone else holds. Alpha is not premultiplied.
struct RgbaRows {
    std::uint8_t* top = nullptr;
    /// The bytes from the start of one row to the start of the next.
    std::size_t stride = 0;
    int width = 0;
    int height = 0;

    std::uint8_t* row(int y) const { return top + static_cast<std::size_t>(y) * stride; }
};

/// Pixels as bytes R, G, B, A, top row first, with no gaps. Alpha is not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Of that size, clear.
    static Bitmap sized(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    }
    bool isEmpty() const { return rgba.empty(); }
    RgbaRows rows() { return {rgba.data(), static_cast<std::size_t>(width) * 4, width, height}; }
};

struct TextBitmap {
    Bitmap bitmap;
    /// Where the bitmap lies in the line's own space, in points: outlines and accents reach beyond the line's box.
    Rect area;
};

} // namespace quillan

#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace quillan {

/// Pixels as bytes R, G, B, A, top row first, with no gaps. Alpha is not premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool isEmpty() const { return rgba.empty(); }
};

struct TextBitmap {
    Bitmap bitmap;
    /// Where the bitmap lies in the line's own space, in points: outlines and accents reach beyond the line's box.
    Rect area;
};

} // namespace quillan

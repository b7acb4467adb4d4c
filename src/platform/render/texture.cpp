#include "platform/render/texture.h"

#include <algorithm>

namespace quillan {
namespace {

/// The right and the bottom are exclusive.
struct Bounds {
    int left, top, right, bottom;
};

const std::uint8_t* channelsAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.rgba.data() + (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

/// Empty when nothing is visible.
Bounds visibleBounds(const Bitmap& bitmap) {
    Bounds bounds{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        int left = 0;
        int right = bitmap.width;
        while (left < right && channelsAt(bitmap, left, y)[3] == 0)
            ++left;
        while (left < right && channelsAt(bitmap, right - 1, y)[3] == 0)
            --right;
        if (left < right)
            bounds = {std::min(bounds.left, left), std::min(bounds.top, y), std::max(bounds.right, right), y + 1};
    }
    return bounds;
}

/// One transparent texel all round is what smooths the outline of a turned or scaled texture.
Bounds withMargin(const Bounds& visible, const Bitmap& bitmap, Edges edges) {
    const int beyond = edges == Edges::Soft ? 1 : 0;
    return {std::max(visible.left - 1, -beyond), std::max(visible.top - 1, -beyond),
            std::min(visible.right + 1, bitmap.width + beyond), std::min(visible.bottom + 1, bitmap.height + beyond)};
}

Pixel premultiplied(const std::uint8_t* rgba) {
    const Pixel alpha = rgba[3];
    return alpha << 24 | (rgba[0] * alpha + 127) / 255 << 16 | (rgba[1] * alpha + 127) / 255 << 8 |
           (rgba[2] * alpha + 127) / 255;
}

} // namespace

Texture::Texture(const Bitmap& bitmap, const Rect& covered, Edges edges) {
    const Bounds visible = visibleBounds(bitmap);
    if (visible.left >= visible.right || covered.size.isEmpty())
        return;

    const Bounds bounds = withMargin(visible, bitmap, edges);
    image = Image(bounds.right - bounds.left, bounds.bottom - bounds.top);
    for (int y = visible.top; y < visible.bottom; ++y) {
        Pixel* row = image.row(y - bounds.top);
        for (int x = visible.left; x < visible.right; ++x)
            row[x - bounds.left] = premultiplied(channelsAt(bitmap, x, y));
    }
    opaque = std::all_of(image.row(0), image.row(image.height()), [](Pixel pixel) { return pixel >> 24 == 255; });

    const Size texel{covered.size.width / bitmap.width, covered.size.height / bitmap.height};
    texels = {image.width(), image.height()};
    area = {{covered.left() + bounds.left * texel.width, covered.top() - bounds.bottom * texel.height},
            {texels.width * texel.width, texels.height * texel.height}};
}

} // namespace quillan

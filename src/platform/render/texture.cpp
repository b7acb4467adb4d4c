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

/// Keeps one transparent texel all round, which smooths the edges of a turned or scaled texture.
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
            bounds = {std::min(bounds.left, left - 1), std::min(bounds.top, y - 1), std::max(bounds.right, right + 1),
                      y + 2};
    }
    return {std::max(bounds.left, 0), std::max(bounds.top, 0), std::min(bounds.right, bitmap.width),
            std::min(bounds.bottom, bitmap.height)};
}

Pixel premultiplied(const std::uint8_t* rgba) {
    const Pixel alpha = rgba[3];
    return alpha << 24 | (rgba[0] * alpha + 127) / 255 << 16 | (rgba[1] * alpha + 127) / 255 << 8 |
           (rgba[2] * alpha + 127) / 255;
}

} // namespace

Texture::Texture(const Bitmap& bitmap, const Rect& covered) {
    if (bitmap.isEmpty() || covered.size.isEmpty())
        return;
    const Bounds bounds = visibleBounds(bitmap);
    if (bounds.left >= bounds.right)
        return;

    image = Image(bounds.right - bounds.left, bounds.bottom - bounds.top);
    Pixel common = ~Pixel{};
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* channels = channelsAt(bitmap, bounds.left, bounds.top + y);
        for (Pixel *pixel = image.row(y), *end = image.row(y + 1); pixel != end; ++pixel, channels += 4)
            common &= * pixel = premultiplied(channels);
    }
    opaque = common >> 24 == 255;

    const Size texel{covered.size.width / bitmap.width, covered.size.height / bitmap.height};
    texels = {image.width(), image.height()};
    area = {{covered.left() + bounds.left * texel.width, covered.top() - bounds.bottom * texel.height},
            {texels.width * texel.width, texels.height * texel.height}};
}

} // namespace quillan

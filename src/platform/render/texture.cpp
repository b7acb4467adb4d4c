#include "platform/render/texture.h"

#include <algorithm>
#include <cstring>

namespace quillan {
namespace {

/// The right and the bottom are exclusive.
struct Bounds {
    int left, top, right, bottom;
};

/// Empty when nothing is visible.
Bounds visibleBounds(const Image& image) {
    Bounds bounds{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        const Pixel* row = image.row(y);
        int left = 0;
        int right = image.width();
        while (left < right && row[left] >> 24 == 0)
            ++left;
        while (left < right && row[right - 1] >> 24 == 0)
            --right;
        if (left < right)
            bounds = {std::min(bounds.left, left), std::min(bounds.top, y), std::max(bounds.right, right), y + 1};
    }
    return bounds;
}

/// One transparent texel all round is what smooths the outline of a turned or scaled texture. A soft edge has one
/// beyond the pixels too, which the image has room for.
Bounds withMargin(const Bounds& visible, const Image& image) {
    return {std::max(visible.left - 1, 0), std::max(visible.top - 1, 0), std::min(visible.right + 1, image.width()),
            std::min(visible.bottom + 1, image.height())};
}

/// Each pixel's bytes become the pixel, in the same place.
void premultiplyInPlace(const RgbaRows& rows) {
    for (int y = 0; y < rows.height; ++y) {
        std::uint8_t* rgba = rows.row(y);
        for (int x = 0; x < rows.width; ++x, rgba += 4) {
            const Pixel alpha = rgba[3];
            const Pixel pixel = alpha << 24 | (rgba[0] * alpha + 127) / 255 << 16 | (rgba[1] * alpha + 127) / 255 << 8 |
                                (rgba[2] * alpha + 127) / 255;
            std::memcpy(rgba, &pixel, sizeof pixel);
        }
    }
}

} // namespace

Texture::Texture(const Bitmap& bitmap, const Rect& covered, Edges edges)
    : Texture(bitmap.width, bitmap.height, covered, edges, [&bitmap](const RgbaRows& rows) {
          for (int y = 0; y < rows.height; ++y)
              std::copy_n(bitmap.rgba.data() + std::size_t{4} * bitmap.width * y, std::size_t{4} * rows.width,
                          rows.row(y));
          return true;
      }) {}

Texture::Texture(int width, int height, const Rect& covered, Edges edges, const Draw& draw) {
    if (width <= 0 || height <= 0 || covered.size.isEmpty())
        return;
    const int beyond = edges == Edges::Soft ? 1 : 0;
    image = Image(width + 2 * beyond, height + 2 * beyond);
    const RgbaRows rows{reinterpret_cast<std::uint8_t*>(image.row(beyond) + beyond),
                        static_cast<std::size_t>(image.bytesPerRow()), width, height};
    const bool drawn = draw(rows);
    if (drawn)
        premultiplyInPlace(rows);
    const Bounds visible = drawn ? visibleBounds(image) : Bounds{};
    if (visible.left >= visible.right) {
        image = {};
        return;
    }

    const Bounds bounds = withMargin(visible, image);
    image.crop(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    opaque = std::all_of(image.row(0), image.row(image.height()), [](Pixel pixel) { return pixel >> 24 == 255; });

    const Size texel{covered.size.width / width, covered.size.height / height};
    texels = {image.width(), image.height()};
    area = {{covered.left() + (bounds.left - beyond) * texel.width,
             covered.top() - (bounds.bottom - beyond) * texel.height},
            {texels.width * texel.width, texels.height * texel.height}};
}

} // namespace quillan

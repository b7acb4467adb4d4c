/*
 * Draws ready-made images at any scale without flicker or jagged edges. The constructor flips a
 * bitmap so that its bottom row comes first and builds a chain of ever smaller levels from it.
 * Drawing picks the level whose texels come close to the size of a pixel, then blends neighbouring
 * texels for each pixel. The free functions work on plain bitmaps, top row first, before they
 * become a mipmap.
 */
#include "platform/art/mipmap.h"

#include <SDL.h>
#include <cmath>
#include <cstring>

#include "platform/art/shape.h"

namespace quillan::art {
namespace {

Bitmap copyOf(const std::uint8_t* pixels, int width, int height, std::size_t pitch) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(rowBytes * height)};
    // Rows are copied singly because the source pitch may be larger than a row. Without the width
    // test an empty bitmap would be indexed.
    for (int y = 0; y < height && width > 0; ++y)
        std::memcpy(&bitmap.rgba[y * rowBytes], pixels + y * pitch, rowBytes);
    return bitmap;
}

// Rounds to the nearest step, so 0.5 becomes 128. Levels must lie within 0 to 1 to fit a byte.
Color packed(Rgba color) {
    const auto byte = [](float level) { return static_cast<std::uint8_t>(level * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

// Outside the level all is clear, which lets sample and halved read past the edges without tests
// of their own.
Rgba Mipmap::Level::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    const Color texel = texels[static_cast<std::size_t>(y) * width + x];
    return Rgba{1.f * texel.r, 1.f * texel.g, 1.f * texel.b, 1.f * texel.a} * (1.f / 255);
}

Rgba Mipmap::Level::sample(Vec2 place) const {
    // Written as a negated condition so that a NaN is turned away too. What passes is above zero
    // once 0.5 is added, so the casts below round down.
    if (!(place.x > -0.5f && place.y > -0.5f && place.x < width + 0.5f && place.y < height + 0.5f))
        return {};
    // Texel centres lie at halves: x 0.5 gives texel 0 alone, and x 1.0 mixes texels 0 and 1
    // equally.
    const int x = static_cast<int>(place.x + 0.5f), y = static_cast<int>(place.y + 0.5f);
    const float across = place.x + 0.5f - x, up = place.y + 0.5f - y;
    return at(x - 1, y - 1).mixed(at(x, y - 1), across).mixed(at(x - 1, y).mixed(at(x, y), across), up);
}

Mipmap::Level Mipmap::Level::halved() const {
    // Odd sizes round up, 5 to 3, and the last column or row is then averaged with clear texels.
    Level half{(width + 1) / 2, (height + 1) / 2};
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2)
            half.texels.push_back(packed((at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1)) * 0.25f));
    return half;
}

Mipmap::Mipmap(const Bitmap& bitmap) {
    Level full{bitmap.width, bitmap.height};
    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint8_t* pixel = &bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
            full.texels.push_back(packed(Rgba::of({pixel[0], pixel[1], pixel[2], pixel[3]})));
        }
    }
    levels_.push_back(std::move(full));
    // The largest level is always there, even for an empty bitmap, so front and back are valid. A
    // side of 20 goes on to 10, 5 and 3.
    while (std::max(levels_.back().width, levels_.back().height) > 4)
        levels_.push_back(levels_.back().halved());
}

[[gnu::flatten]] void Mipmap::draw(Surface& surface, const Affine& toPixels) const {
    // The lower limit on the scale avoids a division by zero.
    float texelsPerPixel = 1 / std::max(pixelsPerPoint(toPixels), 1e-3f), shrink = 1;
    const Level* level = levels_.data();
    // At a scale of 0.1 a pixel spans 10 texels; two steps down the chain make that 2.5, with
    // shrink at 0.25.
    for (; texelsPerPixel > 3 && level != &levels_.back(); ++level) {
        texelsPerPixel /= 2;
        shrink /= 2;
    }
    const Affine toTexels = Affine{.a = shrink, .d = shrink} * toPixels.inverse();
    // Above one texel per pixel, four samples spread over the pixel are averaged; otherwise one in
    // its middle will do.
    const int taps = texelsPerPixel > 1 ? 2 : 1;
    const PixelRect area = surface.touch(PixelRect::around(toPixels.apply(Rect{{}, size()})).grown(1));
    for (int y = area.bottom; y < area.top; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            Rgba sum;
            for (int v = 0; v < taps; ++v)
                for (int u = 0; u < taps; ++u)
                    sum = sum + level->sample(toTexels.apply(Vec2{x + (u + 0.5f) / taps, y + (v + 0.5f) / taps}));
            surface.at(x, y) = (sum * (1.f / (taps * taps))).over(surface.at(x, y));
        }
    }
}

Bitmap takeBitmap(SDL_Surface* surface) {
    // This format has its bytes in the order r, g, b, a on every platform, as Bitmap expects. The
    // conversion makes a new surface, so both have to be freed.
    SDL_Surface* converted = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!converted)
        return {};
    Bitmap bitmap = copyOf(static_cast<std::uint8_t*>(converted->pixels), converted->w, converted->h, converted->pitch);
    SDL_FreeSurface(converted);
    return bitmap;
}

// Any alpha above zero counts as ink. Rows are numbered from the top here, so the bottom of the
// rectangle is the first inked row in memory.
Bitmap trimmed(const Bitmap& bitmap) {
    PixelRect ink;
    for (int row = 0; row < bitmap.height; ++row)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.rgba[(static_cast<std::size_t>(row) * bitmap.width + x) * 4 + 3] > 0)
                ink = ink.joined({x, row, x + 1, row + 1});
    const std::size_t pitch = static_cast<std::size_t>(bitmap.width) * 4;
    return copyOf(bitmap.rgba.data() + ink.bottom * pitch + ink.left * 4, ink.width(), ink.height(), pitch);
}

} // namespace quillan::art

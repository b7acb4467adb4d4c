#pragma once

#include "engine/geometry.h"
#include "platform/art/surface.h"

struct SDL_Surface;

namespace quillan::art {

/// Ready-made pixels, such as a glyph's, that can be drawn smoothly at any size.
class Mipmap {
public:
    explicit Mipmap(const Bitmap& bitmap);

    Size size() const { return {levels_.front().width, levels_.front().height}; }
    /// `toPixels` maps the image's own pixels, y up.
    void draw(Surface& surface, const Affine& toPixels) const;

private:
    struct Level {
        int width, height;
        /// Premultiplied, bottom row first.
        std::vector<Color> texels;

        Rgba at(int x, int y) const;
        Rgba sample(Vec2 place) const;
        Level halved() const;
    };

    /// Each half the size of the one before.
    std::vector<Level> levels_;
};

/// Copies the surface's pixels and frees it. Null gives an empty bitmap.
Bitmap takeBitmap(SDL_Surface* surface);
/// Without its clear margins.
Bitmap trimmed(const Bitmap& bitmap);

} // namespace quillan::art

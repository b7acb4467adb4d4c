#pragma once

#include <functional>
#include <memory>

#include "engine/geometry.h"
#include "platform/art/bitmap.h"
#include "platform/render/image.h"

struct SDL_Texture;

namespace quillan {

/// What happens where a bitmap's paint touches its edge. Stretched tiles have to meet without a seam, while a turned
/// edge has to fade out or it looks jagged.
enum class Edges : std::uint8_t { Hard, Soft };

/// A picture or a line of text, ready to be painted.
struct Texture {
    /// Writes pixels into rows that it is handed; false when it has written nothing worth showing.
    using Draw = std::function<bool(const RgbaRows&)>;

    /// Trims the transparent margins off a bitmap that covers `covered`.
    Texture(const Bitmap& bitmap, const Rect& covered, Edges edges);
    /// The same for pixels of that size that `draw` writes straight into the texture's memory, which is all that they
    /// ever take.
    Texture(int width, int height, const Rect& covered, Edges edges, const Draw& draw);

    bool isEmpty() const { return texels.isEmpty(); }

    /// What is left after trimming, in the thing's own space and in texels.
    Rect area;
    Size texels;
    bool opaque = false;
    /// The graphics card's painter trades the image for a copy on the card.
    Image image;
    std::shared_ptr<SDL_Texture> uploaded;
};

} // namespace quillan

#pragma once

#include <vector>

#include "engine/color.h"
#include "platform/render/polygon.h"
#include "platform/render/texture.h"

namespace quillan {

/// One patch of paint. Its coordinates are the output's pixels, origin top left, and lie within the output.
struct Stamp {
    Polygon outline;
    /// Null paints the tint alone.
    Texture* texture = nullptr;
    Affine pixelToTexel;
    Color tint;
    bool additive = false;
};

/// Lets paint through as far as its stamp is opaque or, inverted, as far as it is not.
struct Mask {
    Stamp stamp;
    bool inverted = false;
};

/// Stamps that go through the same masks.
struct Batch {
    std::vector<Mask> masks;
    std::vector<Stamp> stamps;
};

/// All that a painter needs: the batches go over black, back to front.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<Batch> batches;
};

} // namespace quillan

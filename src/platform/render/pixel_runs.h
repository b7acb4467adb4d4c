#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "platform/render/image.h"

/// The compositor's inner loops. They work on four pixels at a time, so every run needs room for three more.
namespace quillan::runs {

Pixel premultiplied(Color color);

/// Reads the image along a line, smoothly, repeating its edges. `start` and `step` are in texels.
void sample(const Image& image, Vec2 start, Vec2 step, Pixel* out, int count);
/// Multiplies each channel by that of `tint`. `out` may be `in`.
void multiply(const Pixel* in, Pixel tint, Pixel* out, int count);
/// Scales each pixel by the alpha of its counterpart in `mask`, or by what that alpha lacks. `out` may be `in`.
void mask(const Pixel* in, const Pixel* mask, bool inverted, Pixel* out, int count);

// These three leave the pixels beyond `count` as they are.
void fill(Pixel* out, Pixel value, std::ptrdiff_t count);
void blend(const Pixel* in, Pixel* onto, int count);
void add(const Pixel* in, Pixel* onto, int count);

} // namespace quillan::runs

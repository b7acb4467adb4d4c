#include "platform/render/pixel_runs.h"

#include <algorithm>
#include <cstring>

namespace quillan::runs {
namespace {

// The compiler's portable vectors. A pixel is split into two halves of two 16-bit channels each, which leaves room
// to multiply a channel by a weight of 0 to 256.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Coordinates = std::int32_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));

constexpr int kLanes = 4;
constexpr Coordinates kLaneNumbers{0, 1, 2, 3};
constexpr int kFixedOne = 1 << 16;
constexpr float kFarthestStart = 16384;
constexpr float kLongestStep = 1024;

Pixels load(const Pixel* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}

void store(Pixel* to, Pixels pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}

Channels redBlue(Pixels pixels) {
    return Channels(pixels) & 0xff;
}

Channels alphaGreen(Pixels pixels) {
    return Channels(pixels) >> 8;
}

/// Joins halves that have been multiplied by weights.
Pixels joined(Channels redAndBlue, Channels alphaAndGreen) {
    return Pixels(redAndBlue >> 8 | (alphaAndGreen & 0xff00));
}

/// From 0..255 to 0..256, so that dividing is a shift.
Channels toWeights(Channels channels) {
    return channels + (channels >> 7);
}

Channels inBothHalves(Pixels values) {
    return Channels(values | values << 16);
}

Channels alphaWeights(Pixels pixels) {
    return toWeights(inBothHalves(pixels >> 24));
}

Pixels scaled(Pixels pixels, Channels weights) {
    return joined(redBlue(pixels) * weights, alphaGreen(pixels) * weights);
}

Pixels mixed(Pixels from, Pixels to, Channels weights) {
    const Channels rest = 256 - weights;
    return joined(redBlue(from) * rest + redBlue(to) * weights, alphaGreen(from) * rest + alphaGreen(to) * weights);
}

std::uint64_t pairAt(const Pixel* from) {
    std::uint64_t pair;
    std::memcpy(&pair, from, sizeof pair);
    return pair;
}

/// For each lane, the texel at its offset mixed with the one to the right.
[[gnu::always_inline]] inline Pixels mixedAcross(const Pixel* texels, const int (&offsets)[kLanes], Channels weights) {
    const auto first = Pixels(Pairs{pairAt(texels + offsets[0]), pairAt(texels + offsets[1])});
    const auto second = Pixels(Pairs{pairAt(texels + offsets[2]), pairAt(texels + offsets[3])});
    return mixed(__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7),
                 weights);
}

Coordinates clamped(Coordinates values, int highest) {
    const Coordinates positive = values & ~(values >> 31);
    return positive > highest ? highest : positive;
}

Channels fractions(Coordinates values) {
    return inBothHalves(Pixels(values >> 8 & 0xff));
}

/// The limit keeps a picture that is squashed to a hair from overflowing the sums.
int toFixed(float value, float limit) {
    return static_cast<int>(std::clamp(value, -limit, limit) * kFixedOne);
}

/// Calls `combine(source, destination)` for four pixels at a time; the lanes beyond the run get a clear source.
template <class Combine>
void combineRun(const Pixel* in, Pixel* onto, int count, Combine combine) {
    for (; count >= kLanes; count -= kLanes, in += kLanes, onto += kLanes)
        store(onto, combine(load(in), load(onto)));
    if (count > 0)
        store(onto, combine(load(in) & Pixels(kLaneNumbers < count), load(onto)));
}

} // namespace

Pixel premultiplied(Color color) {
    const Pixel alpha = color.a;
    return alpha << 24 | color.r * alpha / 255 << 16 | color.g * alpha / 255 << 8 | color.b * alpha / 255;
}

void sample(const Image& image, Vec2 start, Vec2 step, Pixel* out, int count) {
    const int width = image.width();
    const int lastX = (width - 1) * kFixedOne;
    const int lastY = (image.height() - 1) * kFixedOne;
    const Pixel* texels = image.row(0);
    const int stepX = toFixed(step.x, kLongestStep);
    const int stepY = toFixed(step.y, kLongestStep);
    // A texel's colour is that of its middle.
    Coordinates xs = toFixed(start.x - 0.5f, kFarthestStart) + kLaneNumbers * stepX;
    Coordinates ys = toFixed(start.y - 0.5f, kFarthestStart) + kLaneNumbers * stepY;
    for (int done = 0; done < count; done += kLanes, xs += kLanes * stepX, ys += kLanes * stepY) {
        const Coordinates x = clamped(xs, lastX);
        const Coordinates y = clamped(ys, lastY);
        const Coordinates at = (y >> 16) * width + (x >> 16);
        const int offsets[kLanes] = {at[0], at[1], at[2], at[3]};
        const Channels across = fractions(x);
        store(out + done,
              mixed(mixedAcross(texels, offsets, across), mixedAcross(texels + width, offsets, across), fractions(y)));
    }
}

void multiply(const Pixel* in, Pixel tint, Pixel* out, int count) {
    const Channels redBlueWeights = toWeights(redBlue(Pixels{} + tint));
    const Channels alphaGreenWeights = toWeights(alphaGreen(Pixels{} + tint));
    for (int done = 0; done < count; done += kLanes) {
        const Pixels pixels = load(in + done);
        store(out + done, joined(redBlue(pixels) * redBlueWeights, alphaGreen(pixels) * alphaGreenWeights));
    }
}

void mask(const Pixel* in, const Pixel* mask, bool inverted, Pixel* out, int count) {
    for (int done = 0; done < count; done += kLanes) {
        const Channels weights = alphaWeights(load(mask + done));
        store(out + done, scaled(load(in + done), inverted ? 256 - weights : weights));
    }
}

void fill(Pixel* out, Pixel value, std::ptrdiff_t count) {
    // The compiler makes a pixel at a time of std::fill.
    for (; count >= kLanes; count -= kLanes, out += kLanes)
        store(out, Pixels{} + value);
    std::fill_n(out, count, value);
}

void blend(const Pixel* in, Pixel* onto, int count) {
    combineRun(in, onto, count,
               [](Pixels source, Pixels below) { return source + scaled(below, 256 - alphaWeights(source)); });
}

void add(const Pixel* in, Pixel* onto, int count) {
    const auto saturated = [](Channels sum) { return (sum | (0 - (sum >> 8))) << 8; };
    combineRun(in, onto, count, [&](Pixels source, Pixels below) {
        return joined(saturated(redBlue(source) + redBlue(below)), saturated(alphaGreen(source) + alphaGreen(below)));
    });
}

} // namespace quillan::runs

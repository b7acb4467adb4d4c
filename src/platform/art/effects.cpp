/*
 * Changes a finished layer in place: colours first, then outline, blur, glow, shadow and opacity,
 * each step working on the result of the one before. Colours are premultiplied, so scaling an Rgba
 * fades it and dividing by its alpha gives back the pure colour. Lengths arrive in points and are
 * multiplied by the scale to get pixels. Blur and halos need room around the drawing, so apply
 * pads the surface before them, while addOutline pads for itself.
 */
#include "platform/art/effects.h"

#include <cmath>

namespace quillan::art {
namespace {

constexpr Rgba kShadow = Rgba{0.16f, 0.08f, 0.1f, 1} * 0.42f;
constexpr Rgba kRawMeat{1, 0.55f, 0.58f, 1};
constexpr Rgba kRawDough{1, 0.97f, 0.88f, 1};
constexpr Rgba kChar{0.36f, 0.26f, 0.21f, 1};

/// Mid-tones become the tint; shades and highlights stay shades and highlights.
Rgba tinted(Rgba color, Rgba tint) {
    constexpr float kMidTone = 0.65f;
    if (tint.a <= 0)
        return color;
    const float level = color.luma() / color.a;
    const Rgba pure = tint * (1 / tint.a);
    // At level 0.65 the tint is neither darkened nor lightened; at 0.325 it is darkened by 0.4,
    // and at 1 lightened by 0.49.
    const Rgba toned =
        level < kMidTone ? pure.darker(0.8f * (1 - level / kMidTone)) : pure.lighter(1.4f * (level - kMidTone));
    return color.coated(toned * tint.a);
}

Rgba recolored(Rgba color, const Effects& effects) {
    if (effects.tint)
        color = tinted(color, *effects.tint);
    // Measured after the tint but before doneness, so greying a raw or burnt pixel still goes by
    // its brightness before that coat.
    const float level = color.luma() / color.a;
    if (effects.doneness == Effects::Doneness::Raw)
        color = color.coated(kRawMeat.mixed(kRawDough, clampUnit(2.6f * (level - 0.3f))) * 0.58f);
    if (effects.doneness == Effects::Doneness::Burnt)
        color = color.coated(Rgba::grey(0.04f).mixed(kChar, level) * 0.9f);
    if (effects.greyed)
        color = color.coated(Rgba::grey(0.12f + 0.8f * level));
    // Replaces the colours set above and keeps just the pixel's alpha; dark and light still act on
    // it.
    if (effects.fill)
        color = *effects.fill * color.a;
    return effects.dark > 0 ? color.darker(effects.dark).lighter(effects.light) : color.lighter(effects.light);
}

/// Averages every value with `radius` neighbours on either side in its row, and turns rows into columns.
template <class Value>
void smearAndTranspose(const std::vector<Value>& from, std::vector<Value>& to, int width, int height, int radius) {
    const float weight = 1.f / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const Value* row = &from[static_cast<std::size_t>(y) * width];
        Value sum{};
        // One value enters the running sum and one leaves it as the window slides. Values beyond
        // the row count as zero while the weight stays the same, so with radius 1 the row 3, 6, 9
        // gives 3, 6, 5.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum = sum + row[x + radius];
            if (x > radius)
                sum = sum - row[x - radius - 1];
            if (x >= 0)
                to[static_cast<std::size_t>(x) * height + y] = sum * weight;
        }
    }
}

template <class Value>
void soften(std::vector<Value>& values, PixelRect area, float reach) {
    // Two passes of radius reach / 2 spread a pixel by about reach: for 8, four pixels each time.
    // Each pass smears rows, then columns, and the second transpose restores the layout.
    const int radius = std::max(1, static_cast<int>(std::lround(reach / 2)));
    std::vector<Value> transposed(values.size());
    for (int pass = 0; pass < 2; ++pass) {
        smearAndTranspose(values, transposed, area.width(), area.height(), radius);
        smearAndTranspose(transposed, values, area.height(), area.width(), radius);
    }
}

std::vector<float> alphaOf(Surface& surface) {
    std::vector<float> alpha(surface.pixels().size());
    std::transform(surface.pixels().begin(), surface.pixels().end(), alpha.begin(), [](Rgba pixel) { return pixel.a; });
    return alpha;
}

/// Lays a soft copy of what is drawn beneath it, `drop` pixels lower.
void addHalo(Surface& surface, Rgba color, float reach, int drop, float strength) {
    std::vector<float> alpha = alphaOf(surface);
    soften(alpha, surface.bounds(), reach);
    std::vector<Rgba>& pixels = surface.pixels();
    const std::size_t shift = static_cast<std::size_t>(drop) * surface.bounds().width();
    // Rows run from bottom to top, so taking alpha from shift further on puts the halo lower.
    // alpha was copied beforehand, so pixels changed here do not feed back.
    for (std::size_t at = 0; at + shift < pixels.size(); ++at)
        pixels[at] = pixels[at].over(color * clampUnit(alpha[at + shift] * strength));
}

bool isOnEdge(const Surface& surface, int x, int y) {
    const PixelRect area = surface.bounds();
    // The border tests come first because they cut short the neighbour lookups, which would
    // otherwise step outside the surface.
    return x == area.left || y == area.bottom || x == area.right - 1 || y == area.top - 1 ||
           std::min({surface.at(x - 1, y).a, surface.at(x + 1, y).a, surface.at(x, y - 1).a, surface.at(x, y + 1).a}) <
               0.5f;
}

} // namespace

void addOutline(Surface& surface, Rgba color, float width) {
    if (surface.bounds().isEmpty())
        return;
    const int reach = static_cast<int>(width) + 1;
    surface.pad(reach);
    const PixelRect area = surface.bounds();
    std::vector<float> cover = alphaOf(surface);
    for (int y = area.bottom; y < area.top; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const float alpha = surface.at(x, y).a;
            if (alpha < 0.15f || !isOnEdge(surface, x, y))
                continue;
            const PixelRect stamp = PixelRect{x, y, x + 1, y + 1}.grown(reach).within(area);
            for (int v = stamp.bottom; v < stamp.top; ++v) {
                for (int u = stamp.left; u < stamp.right; ++u) {
                    float& covered = cover[area.indexOf(u, v)];
                    // With width 2 and alpha 1, cover is full up to distance 2 and gone at 3,
                    // which is why reach is one more than the whole width.
                    covered = std::max(covered, clampUnit(width + alpha - Vec2{u - x, v - y}.length()));
                }
            }
        }
    }
    for (std::size_t at = 0; at < cover.size(); ++at)
        surface.pixels()[at] = surface.pixels()[at].over(color * cover[at]);
}

bool Effects::any() const {
    return recolors() || reach() > 0 || opacity < 1 || blend != Blend::Over;
}

float Effects::reach() const {
    // A shadow of 10 softens by 8 and drops by 6, 14 in all, which fits in the 16 reserved here.
    return lineWidth + blur + std::max(1.6f * shadow, glow ? kGlowReach : 0);
}

void Effects::apply(Surface& surface, float scale) const {
    if (surface.bounds().isEmpty())
        return;
    // Nearly clear pixels are skipped because recolored divides by alpha.
    if (recolors())
        for (Rgba& pixel : surface.pixels())
            if (pixel.a > 1e-4f)
                pixel = recolored(pixel, *this);
    if (reach() > lineWidth)
        surface.pad(static_cast<int>((reach() - lineWidth) * scale) + 2);
    if (lineWidth > 0)
        addOutline(surface, line, lineWidth * scale);
    if (blur > 0)
        soften(surface.pixels(), surface.bounds(), blur * scale);
    if (glow)
        addHalo(surface, *glow, kGlowReach * scale, 0, 1.8f);
    if (shadow > 0)
        addHalo(surface, kShadow, 0.8f * shadow * scale, static_cast<int>(std::lround(0.6f * shadow * scale)), 1);
    if (opacity < 1)
        for (Rgba& pixel : surface.pixels())
            pixel = pixel * opacity;
}

} // namespace quillan::art

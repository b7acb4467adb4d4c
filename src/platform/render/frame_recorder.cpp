/*
 * Turns the director's drawing calls into a `Frame` of stamps in output pixels. `record` resets
 * the frame and the clipping, then the director calls back through `Canvas`. `setClips` opens a
 * batch and narrows `window_` for the drawing that follows. Each drawing call first asks
 * `mayShow`, and only then fetches a texture, builds a stamp and passes it to `add`, which cuts it
 * to the window and puts it in the last batch.
 */
#include "platform/render/frame_recorder.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/drawing_order.h"

namespace quillan {
namespace {

// In square pixels of the output.
constexpr float kSmallestVisibleArea = 1e-3f;

Affine ownSpaceToTexel(const Texture& texture) {
    const float across = texture.texels.width / texture.area.size.width;
    const float down = texture.texels.height / texture.area.size.height;
    // Own space has y upwards and texels count downwards, hence the minus. With a left edge at
    // -10, a width of 20 and 40 texels, `across` is 2 and `tx` is 20, so -10 maps to 0 and 10 to
    // 40.
    return {.a = across, .d = -down, .tx = -texture.area.left() * across, .ty = texture.area.top() * down};
}

/// A texture that is drawn at about its own size goes on whole pixels: that is both sharper and quicker.
Affine snapped(const Affine& texelToPixel, Size texels) {
    const auto& [a, b, c, d, tx, ty] = texelToPixel;
    const auto isAboutOne = [](float scale, float length) {
        // Keeps the error over the whole length below one pixel: for 200 texels the limit is
        // 0.005. Short pictures are held to 0.05, so that 10 texels do not allow a tenth.
        return std::abs(std::abs(scale) - 1) < std::min(1 / length, 0.05f);
    };
    if (b != 0 || c != 0 || !isAboutOne(a, texels.width) || !isAboutOne(d, texels.height))
        return texelToPixel;
    // Off the half, where centred pictures of odd sizes sit and rounding errors would make them tremble.
    constexpr float kRounding = 0.49f;
    // Offsets of 3.4999 and 3.5001 both become 3, where adding a half would give 3 and 4. The
    // signs are kept, so mirrored pictures stay mirrored.
    return {.a = std::copysign(1.0f, a),
            .d = std::copysign(1.0f, d),
            .tx = std::floor(tx + kRounding),
            .ty = std::floor(ty + kRounding)};
}

/// The normal on the clockwise side of a clock's hand.
Vec2 clockwiseOfHand(float turns) {
    const float radians = turns * 360 * kRadiansPerDegree;
    return {std::cos(radians), -std::sin(radians)};
}

} // namespace

const Frame& FrameRecorder::record(Size output, float density, Node* overlay) {
    textures_.beginFrame(density);
    frame_.width = static_cast<int>(output.width);
    frame_.height = static_cast<int>(output.height);
    // One batch without masks, so that `add` has a last batch even before any call to `setClips`.
    frame_.batches.assign(1, {});
    // Flips y: zero in the design lands on the output's bottom edge.
    designToPixel_ = {.a = output.width / kScreen.width, .d = -output.height / kScreen.height, .ty = output.height};
    window_ = output_ = Polygon({{}, output});
    director().draw(*this);
    if (overlay)
        drawTree(*overlay, *this);
    return frame_;
}

void FrameRecorder::drawPicture(const Picture& picture, const Rect& part, const Brush& brush) {
    if (picture.blank || !mayShow(part, brush))
        return;
    Texture& texture = textures_.of(picture, brush.transform);
    // A soft edge reaches a little beyond the picture.
    add(stampOf(texture, Polygon(part == Rect{{}, picture.size} ? texture.area : part), brush));
}

void FrameRecorder::drawSector(const Picture& picture, float turns, const Brush& brush) {
    const Rect whole{{}, picture.size};
    if (picture.blank || !mayShow(whole, brush))
        return;
    Texture& texture = textures_.of(picture, brush.transform);
    // Half a turn at a time, which keeps the pieces convex.
    for (float start = -1; start < 1; start += 0.5f) {
        // Negative `turns` give a sector that ends at zero instead of starting there. For 0.7 the
        // pieces are 0 to 0.5 and 0.5 to 0.7; for -0.3 there is one, from -0.3 to 0. Empty pieces
        // have `from` at or beyond `to`.
        const float from = std::max(start, std::min(turns, 0.0f));
        const float to = std::min(start + 0.5f, std::max(turns, 0.0f));
        if (from < to) {
            const Polygon afterStart = Polygon(whole).cut(whole.centre(), clockwiseOfHand(from));
            add(stampOf(texture, afterStart.cut(whole.centre(), -clockwiseOfHand(to)), brush));
        }
    }
}

void FrameRecorder::fill(Size size, const Brush& brush) {
    if (mayShow({{}, size}, brush))
        add({.outline = Polygon({{}, size}).mapped(designToPixel_ * brush.transform),
             .tint = brush.tint,
             .additive = brush.additive});
}

void FrameRecorder::drawText(const TextLine& line, const Brush& brush) {
    // An estimate, so that hidden text need not be rasterised just to be measured. Ten bytes at
    // size 20 get a width of 240 and a height of 80.
    const Rect generousBounds{{-line.size, -line.size}, {line.size * (line.text.size() + 2), line.size * 4}};
    if (line.text.empty() || !mayShow(generousBounds, brush))
        return;
    Texture& texture = textures_.of(line, brush.transform);
    add(stampOf(texture, Polygon(texture.area), brush));
}

void FrameRecorder::setClips(std::span<const Clip> clips) {
    Batch& batch = frame_.batches.emplace_back();
    // Each call replaces the earlier clips, so the window starts again from the whole output.
    window_ = output_;
    for (const Clip& clip : clips) {
        Stamp stamp = stampOf(clip);
        stamp.outline = stamp.outline.within(output_);
        if (!clip.inverted)
            window_ = window_.within(stamp.outline);
        // A plain rectangle needs no mask, as `window_` already cuts every later stamp to it.
        // Stencils and inverted clips cannot be expressed that way.
        if ((clip.inverted || stamp.texture) && !stamp.outline.isEmpty())
            batch.masks.push_back({stamp, clip.inverted});
    }
}

bool FrameRecorder::mayShow(const Rect& bounds, const Brush& brush) const {
    if (brush.tint.a == 0)
        return false;
    const Polygon outline = Polygon(bounds).mapped(designToPixel_ * brush.transform);
    // The sign depends on which way round the corners run, and mirroring reverses that.
    return std::abs(outline.within(window_).signedArea()) > kSmallestVisibleArea;
}

Stamp FrameRecorder::stampOf(Texture& texture, const Polygon& part, const Brush& brush) const {
    if (texture.isEmpty())
        return {};
    const Affine toTexel = ownSpaceToTexel(texture);
    const Affine texelToPixel = snapped(designToPixel_ * brush.transform * toTexel.inverse(), texture.texels);
    // Cutting in texel space keeps the painter from reading beyond the texture, and mapping back
    // with the snapped transform keeps the outline in step with the texels.
    return {.outline = part.mapped(toTexel).within(Polygon({{}, texture.texels})).mapped(texelToPixel),
            .texture = &texture,
            .pixelToTexel = texelToPixel.inverse(),
            .tint = brush.tint,
            .additive = brush.additive};
}

Stamp FrameRecorder::stampOf(const Clip& clip) {
    if (!clip.stencil)
        return {.outline = Polygon({{}, clip.size}).mapped(designToPixel_ * clip.transform)};
    const Rect whole{{}, clip.stencil->size};
    const Brush brush{.transform = clip.transform};
    if (!mayShow(whole, brush))
        return {};
    return stampOf(textures_.of(*clip.stencil, clip.transform), Polygon(whole), brush);
}

void FrameRecorder::add(Stamp stamp) {
    stamp.outline = stamp.outline.within(window_);
    if (stamp.outline.isEmpty())
        return;
    // Whatever was recorded before would be painted over, so it is dropped. The fresh batch has no
    // masks, just like the one it replaces.
    if (hidesEverything(stamp))
        frame_.batches.assign(1, {});
    frame_.batches.back().stamps.push_back(stamp);
}

bool FrameRecorder::hidesEverything(const Stamp& stamp) const {
    const bool opaque = stamp.tint.a == 255 && !stamp.additive && (!stamp.texture || stamp.texture->opaque);
    // Allows one square pixel for rounding: an output of 800 by 600 needs more than 479999.
    return opaque && frame_.batches.back().masks.empty() &&
           std::abs(stamp.outline.signedArea()) > output_.signedArea() - 1;
}

} // namespace quillan

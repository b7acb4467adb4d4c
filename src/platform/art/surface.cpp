/*
 * Stores a painted area that grows as it is drawn on, and combines such areas pixel by pixel.
 * Drawing over calls touch first, which may move the pixels, and only then uses at, which checks
 * no bounds. References to pixels must therefore not be kept across a touch, pad or copy out.
 */
#include "platform/art/surface.h"

#include <cmath>
#include <cstring>

namespace quillan::art {

PixelRect PixelRect::around(const Rect& rect) {
    // Converting a float beyond the range of int is undefined, hence the limits. Sides are rounded
    // outwards: 1.2 to 3.1 becomes 1 to 4.
    const auto whole = [](float value) { return static_cast<int>(std::fmin(std::fmax(value, -1e6f), 1e6f)); };
    return {whole(std::floor(rect.left())), whole(std::floor(rect.bottom())), whole(std::ceil(rect.right())),
            whole(std::ceil(rect.top()))};
}

PixelRect PixelRect::within(PixelRect other) const {
    const PixelRect common{std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                           std::min(top, other.top)};
    // Whatever its position, an empty overlap becomes the same zero rectangle, so that comparing
    // bounds works.
    return common.isEmpty() ? PixelRect{} : common;
}

PixelRect PixelRect::joined(PixelRect other) const {
    // An empty rectangle must not count, or its zeros would stretch the result to the origin.
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

PixelRect Surface::touch(PixelRect area) {
    area = area.within(limits_);
    if (bounds_.joined(area) == bounds_)
        return area;
    // Growing by more than is needed spares most of the copying when many small things follow.
    const int spare = std::max(bounds_.width(), bounds_.height()) / 8;
    // Bounds of 80 by 40 ask for 10 spare pixels around the new area. The first touch gets none,
    // as the bounds are still empty.
    growTo(bounds_.joined(area.grown(spare)).within(limits_));
    return area;
}

void Surface::growTo(PixelRect wider) {
    if (wider == bounds_)
        return;
    // The wider rectangle must contain the old one. Rows are copied singly because their length
    // changes, and before bounds_ is replaced, since at still depends on it.
    std::vector<Rgba> pixels(wider.area());
    for (int y = bounds_.bottom; y < bounds_.top; ++y)
        std::memcpy(&pixels[wider.indexOf(bounds_.left, y)], &at(bounds_.left, y), bounds_.width() * sizeof(Rgba));
    pixels_ = std::move(pixels);
    bounds_ = wider;
}

void Surface::draw(const Surface& source, Blend blend) {
    // Clip and Erase never enlarge the surface, and leave pixels outside the source's bounds as
    // they are.
    const PixelRect area = blend == Blend::Over ? touch(source.bounds_) : source.bounds_.within(bounds_);
    for (int y = area.bottom; y < area.top; ++y) {
        const Rgba* from = &source.at(area.left, y);
        for (Rgba *to = &at(area.left, y), *end = to + area.width(); to != end; ++to, ++from)
            *to = blend == Blend::Over   ? from->over(*to)
                  : blend == Blend::Clip ? to->coated(*from)
                                         : *to * (1 - from->a);
    }
}

Bitmap Surface::toBitmap() {
    Bitmap bitmap = Bitmap::sized(limits_.width(), limits_.height());
    copyTo(bitmap.rows());
    return bitmap;
}

void Surface::copyTo(const RgbaRows& rows) {
    touch(limits_);
    // Surfaces count rows upwards and bitmaps downwards: with limits from 0 to 10, y = 9 goes to
    // row 0.
    for (int y = limits_.top - 1; y >= limits_.bottom; --y) {
        std::uint8_t* out = rows.row(limits_.top - 1 - y);
        for (int x = limits_.left; x < limits_.right; ++x, out += 4) {
            const Color color = at(x, y).toColor();
            std::memcpy(out, &color, 4);
        }
    }
}

} // namespace quillan::art

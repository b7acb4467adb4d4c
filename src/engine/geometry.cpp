/*
 * Builds, combines and inverts the 2D affine maps that place nodes, and finds the box around a
 * mapped rectangle.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace quillan {

Affine Affine::of(Vec2 position, Vec2 scale, float degrees, Vec2 pivot) {
    Affine result{scale.x, 0, 0, scale.y};
    if (degrees != 0) {
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        const float sine = std::sin(degrees * kRadiansPerDegree);
        result = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    }
    // The translation is still 0 here, so this is the offset that carries the scaled and turned
    // pivot to the position.
    const Vec2 origin = position - result.apply(pivot);
    result.tx = origin.x;
    result.ty = origin.y;
    return result;
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = Vec2{a, b} * rect.size.width;
    const Vec2 up = Vec2{c, d} * rect.size.height;
    // Negative spans move the corner left or down. A 4 by 2 box at the origin turned by 90 degrees
    // has across (0, -4) and up (2, 0), so its box starts at (0, -4) and measures 2 by 4.
    return {{corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
             corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::operator*(const Affine& inner) const {
    const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Affine Affine::inverse() const {
    const float area = a * d - b * c;
    // Dividing by such an area would give huge or infinite values. The zero matrix sends every
    // point to minus kParked instead.
    if (std::abs(area) < 1e-12f)
        return {0, 0, 0, 0, -kParked.x, -kParked.y};
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

} // namespace quillan

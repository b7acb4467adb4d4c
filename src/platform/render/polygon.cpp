#include "platform/render/polygon.h"

namespace quillan {

Polygon::Polygon(const Rect& rect)
    : corners_{rect.origin, Vec2{rect.right(), rect.bottom()}, Vec2{rect.right(), rect.top()},
               Vec2{rect.left(), rect.top()}},
      count_(rect.size.isEmpty() ? 0 : 4) {}

float Polygon::signedArea() const {
    float twice = 0;
    for (std::size_t i = 2; i < count_; ++i) {
        const Vec2 from = corners_[i - 1] - corners_[0];
        const Vec2 to = corners_[i] - corners_[0];
        twice += from.x * to.y - from.y * to.x;
    }
    return twice / 2;
}

Polygon Polygon::mapped(const Affine& map) const {
    Polygon result;
    for (const Vec2 corner : corners())
        result.append(map.apply(corner));
    return result;
}

Polygon Polygon::cut(Vec2 point, Vec2 inward) const {
    const auto depthOf = [&](Vec2 corner) { return (corner.x - point.x) * inward.x + (corner.y - point.y) * inward.y; };
    Polygon result;
    for (std::size_t i = 0; i < count_; ++i) {
        const Vec2 from = corners_[i];
        const Vec2 to = corners_[i + 1 == count_ ? 0 : i + 1];
        const float fromDepth = depthOf(from);
        const float toDepth = depthOf(to);
        if (fromDepth >= 0)
            result.append(from);
        if (fromDepth * toDepth < 0)
            result.append(from + (to - from) * (fromDepth / (fromDepth - toDepth)));
    }
    return result;
}

Polygon Polygon::within(const Polygon& other) const {
    const float area = other.signedArea();
    if (area == 0)
        return {};
    Polygon result = *this;
    for (std::size_t i = 0; i < other.count_; ++i) {
        const Vec2 edge = other.corners_[(i + 1) % other.count_] - other.corners_[i];
        const Vec2 normal{-edge.y, edge.x};
        result = result.cut(other.corners_[i], area > 0 ? normal : -normal);
    }
    return result;
}

void Polygon::append(Vec2 corner) {
    if (count_ < corners_.size())
        corners_[count_++] = corner;
}

} // namespace quillan

#pragma once

#include <array>
#include <span>

#include "engine/geometry.h"

namespace quillan {

/// A convex outline: a rectangle, less what has been cut off it.
class Polygon {
public:
    static constexpr int kMostCorners = 12;

    Polygon() = default;
    explicit Polygon(const Rect& rect);

    std::span<const Vec2> corners() const { return {corners_.data(), count_}; }
    bool isEmpty() const { return count_ < 3; }
    /// Positive when the corners go from the x axis towards the y axis.
    float signedArea() const;

    Polygon mapped(const Affine& map) const;
    /// What lies on the side of a line through `point` that `inward` points to.
    Polygon cut(Vec2 point, Vec2 inward) const;
    Polygon within(const Polygon& other) const;

private:
    void append(Vec2 corner);

    std::array<Vec2, kMostCorners> corners_;
    std::size_t count_ = 0;
};

} // namespace quillan

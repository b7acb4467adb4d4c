#pragma once

#include <cmath>

namespace quillan {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that layout arithmetic needs no casts.
    constexpr Vec2(auto atX, auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto wide, auto high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }
    /// Edges count as inside; an empty box holds nothing.
    constexpr bool contains(Vec2 point) const {
        return !size.isEmpty() && point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, turns clockwise by `degrees`, and puts the point `pivot` at `position`.
    static Affine of(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0, Vec2 pivot = {});

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The axis-aligned box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    /// A collapsed map has no inverse; its stand-in sends every point out of reach.
    Affine inverse() const;
};

/// The design space, origin bottom left. The window stretches it to fit.
inline constexpr Size kScreen{1136, 640};
inline constexpr Vec2 kScreenCentre = kScreen.centre();
/// Where a node waits when it is hidden without being removed.
inline constexpr Vec2 kParked{100000, 100000};

inline constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

} // namespace quillan

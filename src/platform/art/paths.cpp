/*
 * Makes the outlines of shapes as lists of points. Arcs and stars take their points from an
 * ellipse, boxes and other polygons have their corners replaced by short arcs, and free curves are
 * drawn through given points. How densely a curve is sampled is decided in one place, from its
 * radius and the angle it turns through.
 */
#include "platform/art/paths.h"

#include <algorithm>

namespace quillan::art {
namespace {

/// Few enough to be quick, and enough that no corners show.
int stepsFor(float radius, float degrees) {
    // Grows with the root of the radius: a full circle of radius 100 gets 2 + 10 * 360 / 36 = 102
    // steps. The 2 keeps callers from dividing by zero.
    return 2 + static_cast<int>(std::sqrt(std::max(radius, 1.f)) * std::min(std::abs(degrees), 360.f) / 36);
}

Vec2 onEllipse(const Rect& box, float degrees, float share = 1) {
    const float angle = degrees * kRadiansPerDegree;
    // The share is halved because the box's size is a diameter: at 1 the point lies on the ellipse
    // that touches the box, at 0.5 halfway to the centre.
    return box.centre() + Vec2{std::cos(angle) * box.size.width, std::sin(angle) * box.size.height} * (share / 2);
}

void addCorner(Path& path, Vec2 before, Vec2 corner, Vec2 after, float radius) {
    const float lengthIn = (before - corner).length(), lengthOut = (after - corner).length();
    // At most half of each side, so that the arcs at both ends of a side cannot overlap: sides of
    // 40 and 10 with a radius of 8 give 5.
    const float reach = std::min({radius, lengthIn / 2, lengthOut / 2});
    // Also catches a corner that repeats its neighbour, whose side of length 0 would be divided by
    // below.
    if (reach <= 0) {
        path.push_back(corner);
        return;
    }
    const Vec2 in = (before - corner) / lengthIn, out = (after - corner) / lengthOut;
    // With this weight on the corner, the rational curve is an arc of a circle.
    const float weight = std::max((in - out).length() / 2, 0.1f);
    const int steps = stepsFor(reach, 90);
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps, u = 1 - t;
        // Points are measured from the corner, so the corner's own term drops out of the sum and
        // its weight stays only in the divisor.
        path.push_back(corner + (in * (u * u) + out * (t * t)) * (reach / (u * u + 2 * weight * u * t + t * t)));
    }
}

} // namespace

Path arcPath(const Rect& box, float from, float to) {
    const int steps = stepsFor(std::max(box.size.width, box.size.height) / 2, to - from);
    Path path;
    for (int step = 0; step <= steps; ++step)
        path.push_back(onEllipse(box, from + (to - from) * step / steps));
    return path;
}

Path boxPath(Size size, float radius, float taper) {
    // With a width of 100, a taper of 0.4 moves each bottom corner in by 20 and leaves the top
    // alone.
    const float low = std::max(taper, 0.f) * size.width / 2, high = std::max(-taper, 0.f) * size.width / 2;
    return withRoundCorners({{low, 0}, {size.width - low, 0}, {size.width - high, size.height}, {high, size.height}},
                            radius);
}

Path starPath(Size size, int tips, float innerShare) {
    Path path;
    // Starts at the top and alternates tips with inner points, 180 / tips degrees apart: 36 for
    // five tips.
    for (int point = 0; point < 2 * tips; ++point)
        path.push_back(onEllipse({{}, size}, 90 + 180.f * point / tips, point % 2 ? innerShare : 1));
    return path;
}

Path withRoundCorners(const Path& corners, float radius) {
    Path path;
    const std::size_t count = corners.size();
    for (std::size_t at = 0; at < count; ++at)
        addCorner(path, corners[(at + count - 1) % count], corners[at], corners[(at + 1) % count], radius);
    return path;
}

Path smoothPath(const Path& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // Neighbours past the ends wrap around on a closed curve; on an open one the end point stands
    // in for them. There must be at least one point.
    const auto point = [&](int at) { return points[closed ? (at + count) % count : std::clamp(at, 0, count - 1)]; };
    Path path{points.front()};
    for (int at = 0; at < (closed ? count : count - 1); ++at) {
        const Vec2 from = point(at), to = point(at + 1);
        // The handles of a cubic Bézier curve. Each follows the line between the neighbours of its
        // point, so two pieces meet there in the same direction, without a kink.
        const Vec2 leaving = from + (to - point(at - 1)) / 6, arriving = to - (point(at + 2) - from) / 6;
        const int steps = stepsFor((to - from).length(), 60);
        // Step 0 is left out, as the piece before has already added that point.
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps, u = 1 - t;
            path.push_back(from * (u * u * u) + leaving * (3 * u * u * t) + arriving * (3 * u * t * t) +
                           to * (t * t * t));
        }
    }
    return path;
}

Rect boundsOf(const Path& path) {
    // The path must not be empty.
    Vec2 low = path.front(), high = low;
    for (const Vec2 point : path) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

} // namespace quillan::art

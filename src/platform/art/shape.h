#pragma once

#include "platform/art/paths.h"
#include "platform/art/surface.h"

namespace quillan::art {

/// Colours spread evenly over a box.
struct Gradient {
    enum class Direction { Down, Across, Radial };

    std::vector<Rgba> stops;
    Direction direction = Direction::Down;

    /// At a place in the unit square.
    Rgba at(Vec2 place) const;
};

struct Pattern {
    enum class Kind { None, Stripes, Bands, Checks, Dots };

    Kind kind = Kind::None;
    Rgba color;
    float step = 12;
    float degrees = 0;
};

/// A filled or stroked path. Lengths are in points.
struct Shape {
    Path path;
    /// The box that its gradient, gloss and pattern are laid out in.
    Size box;
    /// 0 fills the path.
    float strokeWidth = 0;
    Gradient fill;
    Pattern pattern;
    Rgba line;
    /// The line lies inside the edge.
    float lineWidth = 0;
    float blur = 0;
    bool gloss = false;
};

void drawShape(Surface& surface, const Shape& shape, const Affine& toPixels);
/// How many pixels a point measures under the transform.
float pixelsPerPoint(const Affine& toPixels);

} // namespace quillan::art

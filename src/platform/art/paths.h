#pragma once

#include <vector>

#include "engine/geometry.h"

namespace quillan::art {

/// Points joined by straight lines, close enough together to pass for curves.
using Path = std::vector<Vec2>;

/// Part of the ellipse that fills the box; degrees run counter-clockwise from the right.
Path arcPath(const Rect& box, float from, float to);
/// A positive `taper` (0 to 1) narrows the bottom, a negative one the top.
Path boxPath(Size size, float radius, float taper);
Path starPath(Size size, int tips, float innerShare);
Path withRoundCorners(const Path& corners, float radius);
/// A smooth curve through the points.
Path smoothPath(const Path& points, bool closed);
Rect boundsOf(const Path& path);

} // namespace quillan::art

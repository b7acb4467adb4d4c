#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "support/game.h"

namespace quillan {

/// A pixel of the drawn frame, in points from the lower left corner like the design space.
struct InkSpot {
    int x;
    int y;
    bool operator==(const InkSpot&) const = default;
    friend void PrintTo(InkSpot spot, std::ostream* out) { *out << "(" << spot.x << ", " << spot.y << ")"; }
};

/// The pixels that the nodes paint: those that change when they are hidden.
std::vector<InkSpot> inkOf(Game& game, const std::vector<Node*>& nodes);

/// Where the pictures or texts on screen paint over the title ribbon of the front-most panel of that picture: where
/// the panel, drawn alone, differs from the paper and frame that it shows near its left edge on the same row.
std::vector<InkSpot> inkOverTitle(Game& game, std::string_view panel, const std::vector<std::string_view>& pictures);

} // namespace quillan

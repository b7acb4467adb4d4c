#pragma once

#include "restaurants/stations/cooker.h"

namespace quillan::india {

/// Griddles whose sources are rolling boards. A board rolls a roti by itself, and another once a tap has sent it on.
/// Events: the cooker's on a griddle; Started, Cooked, Used and Emptied on a board; Used on the dough.
struct RotiLine {
    Cooker griddles;
    int dough;
    /// Shown when there is no board to roll on.
    Vec2 noBoardAt;
};

void install(Kitchen& kitchen, const RotiLine& line);

} // namespace quillan::india

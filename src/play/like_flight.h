#pragma once

#include "engine/geometry.h"

namespace quillan {

class Node;

/// Sends a like icon, as a child of `layer` but in front of everything, between two points of the design space.
void flyLike(Node& layer, Vec2 from, Vec2 to);

} // namespace quillan

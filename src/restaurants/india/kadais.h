#pragma once

#include "engine/node.h"

namespace quillan {
class Kitchen;
}

namespace quillan::india {

/// The frying kadai, with its samosas, potatoes and chutneys.
void createSamosa(Kitchen& kitchen);
/// The stove's kadais, with the jalebi batter and the carrots.
void createStove(Kitchen& kitchen);

Node* addFlame(Node* parent, const Placement& placement);

} // namespace quillan::india

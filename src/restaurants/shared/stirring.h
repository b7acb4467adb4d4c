#pragma once

// How food moves in a liquid and in hot fat.

#include "restaurants/shared/looks.h"

namespace quillan {

/// For ever aslant, up and sideways by `reach` points and back, each move lasting `seconds` and up to `spread` more.
Action bobAbout(float reach, float seconds = 0.1f, float spread = 0.1f);
/// The same quickly, tipping from side to side on the way.
Action stirFry(Vec2 reach);
/// The fat bubbles up for that share of the cook time when food goes in.
void spitAtFirst(Station* pan, float share, ParticleSystem* bubbles);

} // namespace quillan

#pragma once

// How food keeps moving in a hot pan, and ice in a glass.

#include "restaurants/shared/looks.h"

namespace quillan {

/// For ever that many points aslant and back, up and back, to the right and back, each move lasting `seconds` and up to
/// `spread` more.
Action tremble(float points, float seconds = 0.1f, float spread = 0.1f);
/// The same, tipping from side to side on the way.
Action stirFry(Vec2 reach);
/// For ever that many degrees round and back.
Action teeter(float degrees);
/// For ever up to one scale and back, then to the other and back.
Action heave(float first, float second);
/// The fat bubbles up for that share of the cook time when food goes in.
void spitAtFirst(Station* pan, float share, ParticleSystem* bubbles);

} // namespace quillan

#pragma once

#include "engine/random.h"
#include "support/game.h"

namespace quillan {

/// Taps, drags and presses back at random for `seconds`. It draws from `random`, never from the game's generator.
void runMonkey(Game& game, Random& random, double seconds);

} // namespace quillan

#pragma once

#include "support/game.h"

namespace quillan {

/// Shows that the game is not stuck, by taps alone: a running level is played to its end, and from anywhere else the
/// things on screen are tried one by one until the world map opens a level map. Throws std::runtime_error otherwise.
void findWayOut(Game& game);

} // namespace quillan

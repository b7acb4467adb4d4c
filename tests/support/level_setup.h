#pragma once

#include "support/game.h"

namespace quillan {

class FoodTruck;

/// How far a player has come.
struct Standing {
    int truck = 1;
    int level = 1;
    /// Owns every upgrade step and every piece of decoration that is open by then.
    bool upgraded = false;
    /// Is past the first-play shortcut and has seen every hint and walk-through. Whoever has reached a later level is
    /// past the shortcut anyway.
    bool taught = false;
};

/// Launches the game, unless it runs, and waits until the splash has gone.
void passSplash(Game& game);
/// Opens and configures the restaurant and makes the level the running one, whatever was prepared before.
void prepare(Game& game, const Standing& standing);
/// Gives an item of the running restaurant an upgrade step. A kitchen reads the steps as it is built.
void setOwnedLevel(int item, int level);
/// Starts the running level and runs its first frame.
FoodTruck& enter(Game& game);

} // namespace quillan

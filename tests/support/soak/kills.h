#pragma once

#include <cstdint>

namespace quillan {

struct KillReport {
    /// Kills that came while a frame was being written.
    int duringSave = 0;
    /// Kills that left coins, stars or the like to be paid at the next launch.
    int withGoodsOwed = 0;
    /// At the end.
    int stars = 0;
};

/// Lets a player go on with one save, and kills the process again and again at random moments. Each time the game has
/// to start, and the save has to be exactly the last frame that was written, or the one that was being written.
/// Throws std::runtime_error otherwise.
KillReport playUnderKills(int kills, std::uint64_t seed);

} // namespace quillan

#pragma once

namespace quillan {

/// Marks the result screen and the second-chance popup. While the restaurant has such a child, play stands still.
inline constexpr int LevelEndPopupTag = 45245;

/// What the top panel has counted, as the result screen receives it.
struct LevelResults {
    int stars = 0;
    int coins = 0;
    int tips = 0;
    /// Those who came in, served or not.
    int customers = 0;
    int customersLost = 0;
    int dishes = 0;
    /// Of the main goal, whatever it counts.
    int goalProgress = 0;
    int secondsLeft = 0;
    int comboCoins = 0;
};

} // namespace quillan

#pragma once

namespace quillan {

// Values that the shell may tune remotely.

/// Seconds added to a timed level for each of its dishes.
inline float Time_Difficulty = 2;
/// The share of a perfect play, in percent, from which the goals start. Every level's set-up overwrites it.
inline float Level_Hardness = 75;

} // namespace quillan

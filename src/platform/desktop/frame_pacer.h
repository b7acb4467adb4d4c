#pragma once

#include <chrono>

namespace quillan {

/// Holds the game to 60 frames per second of real time, whatever the display's rate.
class FramePacer {
public:
    /// Sleeps until a frame is due and says how many are. After a stall the game catches up only a little.
    int awaitFrames();

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

} // namespace quillan

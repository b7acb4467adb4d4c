/*
 * Sleeps until the due time, then moves it past the present by whole frames, so small delays do
 * not add up.
 */
#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <thread>

#include "engine/director.h"

namespace quillan {

int FramePacer::awaitFrames() {
    constexpr std::chrono::nanoseconds kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    constexpr long kMostFramesAtOnce = 6;

    std::this_thread::sleep_until(due_);
    const long frames = 1 + (std::chrono::steady_clock::now() - due_) / kFrame;
    // Moves by the uncapped count: 10 frames late counts 11, returns 6 and drops 5.
    due_ += frames * kFrame;
    return static_cast<int>(std::min(frames, kMostFramesAtOnce));
}

} // namespace quillan

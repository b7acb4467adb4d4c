#pragma once

#include <cstdint>
#include <vector>

namespace quillan {

inline constexpr int kSampleRate = 44100;

/// One channel of sound at `kSampleRate`.
using Pcm = std::vector<std::int16_t>;

} // namespace quillan

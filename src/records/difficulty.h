#pragma once

namespace quillan {

inline constexpr int kEasyMode = 0;
inline constexpr int kHardMode = 1;

/// Mirrors the stored "DifficultyMode".
inline int DifficultyMode = kHardMode;

} // namespace quillan

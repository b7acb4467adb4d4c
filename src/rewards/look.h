#pragma once

#include "core/labels.h"

namespace quillan {

class MSSprite;

// What the reward popups have in common.

inline constexpr Color kHeadingBlue{39, 119, 207};
inline constexpr Color kSlateText{99, 122, 139};
inline constexpr Outline kVideoCaptionOutline{{166, 0, 7}, 1};

/// Rays that turn for ever behind the middle of a node.
MSSprite* addTurningRays(Node* node, std::string_view picture, float secondsPerTurn, int depth = -1);
/// A track with a bar that fills from the left.
MSSprite* addProgressBar(Node* parent, std::string_view track, std::string_view fill, Vec2 at, float percent);

} // namespace quillan

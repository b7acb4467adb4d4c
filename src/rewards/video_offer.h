#pragma once

#include "core/labels.h"

namespace quillan {

class MSSprite;

// All rewarded videos share one cool-down, which the captions of their buttons count down.

bool isVideoOnOffer();
void startVideoCooldown();

enum class WaitText { OneLine, TwoLines, ClockOnly };

/// A caption that gives way to the time left for as long as the videos cool down.
void addVideoCaption(Node* button, std::string_view key, const LabelStyle& style, WaitText wait = WaitText::OneLine);
/// The usual video button, with such a caption `captionOffset` from its middle.
MSSprite* addVideoButton(Node* parent, std::string_view key, Vec2 at, float scale = 0.7f, Vec2 captionOffset = {47, 0});

} // namespace quillan

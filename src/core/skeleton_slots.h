#pragma once

#include <string_view>

namespace quillan {

class Skeleton;

void HideSlot(Skeleton* skeleton, std::string_view name);
void ShowSlot(Skeleton* skeleton, std::string_view name);
/// Every slot whose name contains the text.
void HideSlotSubStr(Skeleton* skeleton, std::string_view text);
void ShowSlotSubStr(Skeleton* skeleton, std::string_view text);

/// Seconds; 0 for an unknown animation.
float GetAnimationDuration(const Skeleton* skeleton, std::string_view animation);

} // namespace quillan

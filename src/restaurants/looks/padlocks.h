#pragma once

// Padlocks on stations that the player has yet to buy.

#include <initializer_list>

#include "restaurants/shared/kitchen.h"

namespace quillan {

inline constexpr const char* kPadlock = "CommonLock.png";

/// For stations that stand on a ring or a seat of the scenery, which would look ready to use while they are not there:
/// a padlock in the middle of each that has not been bought.
void padlockUnbought(const Kitchen& kitchen, std::initializer_list<int> identities);

} // namespace quillan

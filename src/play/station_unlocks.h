#pragma once

#include <string>

namespace quillan {

/// The extra slots that upgrades have bought for an item of the running restaurant.
int getUnlockSpace(int item);

/// True only the first time that it is asked for a station's name, when the station should sparkle.
bool isAvailUnlockParticleFor(const std::string& station);

} // namespace quillan

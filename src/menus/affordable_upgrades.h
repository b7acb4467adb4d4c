#pragma once

// Whether the reach level has opened an upgrade of the running restaurant that the player has the coins for.

namespace quillan {

bool isFoodUpgradeAvailWithCoin();
bool isMachineUpgradeAvailWithCoin();
bool isDecorationUpgradeAvailWithCoin();

} // namespace quillan

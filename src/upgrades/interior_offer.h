#pragma once

namespace quillan {

// What the running restaurant offers of one interior item.

/// 0, not bought, to kTopInteriorStep.
int interiorLevel(int item);
bool isFullyUpgraded(int item);
/// Whether the reach level has opened a level of the item that is not yet bought.
bool isRecomended(int item);

int nextLevelPrice(int item);
/// A price of 1 or less becomes that of the level owned, plus 10.
void repairNextLevelPrice(int item);
bool canBuyNextLevel(int item);

} // namespace quillan

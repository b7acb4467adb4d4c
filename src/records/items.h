#pragma once

#include <string>

namespace quillan {

/// The level of an item that has not opened yet. An interior item that is not bought has level 0.
inline constexpr int kLockedItem = -1;
/// Step 1 is the item itself, the later steps are its upgrades.
inline constexpr int kLevelsBetweenSteps = 3;

std::string itemLevelKey(int country, int truck, int id);
/// The upgrade step that the player owns.
int getItemLevel(int country, int truck, int id);
/// The level at which that step of the item opens.
int getItemUnlockLevel(int country, int truck, int id, int step);
/// What an ingredient earns before any upgrade.
int getItemInitCoin(int country, int truck, int id);

// These three run in long loops and leave the flush to the caller.
void setItemLevel(int country, int truck, int id, int level);
void setItemUnlockLevel(int country, int truck, int id, int level);
void setItemInitCoin(int country, int truck, int id, int coin);

/// The price of a step as stored. What the player pays is `getItemUnlockPrice`.
int getStoredItemPrice(int country, int truck, int id, int step);
void setItemUnlockPrice(int country, int truck, int id, int step, int price);

/// Whether the restaurant's upgrade prices have been computed.
bool isNewUpgradeSet(int country, int truck);
void markUpgradePricesSet(int country, int truck);

} // namespace quillan

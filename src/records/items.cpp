/*
 * Stores each item's level, opening level, starting coins and step prices under keys made from
 * country, truck and id. The getters for levels and coins pass bounds with the read, while the
 * setters write what they are given. Prices, and the mark that they are set, are flushed at once;
 * the other setters leave that to the caller.
 */
#include "records/items.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/store.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

constexpr int kHighestItemLevel = 4;
constexpr int kMostItemCoins = 100;

std::string unlockLevelKey(int country, int truck, int id) {
    return format("Item_%d_%d_%d_Unlock_At", country, truck, id);
}

// The key ends in _Unlock_At like the opening level's key, but holds a price, one for each step.
std::string priceKey(int country, int truck, int id, int step) {
    return format("ItemPrice_%d_%d_%d_%d_Unlock_At", country, truck, id, step);
}

std::string coinKey(int country, int truck, int id) {
    return format("ItemCoin_%d_%d_%d_", country, truck, id);
}

std::string pricesSetKey(int country, int truck) {
    return format("isNewUpgradeset2_%d_%d", country, truck);
}

} // namespace

std::string itemLevelKey(int country, int truck, int id) {
    return format("ItemLevel_%d_%d_%d", country, truck, id);
}

int getItemLevel(int country, int truck, int id) {
    return storedWithin(itemLevelKey(country, truck, id), kLockedItem, kHighestItemLevel);
}

void setItemLevel(int country, int truck, int id, int level) {
    store().setInt(itemLevelKey(country, truck, id), level);
}

int getItemUnlockLevel(int country, int truck, int id, int step) {
    // Steps open three levels apart. An item with 5 stored opens step 1 at 5 and step 3 at 5 + 3 *
    // 2 = 11; step 0 counts as step 1.
    return storedWithin(unlockLevelKey(country, truck, id), -kLargestCount, kLargestCount) +
           kLevelsBetweenSteps * (std::max(step, 1) - 1);
}

void setItemUnlockLevel(int country, int truck, int id, int level) {
    store().setInt(unlockLevelKey(country, truck, id), level);
}

int getItemInitCoin(int country, int truck, int id) {
    return storedWithin(coinKey(country, truck, id), 0, kMostItemCoins);
}

void setItemInitCoin(int country, int truck, int id, int coin) {
    store().setInt(coinKey(country, truck, id), coin);
}

int getStoredItemPrice(int country, int truck, int id, int step) {
    return storedCount(priceKey(country, truck, id, step));
}

void setItemUnlockPrice(int country, int truck, int id, int step, int price) {
    store().setInt(priceKey(country, truck, id, step), price);
    store().flush();
}

bool isNewUpgradeSet(int country, int truck) {
    return store().getBool(pricesSetKey(country, truck));
}

// Call it after the last price is stored: from then on isNewUpgradeSet reports the prices as done.
void markUpgradePricesSet(int country, int truck) {
    store().setBool(pricesSetKey(country, truck), true);
    store().flush();
}

} // namespace quillan

#include "records/items.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/store.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr int kMaxRemoteIncrease = 500;

// The first restaurant goes easy on newcomers.
constexpr int kBeginnersTruck = 1;
constexpr double kBeginnersPriceFactor = 0.85;
constexpr int kLastSlowBurningLevel = 3;
constexpr float kSlowBurningFactor = 3;

std::string unlockLevelKey(int country, int truck, int id) {
    return format("Item_%d_%d_%d_Unlock_At", country, truck, id);
}

std::string priceKey(int country, int truck, int id, int step) {
    return format("ItemPrice_%d_%d_%d_%d_Unlock_At", country, truck, id, step);
}

std::string coinKey(int country, int truck, int id) {
    return format("ItemCoin_%d_%d_%d_", country, truck, id);
}

std::string pricesSetKey(int country, int truck) {
    return format("isNewUpgradeset2_%d_%d", country, truck);
}

int stepsOpenAt(int country, int truck, int id, int level) {
    const int levelsSinceUnlock = level - getItemUnlockLevel(country, truck, id, 1);
    return levelsSinceUnlock < 0 ? 0 : std::min(1 + levelsSinceUnlock / kLevelsBetweenSteps, kLastItemStep);
}

} // namespace

std::string itemLevelKey(int country, int truck, int id) {
    return format("ItemLevel_%d_%d_%d", country, truck, id);
}

int getItemLevel(int country, int truck, int id) {
    return store().getInt(itemLevelKey(country, truck, id));
}

void setItemLevel(int country, int truck, int id, int level) {
    store().setInt(itemLevelKey(country, truck, id), level);
}

int getItemUnlockLevel(int country, int truck, int id, int step) {
    return store().getInt(unlockLevelKey(country, truck, id)) + kLevelsBetweenSteps * (std::max(step, 1) - 1);
}

void setItemUnlockLevel(int country, int truck, int id, int level) {
    store().setInt(unlockLevelKey(country, truck, id), level);
}

void setItemInitCoin(int country, int truck, int id, int coin) {
    store().setInt(coinKey(country, truck, id), coin);
}

int getItemUnlockPrice(int country, int truck, int id, int step, bool noRemote) {
    int price = store().getInt(priceKey(country, truck, id, step));
    const int increase = noRemote ? 0 : store().getInt("RemoteUpdatePriceIncUD");
    if (increase > 0 && increase <= kMaxRemoteIncrease)
        price += increase;
    return RunningTruck == kBeginnersTruck ? static_cast<int>(price * kBeginnersPriceFactor) : price;
}

void setItemUnlockPrice(int country, int truck, int id, int step, int price) {
    store().setInt(priceKey(country, truck, id, step), price);
    store().flush();
}

bool isNewUpgradeSet(int country, int truck) {
    return store().getBool(pricesSetKey(country, truck));
}

void markUpgradePricesSet(int country, int truck) {
    store().setBool(pricesSetKey(country, truck), true);
    store().flush();
}

float getItemPatience(int country, int truck, int id, bool atLevel) {
    const int step = atLevel ? stepsOpenAt(country, truck, id, WhichLevel) : getItemLevel(country, truck, id);
    return static_cast<float>(std::max(6 - step, 2));
}

float getItemBurningTime(int country, int truck, int id) {
    const float grace = static_cast<float>(2 * getItemLevel(country, truck, id) + 6);
    const float seconds = std::max(getItemPatience(country, truck, id) + grace, 1.0f);
    const bool slow = RunningTruck == kBeginnersTruck && WhichLevel <= kLastSlowBurningLevel;
    return slow ? kSlowBurningFactor * seconds : seconds;
}

int getItemCoin(int country, int truck, int id, bool atReach) {
    const int step =
        atReach ? stepsOpenAt(country, truck, id, getReachLevel(country, truck)) : getItemLevel(country, truck, id);
    return std::max(store().getInt(coinKey(country, truck, id)) + 2 * (step - 1), 1);
}

} // namespace quillan

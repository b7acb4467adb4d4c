/*
 * Answers what the upgrade tabs ask about ingredients and appliances: which are owned, how they
 * look, what a level brings and whether a step is open. Facts about an item come from the
 * restaurant's tables, while its level comes from the records of `RunningCountry` and
 * `RunningTruck`. When no restaurant is running, the lists, top steps and benefits use the first
 * restaurant's tables, whereas names and pictures are empty and no upgrade is available.
 */
#include "catalogue/kitchen_upgrades.h"

#include <algorithm>

#include "catalogue/item_values.h"
#include "catalogue/restaurant.h"
#include "records/items.h"
#include "records/language.h"
#include "records/running.h"

namespace quillan {
namespace {

struct BenefitLook {
    int code;
    const char* caption;
    const char* icon;
};

constexpr BenefitLook kBenefitLooks[] = {
    {kQuicker, "Decrease Preparation Time", "UPBenefitIcon_Clock.png"},
    {kMoreCoins, "Increase Coins", "UPBenefitIcon_Coin.png"},
    {kExtraPortion, "Unlock Portion", "UPBenefitIcon_Lock.png"},
    {kSlowerBurn, "Increase Burn Time", "UPBenefitIcon_BurnTime.png"},
};

// Null for a code without a row, which the caption and icon getters turn into an empty string.
const BenefitLook* findLook(int code) {
    for (const BenefitLook& look : kBenefitLooks) {
        if (look.code == code)
            return &look;
    }
    return nullptr;
}

const KitchenItem* findRunningItem(int id) {
    const Restaurant* restaurant = runningRestaurant();
    return restaurant ? restaurant->findKitchenItem(id) : nullptr;
}

int levelOf(int id) {
    return getItemLevel(RunningCountry, RunningTruck, id);
}

// The storage has one step fewer than the rest, so its id must be compared with that of the same
// restaurant.
int topStepOf(const Restaurant& restaurant, int id) {
    return id == restaurant.storage() ? kTopStorageStep : kTopKitchenStep;
}

std::vector<int> ownedAmong(IdRange ids) {
    std::vector<int> owned;
    for (int id : ids) {
        if (levelOf(id) >= 1)
            owned.push_back(id);
    }
    return owned;
}

// `hasOpenStep` reads the running restaurant's records, so `restaurant` must be the running one.
// Items not yet owned are left out first: their open first step is a purchase, not an upgrade.
bool canUpgradeAny(const Restaurant& restaurant, IdRange ids) {
    const std::vector<int> owned = ownedAmong(ids);
    return std::any_of(owned.begin(), owned.end(), [&](int id) { return hasOpenStep(id, topStepOf(restaurant, id)); });
}

} // namespace

std::vector<int> getUpgradeAppliancesList() {
    return ownedAmong(runningOrFirstRestaurant().applianceIds());
}

std::vector<int> getUpgradeFoodList() {
    return ownedAmong(runningOrFirstRestaurant().ingredientIds());
}

// Dishes are tried first, then ingredients and appliances. An id found in neither gives an empty
// name.
std::string getItemName(int item) {
    if (const Dish* dish = findRunningDish(item))
        return dish->name;
    const KitchenItem* row = findRunningItem(item);
    return row ? row->name : "";
}

std::string getUpgradeImageName(int item) {
    const KitchenItem* row = findRunningItem(item);
    return row ? row->picture : "";
}

int getTopStep(int item) {
    return topStepOf(runningOrFirstRestaurant(), item);
}

std::vector<int> getUpgradeBenefits(int item, int level) {
    const KitchenItem* row = runningOrFirstRestaurant().findKitchenItem(item);
    // Keeps `level - 1` inside the four entries of `byLevel` below.
    if (!row || level < 1 || level > kTopKitchenStep)
        return {};
    // An appliance comes with its first slot.
    const ShortList level1 = item >= kFirstAppliance ? ShortList{kExtraPortion} : ShortList{};
    // Level 1 brings nothing for an ingredient. The lists of levels 2 to 4 come from the item's
    // row and may be empty, as level 4 is in `kStorageUpgrades`.
    const ShortList byLevel[] = {level1, row->upgrades.level2, row->upgrades.level3, row->upgrades.level4};
    return byLevel[level - 1].toVector();
}

std::string getUpgradeText(int code) {
    const BenefitLook* look = findLook(code);
    return look ? MultiLanguage(look->caption) : "";
}

std::string getUpgradeIconImageName(int code) {
    const BenefitLook* look = findLook(code);
    return look ? look->icon : "";
}

bool getIsItemRecomened(int item) {
    return levelOf(item) >= 1 && hasOpenStep(item, kTopKitchenStep);
}

bool isKitchenUpgradeAvailable() {
    const Restaurant* restaurant = runningRestaurant();
    return restaurant && canUpgradeAny(*restaurant, restaurant->applianceIds());
}

bool isFoodUpgradeAvailable() {
    const Restaurant* restaurant = runningRestaurant();
    return restaurant && canUpgradeAny(*restaurant, restaurant->ingredientIds());
}

// An item's first level is a purchase and not an upgrade, so the storage counts for 2 and every
// other item for 3. Five appliances, the storage and ten ingredients make 47 upgrades; with 10
// bought the result is 21, and with 46 it is 97, as the fraction is cut off.
int getKitchenUpgradePercent() {
    const Restaurant* restaurant = runningRestaurant();
    if (!restaurant)
        return 0;
    int upgrades = 0;
    int bought = 0;
    for (IdRange ids : {restaurant->applianceIds(), restaurant->ingredientIds()}) {
        for (int id : ids) {
            upgrades += topStepOf(*restaurant, id) - 1;
            // An item not owned has level 0 and would otherwise take one off the sum.
            bought += std::max(levelOf(id) - 1, 0);
        }
    }
    return static_cast<int>(static_cast<double>(bought) / upgrades * 100);
}

} // namespace quillan

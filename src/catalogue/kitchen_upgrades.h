#pragma once

#include <string>
#include <vector>

#include "catalogue/item_ids.h"

namespace quillan {

// The ingredients and appliances of the running restaurant, as the upgrade tabs show them.

/// The owned ones, in id order.
std::vector<int> getUpgradeAppliancesList();
std::vector<int> getUpgradeFoodList();

/// The English name of an ingredient, an appliance or a dish, which is also its translation key.
std::string getItemName(int item);
std::string getUpgradeImageName(int item);

/// The highest level that an ingredient or an appliance can reach.
int getTopStep(int item);

/// The `UpgradeBenefitCode`s, at most two, that reaching `level` brings.
std::vector<int> getUpgradeBenefits(int item, int level);
/// A benefit's translated caption.
std::string getUpgradeText(int code);
std::string getUpgradeIconImageName(int code);

/// Whether the item is owned and the reach level has opened a step that it lacks. The wallet plays no part.
bool getIsItemRecomened(int item);
bool isKitchenUpgradeAvailable();
bool isFoodUpgradeAvailable();

/// The share of all appliance and ingredient upgrades that has been bought.
int getKitchenUpgradePercent();

} // namespace quillan

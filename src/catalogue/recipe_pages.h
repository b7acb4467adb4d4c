#pragma once

#include <string>
#include <vector>

namespace quillan {

// The running restaurant's dishes as the recipe book arranges them. Its groups are not always those of the orders.

/// The picture of the dish's group, or the dish's own thumbnail.
std::string getRecipeThumbName(int dish, bool group);
std::string getRecipeMainPanelName(int dish);

/// One entry per group, in id order: how many dishes follow the group's first.
std::vector<int> getRSubitemList();
/// The style of the dish's side button, 1 or 2.
int getItemType(int dish);

} // namespace quillan

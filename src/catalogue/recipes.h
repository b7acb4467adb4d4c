#pragma once

#include <string>
#include <vector>

namespace quillan {

// The dishes of the running restaurant. An unknown dish has no ingredients, no price, no cook time and no picture.

std::vector<int> getRecipe(int dish);

/// The coins of the dish's ingredients; `atReach` as for `getItemCoin`.
int getActivityCoin(int country, int truck, int dish, bool atReach);

/// The cook time in seconds; `atLevel` as for `getItemPatience`. `reset` makes no difference.
float getActivityPatience(int country, int truck, int dish, bool reset, bool atLevel);

/// The picture in the chef's hand, on a storage plate and in an order bubble.
std::string getItemImageName(int item, bool burned);

} // namespace quillan

#pragma once

#include <string>

namespace quillan {
class FoodTruck;
}

namespace quillan::bot {

/// The goals of a level that has ended, what was achieved and, unless it was won, why it was lost.
std::string describeResult(const FoodTruck& truck, bool won);
/// The walk-through's step, the hand, the orders and what is on the stations.
std::string describeKitchen(const FoodTruck& truck);

} // namespace quillan::bot

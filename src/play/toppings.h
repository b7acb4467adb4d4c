#pragma once

#include <span>
#include <vector>

namespace quillan {

class ChefClass;

/// What a topping station makes of one dish.
struct ToppingPair {
    int base;
    int topped;

    bool operator==(const ToppingPair&) const = default;
};

/// The pairs whose base the chef holds unburnt and whose topped dish is unlocked, the latest pick-up's first.
std::vector<ToppingPair> changeToppingPriority(const ChefClass& chef, std::span<const ToppingPair> pairs);

/// Swaps the first unburnt held dish that has a pair for its topped dish, which goes to the end of the hand.
bool addItemToChefHandAndUpdate(std::span<const ToppingPair> pairs, ChefClass& chef);

/// Both together: tops the dish picked up last that can take it, and says whether there was one.
bool topHeldDish(ChefClass& chef, std::span<const ToppingPair> pairs);

} // namespace quillan

/*
 * Chooses which held dish gets its topping and swaps it in the chef's hand. topHeldDish ranks the
 * usable pairs from the latest pick-up back, then passes just the first one on to the swap.
 */
#include "play/toppings.h"

#include <algorithm>

#include "play/chef.h"
#include "records/items.h"
#include "records/running.h"

namespace quillan {

std::vector<ToppingPair> changeToppingPriority(const ChefClass& chef, std::span<const ToppingPair> pairs) {
    std::vector<ToppingPair> usable;
    for (auto held = chef.hand().rbegin(); held != chef.hand().rend(); ++held) {
        // Without the count, two held dishes with the same id would list their pairs twice.
        if (held->burnt || std::ranges::count(usable, held->id, &ToppingPair::base) > 0)
            continue;
        for (const ToppingPair& pair : pairs)
            if (pair.base == held->id && getItemLevel(RunningCountry, RunningTruck, pair.topped) >= 1)
                usable.push_back(pair);
    }
    return usable;
}

bool addItemToChefHandAndUpdate(std::span<const ToppingPair> pairs, ChefClass& chef) {
    for (const HeldItem& held : chef.hand()) {
        const auto pair = std::ranges::find(pairs, held.id, &ToppingPair::base);
        if (held.burnt || pair == pairs.end())
            continue;
        // These calls change the hand that the loop walks, so the loop must end right after them.
        chef.removeItemFromChefHand(pair->base, true);
        chef.setItemInChefHand(pair->topped);
        return true;
    }
    return false;
}

bool topHeldDish(ChefClass& chef, std::span<const ToppingPair> pairs) {
    const std::vector<ToppingPair> usable = changeToppingPriority(chef, pairs);
    // The swap searches the hand from the front; given a single pair, it cannot pick an older dish
    // of another kind.
    return !usable.empty() && addItemToChefHandAndUpdate(std::span(usable).first(1), chef);
}

} // namespace quillan

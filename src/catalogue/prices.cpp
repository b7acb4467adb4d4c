/*
 * Sets and reads the prices of item steps. `setTruckUpgradeValues` walks the levels upwards and
 * lets `PricePlanner` divide the income expected by each level among the steps that open there,
 * with a bonus from the video coins on top. The planner remembers what earlier levels have used,
 * so the levels must be priced in order. `getItemUnlockPrice` reads a stored price and applies the
 * remote increase and the restaurant's factor at that moment, so neither needs new stored prices
 * to take effect.
 */
#include "catalogue/prices.h"

#include <algorithm>
#include <numeric>

#include "catalogue/restaurant.h"
#include "engine/store.h"
#include "records/items.h"
#include "records/running.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

constexpr const char* kVideoCoinsKey = "WatchAdUPCoin";
constexpr const char* kRemoteIncreaseKey = "RemoteUpdatePriceIncUD";
constexpr int kLargestRemoteIncrease = 500;

constexpr int kFirstSurchargedLevel = 7;
constexpr int kFirstLateLevel = 30;
constexpr int kLateSurcharge = 15;
/// The least by which a step exceeds the one before it, surcharge aside, when its share would not.
constexpr int kStepIncrease = 10;

struct Step {
    int id;
    int number;
};
using Steps = std::vector<Step>;

/// Ingredients, appliances or interior items, and which of their steps are bought.
struct PricedGroup {
    IdRange ids;
    int firstStep;
    int topStep;
};

/// How much of the video coins may have gone into prices by a level.
int bonusCap(int videoCoins, int level) {
    // The cap is cumulative, not per level: of 1000 video coins, 100 may be used by level 10, 200
    // by level 20, 350 by level 35 and all of them after that.
    const double share = level <= 10 ? 0.1 : level <= 20 ? 0.2 : level <= 35 ? 0.35 : 1.0;
    return static_cast<int>(videoCoins * share);
}

/// Walks a restaurant's levels and spends what a player will have earned by each on the steps that open there.
class PricePlanner {
public:
    PricePlanner(int country, int truck, int videoCoins) : country_(country), truck_(truck), videoCoins_(videoCoins) {}

    void priceLevel(int level, std::span<const PricedGroup> groups) {
        const std::vector<Steps> opening = stepsOpeningAt(level, groups);
        // Returns with the used sums untouched, so the income of a level that opens nothing is
        // left for the next one that does.
        if (opening.empty())
            return;
        // Every step carries the bonus of all the groups, so a level can spend more than its cap.
        const int bonusLeft = std::max(0, bonusCap(videoCoins_, level) - usedBonus_);
        const int coinsLeft = getApproxCoinEarnUpToLevel(country_, truck_, level) - usedCoins_;
        // Each group with opening steps gets an equal part, however many steps it has. With 600
        // coins left, three ingredient steps and one appliance step, the ingredients cost 100 each
        // and the appliance 300.
        const auto share = static_cast<float>(1.0 / static_cast<double>(opening.size()));
        const auto perStep = [share](int coins, const Steps& steps) {
            return static_cast<float>(coins) * share / static_cast<float>(steps.size());
        };

        // Sums one step's bonus from each group. With 60 left in the example above that is 10 + 30
        // = 40, and all four steps carry the 40.
        int bonus = 0;
        for (const Steps& steps : opening)
            bonus = static_cast<int>(perStep(bonusLeft, steps) + static_cast<float>(bonus));
        for (const Steps& steps : opening) {
            for (Step step : steps)
                priceStep(step, static_cast<int>(perStep(coinsLeft, steps)), bonus, surcharge(level));
        }
    }

private:
    /// One list for each group that has any.
    std::vector<Steps> stepsOpeningAt(int level, std::span<const PricedGroup> groups) const {
        std::vector<Steps> opening;
        for (const PricedGroup& group : groups) {
            Steps steps;
            for (int id : group.ids) {
                // Ascending steps matter: `priceStep` reads the price of the step before, which
                // may open at this same level.
                for (int step = group.firstStep; step <= group.topStep; ++step) {
                    if (getItemUnlockLevel(country_, truck_, id, step) == level)
                        steps.push_back({id, step});
                }
            }
            if (!steps.empty())
                opening.push_back(std::move(steps));
        }
        return opening;
    }

    // With the usual surcharge of 33, a step costs nothing extra up to level 6, 33 more from level
    // 7 and 48 more from level 30.
    int surcharge(int level) const {
        if (level < kFirstSurchargedLevel)
            return 0;
        return restaurantOrFirst(truck_).priceSurcharge + (level >= kFirstLateLevel ? kLateSurcharge : 0);
    }

    void priceStep(Step step, int base, int bonus, int surcharge) {
        // Read without the remote increase, which would otherwise be stored in this price and then
        // added again on reading. For a group whose `firstStep` is 2, the first comparison is with
        // the price that step 1 already has.
        const int previous = getItemUnlockPrice(country_, truck_, step.id, step.number - 1, true);
        // With a base of 100 and a bonus of 40, a previous price of 80 gives 140, while one of 120
        // gives 130, so the bonus counts only in the first case.
        const int price = previous < base ? base + bonus : previous + kStepIncrease;
        setItemUnlockPrice(country_, truck_, step.id, step.number, price + surcharge);
        // Both sums take the shares handed to the step, not its final price, so the surcharge and
        // the minimum increase do not reduce what later levels can spend.
        usedBonus_ += bonus;
        usedCoins_ += base;
    }

    int country_;
    int truck_;
    int videoCoins_;
    int usedCoins_ = 0;
    int usedBonus_ = 0;
};

} // namespace

int getItemUnlockPrice(int country, int truck, int id, int step, bool noRemote) {
    int price = getStoredItemPrice(country, truck, id, step);
    const int increase = noRemote ? 0 : store().getInt(kRemoteIncreaseKey);
    if (increase >= 1 && increase <= kLargestRemoteIncrease)
        price += increase;
    const Restaurant* restaurant = findRestaurant(truck);
    // The factor applies after the increase, and the fraction is cut off: a stored 100 with an
    // increase of 25 and a factor of 0.5 costs 62.
    return restaurant ? static_cast<int>(price * restaurant->priceFactor) : price;
}

// Stored as given, since the range is checked on reading. Storing 0 switches the increase off.
void setRemotePriceIncrease(int coins) {
    store().setInt(kRemoteIncreaseKey, coins);
    store().flush();
}

int getApproxCoinEarnUpToLevel(int country, int /*truck*/, int level) {
    // The country serves as the restaurant's number. A level of 0 or less gives no coins, and one
    // past the last gives the whole income, so the table needs at least `kLevelCount` entries.
    const auto levels = restaurantOrFirst(country).expectedIncome.first(std::clamp(level, 0, kLevelCount));
    return std::accumulate(levels.begin(), levels.end(), 0);
}

void addVideoCoins(int coins) {
    store().setInt(kVideoCoinsKey, storedCount(kVideoCoinsKey) + coins);
    store().flush();
}

void setTruckUpgradeValues(int country, int truck, int foodFirst, int foodLast, int machineFirst, int machineLast,
                           int interiorFirst, int interiorLast) {
    // Kitchen items start at step 2, so the price of their first step is left alone, while
    // interior items have all three steps priced.
    const PricedGroup groups[] = {
        {.ids = {foodFirst, foodLast}, .firstStep = 2, .topStep = kTopKitchenStep},
        {.ids = {machineFirst, machineLast}, .firstStep = 2, .topStep = kTopKitchenStep},
        {.ids = {interiorFirst, interiorLast}, .firstStep = 1, .topStep = kTopInteriorStep},
    };
    PricePlanner planner(country, truck, storedCount(kVideoCoinsKey));
    for (int level = 1; level <= kLevelCount; ++level)
        planner.priceLevel(level, groups);
    // The planner took its copy of the video coins before this, so they go into one restaurant's
    // prices and the count starts again for the next.
    store().setInt(kVideoCoinsKey, 0);
    markUpgradePricesSet(country, truck);
    store().flush();
}

} // namespace quillan

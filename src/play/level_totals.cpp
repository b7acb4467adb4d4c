/*
 * Turns the working orders into the final ones and derives the level's coins, seconds and goals
 * from them. The steps hand results on through globals, so their order matters: the spare orders
 * feed the extra customers' coins, the combo coins go into the coin total, and that total decides
 * where a replay is cut. The goals come last, as shares of whatever totals remain. Most estimates
 * depend on the level the player has reached, not on the one being played.
 */
#include "play/level_totals.h"

#include <algorithm>
#include <span>

#include "catalogue/goals.h"
#include "catalogue/interior_benefits.h"
#include "catalogue/recipes.h"
#include "catalogue/restaurant.h"
#include "play/level_state.h"
#include "records/boosters.h"
#include "records/outfits.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/tuning.h"

// The mix of single and double precision here is deliberate: every step truncates, and the goals depend on where.

namespace quillan {
namespace {

constexpr int kTipPercent = 10;
constexpr int kLargestTip = 10;
constexpr int kFewestDishesForCombos = 16;
constexpr double kCombosPerDish = 0.25;
constexpr int kTypicalCombo = 3;
/// The first level's spare customers repeat these orders.
constexpr int kFirstLevelSpares[] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3};

/// A share that changes as the player gets further in the restaurant.
template <class Real>
struct Ramp {
    // At reach 50, a start of 0.7 with -0.002 per level gives 0.7 - 0.1 = 0.6.
    Real start, perLevel;
    Real at(int reach) const { return start + perLevel * static_cast<Real>(reach); }
};

// How much of each of these a perfect play is expected to bring in.
constexpr Ramp<double> kInteriorTipShare{0.6, 0.003};
constexpr Ramp<double> kExtraCustomerShare{0.7, -0.002};
constexpr Ramp<float> kMissingUpgradeShare{0.4f, 0.0085f};

/// The goals, as a share of a perfect play.
struct Hardness {
    // The units differ: percent is out of 100, perLevel is a plain fraction. setGoals divides only
    // the first by 100.
    float percent, perLevel;
};
constexpr Hardness kUsualHardness{75, 0.002f};
constexpr Hardness kNewcomerHardness{40, 0.003f};

template <class Real>
int truncated(Real value) {
    return static_cast<int>(value);
}

int reachLevel() {
    return getReachLevel(RunningCountry, RunningTruck);
}

// Level 0 counts as level 1, so a player who has reached nothing yet is treated like one on the
// first level.
bool isForgiving(int level) {
    return std::max(level, 1) <= runningOrFirstRestaurant().forgivingLevels;
}

int priceAtReach(int dish) {
    return getActivityCoin(RunningCountry, RunningTruck, dish, true);
}

int currentPrice(int dish) {
    return getActivityCoin(RunningCountry, RunningTruck, dish, false);
}

// Whole coins only: a price of 57 tips 5, one below 10 tips nothing, and from 100 up the tip stays
// at 10.
int tipOn(int price) {
    return std::min(price * kTipPercent / 100, kLargestTip);
}

int expectedExtraCustomers() {
    return getInteriorBenefitValueUptoReachLevel(RunningCountry, RunningTruck, kExtraCustomers);
}

/// Every dish in the orders of that many customers.
std::vector<int> dishesOrdered(int firstOrdinal, int customers) {
    std::vector<int> dishes;
    for (int ordinal = firstOrdinal; ordinal < std::min(firstOrdinal + customers, kMaxOrdinals); ++ordinal)
        dishes.insert(dishes.end(), CustActivity[ordinal].begin(), CustActivity[ordinal].end());
    return dishes;
}

template <class Value>
int sumOver(std::span<const int> dishes, Value valueOf) {
    int sum = 0;
    for (const int dish : dishes)
        sum += valueOf(dish);
    return sum;
}

void addSpareOrders() {
    // A long timed level can outlast the spares, and must not meet what an earlier level, or restaurant, left there.
    std::fill(CustActivity.begin() + LevelTotalCustomer, CustActivity.end(), Order{});
    int ordinal = LevelTotalCustomer;
    if (WhichLevel == 1) {
        for (const int source : kFirstLevelSpares)
            CustActivity[ordinal++] = CustActivity[source];
        return;
    }
    // With fewer than 25 customers the source runs on into the copies just made, so the orders
    // repeat in a cycle: after 8 customers, ordinals 8 and 16 both get order 0. Close to
    // kMaxOrdinals there are fewer spares.
    for (int source = 0; source < kSpareOrdinals && ordinal < kMaxOrdinals; ++source)
        CustActivity[ordinal++] = CustActivity[source];
}

// Grows in three stages: nothing while the level itself is forgiving or dishes are the main goal,
// tips on the prices while the reached level is forgiving, and a share of the interior's tips
// after that.
int expectedTips(std::span<const int> dishes) {
    if (isForgiving(WhichLevel) || mainGoal() == Goal::Dishes)
        return 0;
    const int tips = sumOver(dishes, [](int dish) { return tipOn(priceAtReach(dish)); });
    if (isForgiving(reachLevel()))
        return tips;
    const int interiorTips =
        static_cast<int>(dishes.size()) * getInteriorBenefitRecom(RunningCountry, RunningTruck, kTipAmount);
    return tips + truncated(kInteriorTipShare.at(reachLevel()) * interiorTips);
}

int expectedComboCoins() {
    if (LevelTotalActivity < kFewestDishesForCombos)
        return 0;
    // Only the final product is truncated, so 18 dishes count as 4.5 combos.
    return truncated(LevelTotalActivity * kCombosPerDish * getComboPrice(kTypicalCombo));
}

int expectedExtraCustomerCoins() {
    const int prices = sumOver(dishesOrdered(LevelTotalCustomer + 1, expectedExtraCustomers()), priceAtReach);
    return truncated(kExtraCustomerShare.at(reachLevel()) * prices);
}

int perfectCoins(std::span<const int> dishes) {
    const int prices = sumOver(dishes, priceAtReach);
    const int coins = prices + expectedTips(dishes) + LevelTotalComboCoin + expectedExtraCustomerCoins();
    // The gap between the prices at the reached level and the player's own. A share of it is added
    // to the total: with 500 against 400 at reach 40, about 0.74 * 100 coins.
    const int upgradeGap = isForgiving(WhichLevel) ? 0 : prices - sumOver(dishes, currentPrice);
    return truncated(static_cast<float>(coins) +
                     kMissingUpgradeShare.at(reachLevel()) * static_cast<float>(upgradeGap));
}

/// The cooking time, less the waits that the larger orders save.
int perfectSeconds(std::span<const int> dishes) {
    int seconds = 0;
    // The fraction is dropped after each dish, not once at the end. Two dishes of 2.6 seconds make
    // 2, then 4.6 cut to 4, where a plain sum would give 5.
    for (const int dish : dishes)
        seconds = truncated(static_cast<float>(seconds) +
                            getActivityPatience(RunningCountry, RunningTruck, dish, false, true));
    for (const int orders : {MaxTwoActCount, MaxThreeActCount})
        seconds = truncated(static_cast<float>(seconds) - getCustomerEntryInterval() * static_cast<float>(orders));
    seconds += getDressUpBenefit(DressUpBenefitCode::LevelTime);
    // A timed level gets a share that shrinks with progress: at reach 40 it is 0.8 - 0.2 = 0.6.
    return isTimedLevel() ? truncated((reachLevel() / -200.0 + 0.8) * seconds) : seconds;
}

/// A replay ends with the customer whose order brings in the perfect total at the player's own prices.
void cutReplayShort() {
    int coins = 0;
    int dishes = 0;
    for (int customer = 0; customer < LevelTotalCustomer; ++customer) {
        int bill = 0;
        for (const int dish : CustActivity[customer]) {
            bill += currentPrice(dish);
            ++dishes;
            // Dishes past this point stay in the order but not in the new total. With 90 of 100
            // coins in hand and an order of 12 and 8, the first dish is enough, so only that one
            // is counted.
            if (coins + bill >= LevelTotalCoin)
                break;
        }
        // The tip is taken on the whole bill and is at least 1. If the total is never reached, the
        // level keeps its full length.
        coins += bill + std::max(tipOn(bill), 1);
        if (coins >= LevelTotalCoin) {
            LevelTotalCustomer = customer + 1;
            LevelTotalActivity = dishes;
            return;
        }
    }
}

void setGoals() {
    const Hardness hardness = isForgiving(reachLevel()) ? kNewcomerHardness : kUsualHardness;
    Level_Hardness = hardness.percent;
    const float share = Ramp<float>{hardness.percent / 100, hardness.perLevel}.at(reachLevel());
    const auto shareOf = [share](int total) { return truncated(share * static_cast<float>(total)); };

    LevelGoalDish = shareOf(LevelTotalActivity);
    LevelGoalCoin = shareOf(LevelTotalCoin);
    // At reach 50 the usual share is 0.75 + 0.1 = 0.85. With 30 customers and 5 extra expected,
    // the goal is 25 + 2 = 27, both parts rounded down.
    LevelGoalCustomer = shareOf(LevelTotalCustomer) + expectedExtraCustomers() / 2;
    LevelGoalLike = LevelGoalCustomer;
    LevelGoalComboCoin = 0;
}

} // namespace

void generateFinalActivitySteps() {
    std::copy_n(CustActivityTemp.begin(), LevelTotalCustomer, CustActivity.begin());
    addSpareOrders();

    // Collected before a replay is cut, so the coins and the cooking time cover the uncut level,
    // while the Time_Difficulty part below uses the total left after the cut.
    const std::vector<int> dishes = dishesOrdered(0, LevelTotalCustomer);
    LevelTotalComboCoin = expectedComboCoins();
    LevelTotalCoin = perfectCoins(dishes);
    if (getNumberOfStar(RunningCountry, RunningTruck, WhichLevel) > 0)
        cutReplayShort();
    LevelTotalSeconds = truncated(static_cast<float>(perfectSeconds(dishes)) +
                                  Time_Difficulty * static_cast<float>(LevelTotalActivity));
    setGoals();
}

} // namespace quillan

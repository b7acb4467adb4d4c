/*
 * Draws what each customer of a level orders, then hands over to generateFinalActivitySteps.
 * PrepareAllData picks the dish to teach and redraws the whole set of orders until their sizes add
 * up to LevelTotalActivity. For each customer a size is asked for, passed through the quotas and
 * filled slot by slot from the unlocked dishes, with a bias towards recent ones. The steps share
 * the globals of level_state.h, so the totals, the quotas and both dish lists must be set before
 * PrepareAllData runs.
 */
#include "play/level_orders.h"

#include <algorithm>

#include "catalogue/dish_variants.h"
#include "catalogue/item_ranges.h"
#include "catalogue/restaurant.h"
#include "engine/random.h"
#include "play/level_totals.h"
#include "records/items.h"
#include "records/lessons.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr int kLastLevelBeforeComboLesson = 10;
constexpr int kDrawsToAvoidRepeat = 3;
constexpr int kRepeatGuardPercent = 90;

int unlockLevel(int dish, int step) {
    return getItemUnlockLevel(RunningCountry, RunningTruck, dish, step);
}

// Stays fractional, so a share rounds up when compared with a count: 8% of 20 dishes is 1.6, which
// takes two draws to reach.
double percentOfDishes(int percent) {
    return LevelTotalActivity * percent / 100.0;
}

int anyOf(const std::vector<int>& dishes) {
    return dishes[randomBelow(static_cast<int>(dishes.size()))];
}

// One random result in two favours the recent dishes until their shares are met. An empty recent
// list counts as met, so anyOf, which needs at least one dish, isn't called on it.
int drawBaseDish() {
    if (randomBelow(2) == 1 && !checkUnlockActivityTargetDone())
        return anyOf(LastUnlockActivityList);
    return UnlockActivityList.empty() ? kNoDish : anyOf(UnlockActivityList);
}

bool isNewToPlayer(int dish) {
    return unlockLevel(dish, 1) == WhichLevel && getItemLevel(RunningCountry, RunningTruck, dish) >= 1 &&
           !isDishTaught(RunningCountry, RunningTruck, dish);
}

bool takeFromQuota(int& granted, int quota) {
    if (granted >= quota)
        return false;
    ++granted;
    return true;
}

/// The combo lesson needs three known dishes on the first two customers.
bool isComboLessonDue() {
    return runningOrFirstRestaurant().isTutorial && WhichLevel > kLastLevelBeforeComboLesson && !isComboHintComplete();
}

Order comboLessonDishes(int customer) {
    if (customer > 1 || UnlockActivityList.size() < 3)
        return {};
    return customer == 0 ? Order{UnlockActivityList[0]} : Order{UnlockActivityList[1], UnlockActivityList[2]};
}

int askOrderSize(int customer, bool comboLesson) {
    // Counts the sizes in use, not which they are. With no twos but some threes it is 2; a request
    // for 2 then finds no quota and filterActivity turns it into 3.
    const int sizes = 1 + (MaxTwoActCount > 0) + (MaxThreeActCount > 0);
    if (comboLesson && customer < 2)
        return customer + 1;
    if (comboLesson && sizes == 3)
        return 2 + randomBelow(2);
    return 1 + randomBelow(sizes);
}

Order drawOrder(int customer, bool comboLesson) {
    LastAssignedActivity_V.clear();
    const int size = filterActivity(askOrderSize(customer, comboLesson));
    // The granted size may differ from the one the lesson asked for: a smaller one cuts these
    // dishes short, a larger one is filled up with random draws.
    const Order given = comboLesson ? comboLessonDishes(customer) : Order{};
    Order order;
    for (int slot = 0; slot < size; ++slot)
        order.push_back(slot < std::ssize(given) ? given[slot] : getRandomUnlockActivity(order));
    return order;
}

/// Gives the number of dishes ordered.
int drawAllOrders(int newDish, bool comboLesson) {
    // Each attempt must start with unspent quotas, or filterActivity would soon have only single
    // dishes left to grant.
    MaxOne = MaxTwo = MaxThree = 0;
    int dishes = 0;
    for (int customer = 0; customer < LevelTotalCustomer; ++customer) {
        const bool teaches = customer == 0 && newDish != kNoDish;
        CustActivityTemp[customer] = teaches ? Order{newDish} : drawOrder(customer, comboLesson);
        dishes += static_cast<int>(CustActivityTemp[customer].size());
    }
    return dishes;
}

} // namespace

std::vector<int> getLastUnlockActivityList(int count) {
    std::vector<int> dishes;
    std::vector<int> enteredAt;
    for (const int dish : IdRange{FinalRecipeStart, FinalRecipeEnd}) {
        for (int step = 1; step <= kTopKitchenStep; ++step) {
            const int level = unlockLevel(dish, step);
            if (level > WhichLevel)
                break;
            // With count 2 and dishes opened at levels 1, 4 and 6, the third finds the list full,
            // drops the one from level 1 and leaves 4 and 6. If no entry is older, the dish's next
            // step gets a try. A dish enters once at most.
            if (std::ssize(dishes) >= count) {
                const auto older = std::ranges::find_if(enteredAt, [=](int entered) { return entered < level; });
                if (older == enteredAt.end())
                    continue;
                dishes.erase(dishes.begin() + (older - enteredAt.begin()));
                enteredAt.erase(older);
            }
            dishes.push_back(dish);
            enteredAt.push_back(level);
            break;
        }
    }
    std::ranges::reverse(dishes);
    return dishes;
}

std::array<int, kRecentDishCount> getLast3UnlockActivityPercentage() {
    return {15, 8, 8, 8};
}

bool checkUnlockActivityTargetDone() {
    const auto quotas = getLast3UnlockActivityPercentage();
    // Quotas and counts match the list by index, so it may hold no more than kRecentDishCount
    // dishes.
    for (std::size_t i = 0; i < LastUnlockActivityList.size(); ++i)
        if (percentOfDishes(quotas[i]) > LastUnlockActivityCount[i])
            return false;
    return true;
}

int getHintActivity() {
    // The first match wins. Without one, the earlier selection stays, but still has to pass
    // canTeachDish.
    for (const int dish : IdRange{FinalRecipeStart, FinalRecipeEnd}) {
        if (isNewToPlayer(dish)) {
            SelectedHintActivity = dish;
            break;
        }
    }
    if (!canTeachDish(SelectedHintActivity))
        SelectedHintActivity = kNoDish;
    return SelectedHintActivity;
}

int filterActivity(int size) {
    if (size < 1 || size > 3)
        return 1;
    if (size == 1 && takeFromQuota(MaxOne, MaxOneActCount))
        return 1;
    if (size == 2 && takeFromQuota(MaxTwo, MaxTwoActCount))
        return 2;
    // Reached when 3 was asked for or the size asked for is used up. The final fallback to 1 isn't
    // counted in MaxOne.
    if (takeFromQuota(MaxThree, MaxThreeActCount))
        return 3;
    return takeFromQuota(MaxTwo, MaxTwoActCount) ? 2 : 1;
}

int getRandomUnlockActivity(const Order& order) {
    const bool avoidRepeat =
        UnlockActivityList.size() >= 2 && percentOfDishes(kRepeatGuardPercent) > static_cast<double>(order.size());
    // The first draw plus at most two redraws, so a repeat remains possible. The check needs
    // LastAssignedActivity_V because that holds base dishes, while the order holds what
    // drawDishVariant returned.
    int dish = drawBaseDish();
    for (int draws = 1;
         avoidRepeat && draws < kDrawsToAvoidRepeat && std::ranges::count(LastAssignedActivity_V, dish) > 0; ++draws)
        dish = drawBaseDish();

    if (const auto recent = std::ranges::find(LastUnlockActivityList, dish); recent != LastUnlockActivityList.end())
        ++LastUnlockActivityCount[recent - LastUnlockActivityList.begin()];
    LastAssignedActivity_V.push_back(dish);
    return drawDishVariant(dish);
}

void PrepareAllData() {
    const int newDish = getHintActivity();
    if (newDish != kNoDish)
        isHintAvailable = true;
    // The customer who orders the new dish uses no quota, so the sum only fits when a one-dish order is the one left
    // over. There always is one, but it can take hundreds of attempts.
    const bool comboLesson = isComboLessonDue();
    // Ends only on an exact match, so the quotas and the customer count must be able to add up to
    // LevelTotalActivity.
    while (drawAllOrders(newDish, comboLesson) != LevelTotalActivity) {
    }
    generateFinalActivitySteps();
}

} // namespace quillan

/*
 * Determines what a level asks for: a main target, a limit and a rule. `getGoal` reads them from
 * one of two tables, chosen by the running restaurant, and the other queries apply it to the
 * running level. The lists are built anew on every call, and only `drawnRule` lasts between calls.
 * It holds the rule that some restaurants draw by lot, so `beginLevelAttempt` has to be called
 * before each attempt, or the last draw stays in force.
 */
#include "catalogue/goals.h"

#include <algorithm>
#include <array>
#include <optional>

#include "catalogue/restaurant.h"
#include "engine/random.h"
#include "records/running.h"

namespace quillan {
namespace {

using enum Goal;
using LevelGoals = std::array<Goal, 3>;

/// Rules come one at a time here, and likes and the clock come late.
constexpr LevelGoals kTutorialGoals[kLevelCount] = {
    {Coins, Customers, OneStar},        // 1
    {Dishes, Customers, OneStar},       // 2
    {Coins, Customers, OneStar},        // 3
    {Dishes, Customers, OneStar},       // 4
    {Coins, Customers, OneStar},        // 5
    {Coins, Customers, OneStar},        // 6
    {Dishes, Customers, OneStar},       // 7
    {Coins, Customers, OneStar},        // 8
    {Dishes, Customers, OneStar},       // 9
    {Coins, Customers, OneStar},        // 10
    {Coins, Customers, NoLostCustomer}, // 11
    {Coins, Customers, OneStar},        // 12
    {Dishes, Customers, OneStar},       // 13
    {Coins, Customers, NoBurntFood},    // 14
    {Dishes, Customers, OneStar},       // 15
    {Coins, Customers, OneStar},        // 16
    {Coins, Customers, NoDustbin},      // 17
    {Coins, Customers, NoBurntFood},    // 18
    {Dishes, Customers, NoDustbin},     // 19
    {Dishes, Customers, OneStar},       // 20
    {Coins, Customers, NoBurntFood},    // 21
    {Dishes, Customers, OneStar},       // 22
    {Coins, Customers, OneStar},        // 23
    {Coins, Customers, NoDustbin},      // 24
    {Likes, Customers, NoBurntFood},    // 25
    {Coins, Customers, OneStar},        // 26
    {Coins, Customers, NoLostCustomer}, // 27
    {Likes, Customers, NoDustbin},      // 28
    {Coins, Customers, NoBurntFood},    // 29
    {Coins, Time, NoDustbin},           // 30
    {Dishes, Customers, OneStar},       // 31
    {Coins, Customers, NoBurntFood},    // 32
    {Dishes, Customers, OneStar},       // 33
    {Coins, Customers, OneStar},        // 34
    {Likes, Time, NoBurntFood},         // 35
    {Coins, Customers, OneStar},        // 36
    {Dishes, Customers, OneStar},       // 37
    {Coins, Customers, OneStar},        // 38
    {Coins, Customers, OneStar},        // 39
    {Coins, Time, NoDustbin},           // 40
    {Coins, Customers, OneStar},        // 41
    {Dishes, Customers, OneStar},       // 42
    {Coins, Customers, OneStar},        // 43
    {Likes, Time, NoLostCustomer},      // 44
    {Dishes, Customers, NoBurntFood},   // 45
    {Dishes, Customers, NoDustbin},     // 46
    {Coins, Customers, OneStar},        // 47
    {Dishes, Customers, OneStar},       // 48
    {Likes, Customers, NoBurntFood},    // 49
    {Dishes, Customers, NoDustbin},     // 50
};

// Each row reads target, limit, rule, in the order that `getGoal` unpacks, and its place decides
// its level. Likes appear from level 4 and Time from level 22, against 25 and 30 in the tutorial
// table. A missing row would still compile: the array would be filled up with `Customers`, the
// enumerator of value 0.
constexpr LevelGoals kStandardGoals[kLevelCount] = {
    {Coins, Customers, OneStar},         // 1
    {Dishes, Customers, OneStar},        // 2
    {Coins, Customers, OneStar},         // 3
    {Likes, Customers, OneStar},         // 4
    {Coins, Customers, OneStar},         // 5
    {Coins, Customers, OneStar},         // 6
    {Likes, Customers, OneStar},         // 7
    {Coins, Customers, OneStar},         // 8
    {Likes, Customers, OneStar},         // 9
    {Coins, Customers, OneStar},         // 10
    {Coins, Customers, OneStar},         // 11
    {Coins, Customers, OneStar},         // 12
    {Dishes, Customers, OneStar},        // 13
    {Coins, Customers, OneStar},         // 14
    {Likes, Customers, OneStar},         // 15
    {Coins, Customers, NoDustbin},       // 16
    {Coins, Customers, OneStar},         // 17
    {Coins, Customers, NoBurntFood},     // 18
    {Dishes, Customers, NoDustbin},      // 19
    {Likes, Customers, OneStar},         // 20
    {Coins, Customers, OneStar},         // 21
    {Dishes, Time, NoLostCustomer},      // 22
    {Coins, Customers, OneStar},         // 23
    {Coins, Time, NoDustbin},            // 24
    {Likes, Customers, NoBurntFood},     // 25
    {Coins, Customers, OneStar},         // 26
    {Coins, Customers, NoLostCustomer},  // 27
    {Likes, Customers, NoDustbin},       // 28
    {Coins, Time, NoBurntFood},          // 29
    {Coins, Customers, NoDustbin},       // 30
    {Dishes, Customers, OneStar},        // 31
    {Coins, Customers, NoBurntFood},     // 32
    {Dishes, Customers, OneStar},        // 33
    {Coins, Customers, OneStar},         // 34
    {Likes, Customers, NoBurntFood},     // 35
    {Coins, Customers, OneStar},         // 36
    {Dishes, Customers, NoBurntFood},    // 37
    {Coins, Customers, OneStar},         // 38
    {Coins, Customers, OneStar},         // 39
    {Coins, Customers, NoDustbin},       // 40
    {Coins, Customers, OneStar},         // 41
    {Dishes, Customers, NoLostCustomer}, // 42
    {Coins, Customers, OneStar},         // 43
    {Likes, Customers, NoLostCustomer},  // 44
    {Dishes, Customers, NoBurntFood},    // 45
    {Dishes, Customers, NoDustbin},      // 46
    {Coins, Customers, NoBurntFood},     // 47
    {Dishes, Customers, NoLostCustomer}, // 48
    {Likes, Customers, NoBurntFood},     // 49
    {Dishes, Customers, NoDustbin},      // 50
};

// Empty until a rule is needed. There is one for the whole process, not one per level or
// restaurant.
std::optional<Goal> drawnRule;

Goal ruleOfThisAttempt() {
    // Drawn on first use and then kept. Every query builds its list again, so without the stored
    // value `hasGoal` could deny a rule that `levelGoals` had just returned.
    if (!drawnRule)
        drawnRule = randomBelow(2) == 0 ? NoDustbin : NoLostCustomer;
    return *drawnRule;
}

} // namespace

// Country and truck are ignored: the running restaurant selects the table, whichever restaurant
// the caller names.
std::vector<Goal> getGoal(int /*country*/, int /*truck*/, int level) {
    // Comes before the level check, so a practice run gets these two goals at every level. It has
    // neither a rule nor a clock.
    if (isPractice)
        return {Coins, Customers};
    // Keeps the index `level - 1` within the table; level 0 would otherwise read before its start.
    if (level < 1 || level > kLevelCount)
        return {Coins, Customers, OneStar};

    const Restaurant* restaurant = runningRestaurant();
    // Without a running restaurant the standard table applies.
    const auto& table = restaurant && restaurant->isTutorial ? kTutorialGoals : kStandardGoals;
    // Level 30 gives Coins, Time and NoDustbin in the tutorial restaurant, but Coins, Customers
    // and NoDustbin in the others.
    const auto [target, limit, rule] = table[level - 1];
    // Only the no-burning rule is ever exchanged. Level 18 has it in both tables, so a restaurant
    // with `replacesNoBurningRule` gets NoDustbin or NoLostCustomer there, while level 19 keeps
    // its NoDustbin.
    const bool drawn = rule == NoBurntFood && restaurant && restaurant->replacesNoBurningRule;
    return {target, limit, drawn ? ruleOfThisAttempt() : rule};
}

std::vector<Goal> levelGoals() {
    return getGoal(RunningCountry, RunningTruck, WhichLevel);
}

Goal mainGoal() {
    // `front` needs a list that is not empty; every return of `getGoal` holds at least two goals,
    // with the main target first.
    return levelGoals().front();
}

bool hasGoal(Goal goal) {
    return std::ranges::count(levelGoals(), goal) > 0;
}

bool isTimedLevel() {
    return hasGoal(Time);
}

void beginLevelAttempt() {
    // Nothing is drawn here. The next query that meets a replaced rule does that.
    drawnRule.reset();
}

} // namespace quillan

#pragma once

#include <array>
#include <vector>

// What the level generator, or the recipe book for a practice run, decides before a level starts. None of it is
// stored. A customer's ordinal is the number of customers sent in before.

namespace quillan {

/// One to three dish ids.
using Order = std::vector<int>;

inline constexpr int kMaxOrdinals = 100;
/// Ordinals prepared after the level's own, for those whom boosters, decoration and second chances bring in.
inline constexpr int kSpareOrdinals = 25;
inline constexpr int kRecentDishCount = 4;
inline constexpr int kNoDish = -1;
inline constexpr int kGivesLike = 1;
inline constexpr int kGivesNoLike = -1;

inline int LevelTotalCustomer = 0;
/// The dishes ordered in the level.
inline int LevelTotalActivity = 0;

/// The orders by ordinal.
extern std::array<Order, kMaxOrdinals> CustActivity;
/// kGivesLike or kGivesNoLike, by ordinal.
inline std::array<int, kMaxOrdinals> LikeCustomer{};

/// The coins of a perfect play, and the part of them that combos bring.
inline int LevelTotalCoin = 500;
inline int LevelTotalComboCoin = 0;
/// The length of a timed level.
inline int LevelTotalSeconds = 0;

inline int LevelGoalCustomer = 0;
inline int LevelGoalCoin = 0;
inline int LevelGoalDish = 0;
inline int LevelGoalLike = 0;
inline int LevelGoalComboCoin = 0;

/// A walk-through of a new dish is due or running, and its dish.
inline bool isHintAvailable = false;
inline int SelectedHintActivity = kNoDish;

// The generator's working state.

/// How many orders of each size the level has, and how many have been granted so far.
inline int MaxOneActCount = 0, MaxTwoActCount = 0, MaxThreeActCount = 0;
inline int MaxOne = 0, MaxTwo = 0, MaxThree = 0;
/// The base dishes that can be ordered, in id order.
extern std::vector<int> UnlockActivityList;
/// The base dishes opened or upgraded most recently, newest first, and how often each has been drawn.
extern std::vector<int> LastUnlockActivityList;
inline std::array<int, kRecentDishCount> LastUnlockActivityCount{};
/// The base dishes drawn for the order being built.
extern std::vector<int> LastAssignedActivity_V;
extern std::array<Order, kMaxOrdinals> CustActivityTemp;

/// Empties the working state before `setupLevel`. The last level's orders, totals and goals stay.
void clearData();

/// The seconds between two customers at the running level.
float getCustomerEntryInterval();

} // namespace quillan

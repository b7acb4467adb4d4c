#pragma once

#include <string>
#include <vector>

namespace quillan {

/// What a level asks for, and so also why it can be failed.
enum class Goal {
    Customers,
    Coins,
    NoDustbin,
    NoLostCustomer,
    NoBurntFood,
    Likes,
    Dishes,
    Time,
    Combo,
    OneStar,
    /// Never in a level's list, only a reason for failing: the inspector left unserved.
    Inspector = 1243,
};

/// A rule fails the level the moment it is broken.
constexpr bool isRule(Goal goal) {
    return goal == Goal::NoDustbin || goal == Goal::NoLostCustomer || goal == Goal::NoBurntFood;
}

/// A level of the running restaurant: its main target, then Customers or Time, then a rule or OneStar. A practice run
/// has no third goal.
std::vector<Goal> getGoal(int country, int truck, int level);

// The same for the running level.
std::vector<Goal> levelGoals();
Goal mainGoal();
bool hasGoal(Goal goal);
bool isTimedLevel();

/// Some levels have a rule that is drawn by lot. It holds until this is called, which the pre-level popup does as it
/// opens: the popup, the level and its result then all see the same one.
void beginLevelAttempt();

std::string getGoalIconImageName(Goal goal);
std::string getGoalIconImageNameNew(Goal goal);

enum class GoalMessage { Congratulation = 1, Failure, Advice };
/// In English; the screens translate it.
std::string getGoalMessage(Goal goal, GoalMessage kind);

} // namespace quillan

#pragma once

#include <vector>

// The lessons of the restaurant in which the game teaches itself. Each flag is set while its lesson runs.

namespace quillan {

inline constexpr int kPatienceLessonLevel = 4;

inline bool isDustbinHint = false;
inline bool isPatienceHint = false;
inline bool isTargetHint = false;
inline bool isChefHandHint = false;
/// The lesson of the patience booster.
inline bool isCandyHint = false;

inline bool isComboHint = false;
/// The combo lesson has collected its dishes from the arriving customers.
inline bool isComboHintStart = false;
extern std::vector<int> isComboHintRecipe;

/// Ends every lesson, so that one that was abandoned does not reach into the next level.
void clearTutorialState();

/// A new player is led through the first levels without menus, pause button or patience bars.
inline constexpr int kLastFirstPlayLevel = 3;
bool isFirstPlayOver();
void setFirstPlayOver();
/// The running level is one of those.
bool isFirstPlayRunning();

/// The running level opens with the lesson on patience.
bool isPatienceLessonDue();

} // namespace quillan

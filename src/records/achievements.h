#pragma once

#include <string>

#include "records/boosters.h"

// Every restaurant has its own set of achievements. All of this works on the running restaurant's.

namespace quillan {

/// An achievement's place in the list, 0 to kAchievementCount - 1.
using AchievementId = int;
inline constexpr int kAchievementCount = 22;
/// Saves and cloud documents have room for a few more than there are.
inline constexpr int kAchievementSlots = 25;

/// What an achievement counts.
enum class Feat {
    CustomersServed,
    BoostersUsed,
    DishesPrepared,
    VideosWatched,
    BoosterKindsUsed,
    AppliancesUnlocked,
    AppliancesUpgraded,
    RecipesUnlocked,
    LevelsCompleted,
};

struct Achievement {
    const char* title;
    const char* description;
    int diamonds;
    Feat feat;
    /// The count that completes it; 0 where that is "all there are".
    int target = 0;
};

const Achievement& achievement(AchievementId id);
std::string achievementIcon(AchievementId id);

/// 0 to 100.
int getAchievementPercentage(AchievementId id);
/// Leaves the flush to the caller.
void setAchievementPercentage(AchievementId id, int percent);

bool isClaimed(int truck, AchievementId id);
void setClaimed(int truck, AchievementId id);
void resetClaimed(int truck, AchievementId id);
/// Complete, and waiting to be claimed.
bool isAchievementClaimable(AchievementId id);

/// Lifts the progress of the feat's achievements to `count`. `all` is the target of those that have none of their own.
void recordFeat(Feat feat, int count, int all = 0);

void addAchievementServeCustomer();
void addAchievementPrepareDish();
void addAchievementWatchAds();
void addAchievementUseAllBoosters(BoosterId booster);
void addAchievementLevelUnLock();

/// Clears the running restaurant's counts, progress and claims.
void resetAllAchievement();

// For the cloud document, which works on the records by key.
std::string achievementProgressKey(int country, int truck, AchievementId id);
std::string achievementClaimedKey(int country, int truck, AchievementId id);

} // namespace quillan

#pragma once

#include <string>

namespace quillan {

enum class DailyChallengeKind {
    WatchVideos,
    ServeCustomers,
    UseBoosters,
    CompleteLevels,
    EarnCoins,
    TenFlawlessLevels,
    EarnTips,
    TwentyFlawlessLevels,
};
inline constexpr int kChallengeKindCount = 8;
inline constexpr int kChallengesPerDay = 3;

struct DailyChallenge {
    const char* title;
    const char* description;
    int target;
    int coins;
    const char* counterKey;
};

const DailyChallenge& dailyChallenge(DailyChallengeKind kind);
std::string dailyChallengeIcon(DailyChallengeKind kind);

/// Today's count, which grows whether or not the kind is among today's challenges, and past its target.
int getDailyChallangeValue(DailyChallengeKind kind);
/// Leaves the flush to the caller.
void incDailyChallangeValue(DailyChallengeKind kind, int amount);
void resetAllDailyChallange();

/// On the first launch of a day: zeroes the counts and draws the day's challenges.
void CreateNewDailyChallange();

/// The challenge in that row of today's list.
DailyChallengeKind todaysChallenge(int row);
bool isChallengeComplete(DailyChallengeKind kind);
bool isDCClaimed(DailyChallengeKind kind);
bool isChallengeRowClaimed(int row);
/// Marks the row and its kind as claimed. The caller pays the reward.
void claimChallengeRow(int row);
/// Whether one of today's challenges is complete and waits to be claimed.
bool isDailyChallangeAvailableForFirstTime();

} // namespace quillan

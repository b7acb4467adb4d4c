/*
 * Runs the daily challenges. CreateNewDailyChallange has to run before the day's list is read: on
 * a new day it zeroes the counters, clears the claims and draws three kinds into the rows.
 * Counters belong to kinds, so events add to them without knowing the rows, while a row only says
 * which kind it offers. A claim is stored for both the row and the kind.
 */
#include "records/challenges.h"

#include <array>
#include <numeric>

#include "engine/clock.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/store.h"
#include "records/stored_numbers.h"

namespace quillan {
namespace {

// Rows follow the order of DailyChallengeKind, which indexes the table. The counter keys number
// from 1, so kind 0 counts under DailyChallange_1_Count_, while icons and claim keys use the
// kind's own number.
constexpr DailyChallenge kChallenges[kChallengeKindCount] = {
    {"CLASSIC CHALLENGE", "Watch 12 Ads In A Day", 12, 150, "DailyChallange_1_Count_"},
    {"SERVING CHALLENGE", "Serve 200 Customers In A Day", 200, 170, "DailyChallange_2_Count_"},
    {"POWER UP CHALLENGE", "Use 4 Power-Ups In One Level", 4, 100, "DailyChallange_3_Count_"},
    {"COMPLETION CHALLENGE", "Complete 35 Levels In A Day", 35, 150, "DailyChallange_4_Count_"},
    {"IONIC CHALLENGE", "Earn 2500 Coins In A Day", 2500, 500, "DailyChallange_5_Count_"},
    {"MASTER CHALLENGE", "Play 10 Levels Without Losing Any Customers", 10, 100, "DailyChallange_6_Count_"},
    {"TIPS CHALLENGE", "Get 200 Tips In A Day", 200, 100, "DailyChallange_7_Count_"},
    {"SUPER CHALLENGE", "Play 20 Levels Without Losing Any Customer", 20, 200, "DailyChallange_8_Count_"},
};

constexpr int kShuffleLimit = 20;

bool isKnown(DailyChallengeKind kind) {
    // The cast turns a negative kind into a huge number, so one comparison covers both ends.
    return static_cast<unsigned>(kind) < kChallengeKindCount;
}

std::string rowKey(int row) {
    return format("DailyChallenge_%d", row);
}

std::string rowClaimedKey(int row) {
    return format("FirstTimeComplet_%d", row);
}

std::string kindClaimedKey(int kind) {
    return format("DCNumberClaimed_%d", kind);
}

/// Stores today's day of the month under the key and says whether it held another.
bool turnDay(const char* key) {
    const int today = localTime().tm_mday;
    if (store().getInt(key) == today)
        return false;
    store().setInt(key, today);
    return true;
}

void drawChallenges() {
    std::array<int, kChallengeKindCount> kinds{};
    std::iota(kinds.begin(), kinds.end(), 0);
    for (int shuffles = 0; shuffles < randomBelow(kShuffleLimit); ++shuffles)
        shuffleRandomly(kinds);

    // Claims are cleared for all eight kinds, since the kinds claimed before need not be among the
    // new ones.
    for (const int kind : kinds)
        store().setBool(kindClaimedKey(kind), false);
    for (int row = 0; row < kChallengesPerDay; ++row) {
        store().setBool(rowClaimedKey(row), false);
        // The array is a permutation of 0 to 7, so its first three entries cannot repeat a
        // challenge.
        store().setInt(rowKey(row), kinds[row]);
    }
    store().flush();
}

} // namespace

const DailyChallenge& dailyChallenge(DailyChallengeKind kind) {
    return kChallenges[static_cast<int>(kind)];
}

std::string dailyChallengeIcon(DailyChallengeKind kind) {
    return format("NewDCIcon_%d.png", static_cast<int>(kind));
}

int getDailyChallangeValue(DailyChallengeKind kind) {
    return isKnown(kind) ? storedCount(dailyChallenge(kind).counterKey) : 0;
}

void incDailyChallangeValue(DailyChallengeKind kind, int amount) {
    if (isKnown(kind))
        store().setInt(dailyChallenge(kind).counterKey, getDailyChallangeValue(kind) + amount);
}

void resetAllDailyChallange() {
    for (const DailyChallenge& challenge : kChallenges)
        store().setInt(challenge.counterKey, 0);
    store().flush();
}

void CreateNewDailyChallange() {
    // The two days are kept under separate keys, so counts and list turn independently. turnDay
    // does not flush the new day; the call that follows it does.
    if (turnDay("ResetDailyChallenge"))
        resetAllDailyChallange();
    if (turnDay("ChangeDailyChallenge"))
        drawChallenges();
}

DailyChallengeKind todaysChallenge(int row) {
    const auto kind = static_cast<DailyChallengeKind>(store().getInt(rowKey(row)));
    // A damaged record falls back to a known kind, since dailyChallenge indexes its table
    // unchecked.
    return isKnown(kind) ? kind : DailyChallengeKind::WatchVideos;
}

bool isChallengeComplete(DailyChallengeKind kind) {
    return getDailyChallangeValue(kind) >= dailyChallenge(kind).target;
}

bool isDCClaimed(DailyChallengeKind kind) {
    return store().getBool(kindClaimedKey(static_cast<int>(kind)));
}

bool isChallengeRowClaimed(int row) {
    return store().getBool(rowClaimedKey(row));
}

// With kind 4 in row 1, this sets FirstTimeComplet_1 and DCNumberClaimed_4.
// isDailyChallangeAvailableForFirstTime looks at the second, by kind.
void claimChallengeRow(int row) {
    store().setBool(rowClaimedKey(row), true);
    store().setBool(kindClaimedKey(static_cast<int>(todaysChallenge(row))), true);
    store().flush();
}

bool isDailyChallangeAvailableForFirstTime() {
    for (int row = 0; row < kChallengesPerDay; ++row)
        if (const DailyChallengeKind kind = todaysChallenge(row); isChallengeComplete(kind) && !isDCClaimed(kind))
            return true;
    return false;
}

} // namespace quillan

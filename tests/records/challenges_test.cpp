/*
 * Moves the clock through days and checks how the three daily challenge rows are drawn, counted
 * and claimed. CreateNewDailyChallange() has to run after each change of date: it keeps draw,
 * counts and claims on the same day and starts afresh on another.
 */
#include "records/challenges.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store.h"
#include "records/test_calendar.h"

namespace quillan {
namespace {

TEST(Challenges, CountsAndClaimsLastForTheDay) {
    setCalendar(2026, 2, 10);
    CreateNewDailyChallange();
    // Kept in a variable because the next day's draw may put another kind in row 2, and the count
    // of the old kind is read after that.
    const DailyChallengeKind kind = todaysChallenge(2);
    // One short of the target offers no claim yet; the single step that follows completes it.
    incDailyChallangeValue(kind, dailyChallenge(kind).target - 1);
    EXPECT_FALSE(isDailyChallangeAvailableForFirstTime());
    incDailyChallangeValue(kind, 1);
    EXPECT_TRUE(isDailyChallangeAvailableForFirstTime());
    claimChallengeRow(2);

    setCalendar(2026, 2, 10, 23);
    CreateNewDailyChallange();
    EXPECT_EQ(todaysChallenge(2), kind);
    EXPECT_TRUE(isChallengeComplete(kind) && isChallengeRowClaimed(2));
    EXPECT_FALSE(isDailyChallangeAvailableForFirstTime());

    setCalendar(2026, 2, 11);
    CreateNewDailyChallange();
    EXPECT_EQ(getDailyChallangeValue(kind), 0);
    EXPECT_FALSE(isDCClaimed(kind) || isChallengeRowClaimed(2));

    // Only the day of the month is compared: the same day a month on is still today.
    const DailyChallengeKind drawn = todaysChallenge(0);
    incDailyChallangeValue(drawn, 5);
    setCalendar(2026, 3, 11);
    CreateNewDailyChallange();
    EXPECT_EQ(getDailyChallangeValue(drawn), 5);
    EXPECT_EQ(todaysChallenge(0), drawn);
}

TEST(Challenges, EachDayDrawsThreeDifferentKinds) {
    std::set<DailyChallengeKind> seen;
    for (int day = 1; day <= 31; ++day) {
        setCalendar(2026, 1, day);
        CreateNewDailyChallange();
        const std::set today{todaysChallenge(0), todaysChallenge(1), todaysChallenge(2)};
        EXPECT_EQ(today.size(), 3u);
        seen.insert(today.begin(), today.end());
    }
    // Three rows a day over 31 days have to bring up each kind at least once.
    EXPECT_EQ(std::ssize(seen), kChallengeKindCount);
}

TEST(Challenges, UnknownKindsCountNothing) {
    incDailyChallangeValue(DailyChallengeKind{-1}, 5);
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind{8}), 0);
    // Even a high count already in the store under number 0 offers nothing to claim.
    store().setInt("DailyChallenge_0", 99);
    EXPECT_FALSE(isDailyChallangeAvailableForFirstTime());
}

} // namespace
} // namespace quillan

/*
 * Checks balances, the energy refill and the video countdown against a clock that the tests move
 * by hand. Spending and earning go to the store, and the time-based figures are worked out when
 * they are asked for, so InitEnergyTimer() has to be called before refilled energy shows.
 */
#include "records/wallet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store.h"
#include "records/test_calendar.h"
#include "records/video_cooldown.h"

namespace quillan {
namespace {

TEST(Wallet, SpendsWhileSignedOutStayPendingUntilEarnedBack) {
    const struct {
        void (*add)(int), (*spend)(int);
        const char *balanceKey, *pendingKey;
    } currencies[] = {
        {INCCoin, DECCoin, "GameCoin", "SOTranCoin"},
        {INCDiamond, DECDiamond, "GameDiamond", "SOTranDiam"},
        {INCTools, DECTools, "GameTools", "SOTranTool"},
        {INCChefCap, DECChefCap, "GameChefCap", "SOTranCap"},
    };
    for (const auto& [add, spend, balanceKey, pendingKey] : currencies) {
        SCOPED_TRACE(balanceKey);
        isSignIn = false;
        spend(2);
        spend(3);
        add(1);
        // From zero, spending 2 and 3 and earning 1 gives -4, with 4 pending. The signed-in
        // changes that follow leave the pending 4 as it is.
        EXPECT_EQ(store().getInt(balanceKey), -4);
        EXPECT_EQ(store().getInt(pendingKey), 4);

        isSignIn = true;
        add(5);
        spend(1);
        EXPECT_EQ(store().getInt(pendingKey), 4);

        isSignIn = false;
        // Earning 9 more than covers the pending 4, which stops at zero instead of turning
        // negative.
        add(9);
        EXPECT_EQ(store().getInt(balanceKey), 9);
        EXPECT_EQ(store().getInt(pendingKey), 0);
    }
}

TEST(Wallet, EnergyRefillsFromTheFirstSpendAndDropsTheRemainder) {
    setCalendar(2026, 2, 10);
    INCTools(12);
    EXPECT_EQ(getTools(), 10);
    EXPECT_EQ(InitEnergyTimer(), 0);

    DECTools(1);
    advanceCalendar(600);
    // The second spend does not restart the clock, so 900 - 600 = 300 s are left.
    DECTools(3);
    EXPECT_EQ(InitEnergyTimer(), 300);
    EXPECT_EQ(getTools(), 6);

    // 1900 s after the first spend, two units of 900 s are due, taking 6 to 8. The call returns
    // 300 - 1300 = -1000, and the odd 100 s are dropped, so the next wait is a full 900.
    advanceCalendar(1300);
    EXPECT_EQ(InitEnergyTimer(), -1000);
    EXPECT_EQ(getTools(), 8);
    EXPECT_EQ(InitEnergyTimer(), 900);
}

TEST(Wallet, EnergyWithoutAStartFillsUpAndAStartAheadRestartsTheClock) {
    setCalendar(2026, 12, 31, 23);
    InitEnergyTimer();
    EXPECT_EQ(getTools(), 10);

    DECTools(5);
    // Thirteen hours have passed, but across the new year the stored start counts as lying ahead,
    // so nothing is refilled.
    setCalendar(2027, 1, 1);
    InitEnergyTimer();
    EXPECT_EQ(getTools(), 5);
    EXPECT_EQ(InitEnergyTimer(), 900);
}

TEST(VideoCooldown, CountsDownFromTheStoredMoment) {
    setCalendar(2026, 2, 10, 12, 0, 10);
    EXPECT_EQ(getVideoTime("Video", 300), 0);

    SetVideoTime("Video", -1, -1);
    advanceCalendar(100);
    EXPECT_EQ(getVideoTime("Video", 300), 200);
    EXPECT_EQ(getVideoTime("Video", 50), 0);

    // Sets the start 2 min 55 s before 12:01:50. The seconds are stored as 50 - 55 = -5 without a
    // borrow, and 300 - 175 = 125 s remain.
    SetVideoTime("Video", 2, 55);
    EXPECT_EQ(store().getInt("Video_TimerSavedSec"), -5);
    EXPECT_EQ(getVideoTime("Video", 300), 125);

    setCalendar(2027, 1, 1);
    EXPECT_EQ(getVideoTime("Video", 300), 300);
}

} // namespace
} // namespace quillan

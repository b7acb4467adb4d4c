/*
 * Follows the reward popups through whole visits: daily bonus, wheel, achievements, challenges and
 * gift bowls. Most tests set up progress in the store, open a popup through the fixture, tap as a
 * player would, and compare the purse with its state at the start. Where one test measures several
 * payments, it moves that start forward in between. The last test plays nine days in separate
 * processes that share a save folder, so what one visit leaves behind decides what the next one
 * finds.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "engine/format.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "records/achievements.h"
#include "records/challenges.h"
#include "records/language.h"
#include "rewards/gift_bowl.h"
#include "rewards/rewards_fixture.h"
#include "support/bot/bot.h"
#include "support/level_setup.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

using testing::IsEmpty;

using RewardPrizes = RewardsTest;

TEST_F(RewardPrizes, ADoubledBonusCanBeNeitherClaimedNorForfeited) {
    // With the counter at 2 the fifth day's 6 diamonds count three times, 18 in all, and the video
    // doubles them to 36.
    store().setInt("DailyRewardWeeklyCounter", 2);
    store().setInt("CurrentAccessDay", 5);
    openDailyReward();
    game.tap("Watch Ad To Double Bonus");
    watchVideo();
    EXPECT_TRUE(game.shows("36"));
    game.tap("Claim");
    // After doubling, both the claim and the close button have nothing left to do: the purse gets
    // 36 once and the day moves on by one, not two.
    press("NewUIPopupClose1.png");
    EXPECT_EQ(gains(), Purse{.diamonds = 36});
    EXPECT_EQ(store().getInt("CurrentAccessDay"), 6);
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(RewardPrizes, AVideoThatEndsAfterTheAnswerDoublesNothing) {
    struct Case {
        const char* answer;
        int coins;
        int nextDay;
    };
    // Claiming pays the fourth day's 100 coins and leads to day 5; closing gives them up and
    // starts again at day 1.
    for (const auto& [answer, coins, nextDay] : {Case{"Claim", 100, 5}, Case{"NewUIPopupClose1.png", 0, 1}}) {
        // Both rounds run on the same store, so the day and the doubling are put back before each.
        store().setInt("CurrentAccessDay", 4);
        store().setBool("DailyRewardDouble", false);
        openDailyReward();
        game.tap("Watch Ad To Double Bonus");
        game.tap(answer);
        // The video was asked for before the answer and ends after it, when there is no bonus left
        // to double.
        watchVideo();
        game.wait(2);
        EXPECT_EQ(gains(), Purse{.coins = coins});
        EXPECT_EQ(store().getInt("CurrentAccessDay"), nextDay);
        EXPECT_EQ(store().getBool("DailyBonusCollected4"), coins > 0);
    }
}

TEST_F(RewardPrizes, AVideosSpinWaitsForTheWheelAndIsPaidEvenIfThePlayerLeaves) {
    store().setBool("IsSpinAvailable", false);
    openFromBar("Spinner");
    EXPECT_FALSE(game.shows("Spin"));
    game.tap("Watch Video Ad For Respin");
    // Two taps ask for two videos. The first one to end sets the wheel turning, the second ends
    // while it still turns.
    game.tap("Watch Video Ad For Respin");
    watchVideo();
    // Neither press may get through while the wheel turns: the prize still comes up on it below.
    press("NewUIPopupClose4.png");
    press("NewDCBTN.png");
    watchVideo();
    ASSERT_TRUE(game.waitUntilShown("Tap To Collect", 5.5));
    game.wait(2);
    // The second spin has been earned, but it waits until the first prize is collected, and so far
    // nothing is paid.
    EXPECT_EQ(game.timesPlayed("ui wheel spin.mp3"), 1);
    EXPECT_EQ(gains(), Purse{});

    press("Tap To Collect");
    EXPECT_NE(gains(), Purse{});
    // Counts from here on, so that the second prize is not hidden by the first.
    start = Purse::now();
    game.wait(2);
    EXPECT_EQ(game.timesPlayed("ui wheel spin.mp3"), 2);
    // The wheel is still turning at this moment, so the prize is paid although it was never shown.
    game.show<Layer>();
    EXPECT_NE(gains(), Purse{});
}

TEST_F(RewardPrizes, TheFirstAchievementHintLeadsThroughTheClaimToTheCloseButton) {
    setAchievementPercentage(9, 100);
    setAchievementPercentage(4, 100);
    // The fourth is complete but already claimed, which leaves the ninth as the one the hint can
    // lead to.
    setClaimed(1, 4);
    openAchievements();
    ASSERT_TRUE(game.shows("Tap On Button To Claim Reward"));
    const Vec2 claim = game.shown("NewAchvClamBTNEnable.png").at(0).box.centre();
    // The list must not scroll under the hint: the press below uses the old place and still has to
    // hit the button.
    game.drag(claim, claim - Vec2{0, 150});
    game.wait(1);
    press(claim);
    EXPECT_EQ(gains(), Purse{.diamonds = 3});
    EXPECT_TRUE(game.shows("Tap On Button To Close"));
    press("NewUIPopupClose1.png");
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(store().getBool("isAchivmentOpenForFirstTime"));

    openAchievements();
    EXPECT_EQ(game.shown("NewDRightMark.png").size(), 2u) << "the claimed ones show first";
}

TEST_F(RewardPrizes, RowsOfEqualStandingStayWhereTheSwapsOfTheListLeaveThem) {
    setAchievementPercentage(3, 80);
    setAchievementPercentage(0, 50);
    setAchievementPercentage(2, 50);
    setClaimed(1, 1);
    setClaimed(1, 4);
    openAchievements();
    std::map<std::string, AchievementId> ids;
    // The rows carry no id, so they are recognised by their translated title, which works as long
    // as no two titles are the same.
    for (AchievementId id = 0; id < kAchievementCount; ++id)
        ids[MultiLanguage(achievement(id).title)] = id;
    std::vector<std::pair<float, AchievementId>> rows;
    for (const auto& row : game.find<ScrollView>()->content()->children()) {
        for (const auto& part : row->children()) {
            const auto* label = dynamic_cast<const Label*>(part.get());
            if (label && ids.contains(label->text()))
                rows.emplace_back(row->position().y, ids.at(label->text()));
        }
    }
    // Pairs are ordered by height first, so the list runs from the lowest row upwards: the one at
    // 80 percent, the two at 50, and so on up to the claimed ones on top.
    std::ranges::sort(rows);
    std::vector<AchievementId> fromTheBottom;
    for (const auto& [bottom, id] : rows)
        fromTheBottom.push_back(id);
    // The first appliance and recipe of the restaurant give 16 and 18 a little progress. A stable sort would keep 0
    // below 2, 17 below 21, and put 1 above 4.
    EXPECT_THAT(fromTheBottom,
                testing::ElementsAre(3, 2, 0, 16, 18, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 17, 20, 19, 4, 1));
}

TEST_F(RewardPrizes, TheChallengeHintWaitsForSomethingToClaim) {
    openFromBar("NewDCBTN.png");
    EXPECT_TRUE(game.shows("11:59:57"));
    press("NewDC_PriceButtonDisable.png");
    press("NewUIPopupClose4.png");
    EXPECT_EQ(gains(), Purse{});
    // Leaving without a claim does not use up the first opening, so the hint is still due the next
    // time.
    EXPECT_FALSE(store().getBool("isDailyChallangeOpenForFirstTime"));

    incDailyChallangeValue(todaysChallenge(2), 5000);
    press("NewDCBTN.png");
    EXPECT_TRUE(game.shows("Tap On Button To Claim Reward"));
    press("NewDC_PriceButton.png");
    EXPECT_TRUE(game.shows("Tap On Button To Close Popup"));
    press("NewUIPopupClose4.png");
    EXPECT_TRUE(store().getBool("isDailyChallangeOpenForFirstTime"));
    press("NewDCBTN.png");
    // The claimed challenge must not offer its reward again.
    EXPECT_FALSE(game.shows("NewDC_PriceButton.png"));
}

TEST_F(RewardPrizes, ABowlIsPickedOnceAndOnceMoreForAVideo) {
    // Points on two bowls of the ring, used instead of picture names because all the small bowls
    // look alike.
    constexpr Vec2 kFirst{354, 442};
    constexpr Vec2 kSecond{330, 300};
    // The opening sound counts the picks, as it shows a second pick even if no second bowl
    // appears.
    const auto picks = [this] { return game.timesPlayed("ui gift open spk.mp3"); };
    openBowls(20);
    press(kFirst);
    game.wait(0.2);
    press(kSecond);
    press("NewBigBowlBack.png");
    // Once a bowl is picked the others stay shut, while it is coming up as well as after it has
    // been opened.
    press(kSecond);
    EXPECT_EQ(picks(), 1);

    game.tap("Watch Ad For Another One");
    watchVideo();
    game.wait(0.5);
    // The video buys another bowl, not the first one again.
    press(kFirst);
    EXPECT_EQ(picks(), 1);
    // Leaves out the first bowl's prize, so that the gain below can come only from the second.
    start = Purse::now();
    press(kSecond);
    EXPECT_EQ(picks(), 2);
    game.wait(0.2);
    press("NewUIPopupClose1.png");
    EXPECT_FALSE(game.hasPopup("FreeBowlGift"));
    EXPECT_NE(gains(), Purse{}) << "an uncollected prize is paid on closing";
}

TEST(RewardBowls, WinningAFifthLevelBringsThemOnceAndTheResultGoesOnAfterwards) {
    Game game;
    const auto win = [&game] {
        // This test plays a real level with the bot instead of opening the popup directly, so it
        // needs a game of its own and not the fixture.
        prepare(game, {.truck = 1, .level = 10, .upgraded = true, .taught = true});
        enter(game);
        return Bot(game).play().won;
    };
    ASSERT_TRUE(win());
    ASSERT_TRUE(game.waitForPopup("FreeBowlGift"));
    game.wait(4);
    // Taken after the result has settled, so that the pay for the level itself is not mistaken for
    // the bowl's prize.
    const Purse before = Purse::now();
    game.tap("NewFBGBowlTop.png");
    game.wait(1.6);
    game.tap("NewBigBowlBack.png");
    game.wait(1.5);
    EXPECT_NE(Purse::now(), before);
    game.tap("NewUIPopupClose1.png");
    game.wait(1);
    game.tap("LCNextBTN.png");
    EXPECT_TRUE(game.waitForScreen("NewCountrySceen"));

    ASSERT_TRUE(win());
    // Winning the same level again brings no bowls.
    EXPECT_FALSE(game.waitForPopup("FreeBowlGift"));
}

TEST_F(RewardPrizes, TheBowlsGrowWithTheLevel) {
    using Ranges = std::array<std::pair<int, int>, 8>;
    const std::pair<int, Ranges> levels[] = {
        {10, {{{20, 30}, {2, 3}, {1, 2}, {31, 40}, {4, 5}, {3, 4}, {41, 50}, {6, 7}}}},
        {45, {{{110, 176}, {3, 5}, {3, 5}, {176, 264}, {5, 7}, {5, 9}, {264, 308}, {7, 9}}}},
    };
    for (const auto& [level, ranges] : levels) {
        openBowls(level);
        std::vector<int> amounts;
        // Hidden bowls are left out. The rest are matched with the ranges by position, so the
        // order in which the scene lists them matters.
        for (const Node* node : sceneNodes())
            if (const auto* bowl = dynamic_cast<const GiftBowl*>(node); bowl && bowl->isVisible())
                amounts.push_back(bowl->prize().amount);
        ASSERT_EQ(amounts.size(), ranges.size());
        // clamp returns the amount unchanged only if it lies in its range: for 20 to 30, 25 stays
        // 25 but 31 becomes 30 and fails.
        for (std::size_t bowl = 0; bowl < amounts.size(); ++bowl)
            EXPECT_EQ(std::clamp(amounts[bowl], ranges[bowl].first, ranges[bowl].second), amounts[bowl]) << bowl;
    }
}

/// One launch of the game, `day` days after the first. A day's second visit comes twenty minutes after its first.
void visit(const std::string& saveDir, int day, bool isFirstVisit) {
    // Entry 0 belongs to day 1, because the very first day brings no bonus. The eighth is the
    // first day's 50 coins doubled, as a second week has begun.
    constexpr Purse kBonuses[] = {{.coins = 50},   {.diamonds = 3},  {.chefCaps = 5}, {.coins = 100},
                                  {.diamonds = 6}, {.chefCaps = 10}, {.coins = 150},  {.coins = 100}};
    // The day of the month is written without padding, which works because 10 + day has two
    // digits.
    Game game({.saveDir = saveDir, .now = format("2026-03-%dT12:%d:00", 10 + day, isFirstVisit ? 10 : 30)});
    const auto press = [&game](std::string_view button) {
        const Purse before = Purse::now();
        game.tap(button);
        game.wait(1.5);
        return Purse::now() - before;
    };
    game.launch();
    ASSERT_TRUE(game.waitForScreen("MainScreenNew"));
    store().setBool("isDailyChallangeOpenForFirstTime", true);
    DailyRewardAfterLevel = true;
    game.show<NewCountrySceen>();
    game.wait(2);
    // The first visit ends by spending five, and twenty minutes bring the energy back only to 6.
    // By the next day it is full again.
    EXPECT_EQ(getTools(), isFirstVisit ? kFullEnergy : 6);

    ASSERT_EQ(game.hasPopup("DailyReward"), isFirstVisit && day > 0);
    if (game.hasPopup("DailyReward")) {
        EXPECT_EQ(press("Claim"), kBonuses[day - 1]);
    }

    // A challenge completed on the first visit is still complete on the second, and open again the
    // next day.
    EXPECT_EQ(isChallengeComplete(todaysChallenge(0)), !isFirstVisit);
    incDailyChallangeValue(todaysChallenge(0), 5000);
    press("NewDCBTN.png");
    ASSERT_EQ(game.shows("NewDC_PriceButton.png"), isFirstVisit);
    if (isFirstVisit) {
        EXPECT_EQ(press("NewDC_PriceButton.png").coins, dailyChallenge(todaysChallenge(0)).coins);
    }

    press("Spinner");
    ASSERT_EQ(game.shows("Spin"), isFirstVisit);
    if (isFirstVisit) {
        game.tap("Spin");
        game.wait(9);
        EXPECT_NE(press("Tap To Collect"), Purse{});
        DECTools(5);
        game.step();
    }
}

/// In a process of its own, so that nothing but the save reaches the next one.
bool passesInAProcess(const std::function<void()>& checks) {
    // Output still in the buffer would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not leave the child's branch, or the child would go on running the
        // parent's remaining tests.
        try {
            checks();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        // Ends the child without the parent's exit handlers and destructors. It does not flush
        // either, hence the call before it. The exit code is 1 if any check has failed.
        _exit(testing::Test::HasFailure());
    }
    int status = 0;
    // A status of zero means a normal exit with code 0, so a crash in the child counts as a
    // failure as well.
    return waitpid(child, &status, 0) == child && status == 0;
}

TEST(RewardDays, EightDaysBringAWeekOfBonusesAndEachDayASpinChallengesAndEnergy) {
    const TemporaryFolder save;
    // Eighteen visits in order. Each builds on the save of the one before, so the first failure
    // ends the test.
    for (int day = 0; day <= 8; ++day)
        for (const bool isFirstVisit : {true, false})
            ASSERT_TRUE(passesInAProcess([&] { visit(save.path(), day, isFirstVisit); })) << "day " << day;
}

} // namespace
} // namespace quillan

/*
 * Drives the panel at the top of a running level: goal progress and stars, customers, flying
 * rewards, combos, the timer and boosters. A test enters a level, hands the panel serves, rewards
 * or taps, lets game time pass, and then reads its counters, the texts on screen and the calls
 * that reached the kitchen. What a level takes up as it starts, such as WhichLevel or the chosen
 * boosters, has to be set before it is entered.
 */
#include "hud/hud_fixture.h"
#include "records/challenges.h"
#include "records/outfits.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TopPanel = HudTest;

constexpr Vec2 kNearCustomer{380, 450};
constexpr Vec2 kFarthestCustomer{1050, 430};

TEST_F(TopPanel, StarsFollowTheProgressUpAndDown) {
    WhichLevel = 10;
    enter();
    // The pairs stand on both sides of each threshold: 99 and 100, 145 and 146, 190 and 191.
    const std::pair<int, int> starsAt[] = {{99, 0}, {100, 1}, {145, 1}, {146, 2}, {190, 2}, {191, 3}};
    for (const auto& [progress, stars] : starsAt) {
        EXPECT_FALSE(panel->isThirdStarReached());
        panel->IncreaseGoalCount(mainGoal(), progress - panel->getTotalLikeServed());
        game.step();
        EXPECT_EQ(panel->getEarnStar(), stars) << progress;
    }
    EXPECT_TRUE(game.shows("191/100"));

    panel->IncreaseGoalCount(mainGoal(), -5);
    game.step();
    EXPECT_EQ(panel->getEarnStar(), 2);
    // 186 points are worth two stars again, yet having once reached the third is remembered.
    EXPECT_TRUE(panel->isThirdStarReached());
}

TEST_F(TopPanel, AStarTotalOfZeroLeavesTheBarSound) {
    enter();
    panel->setStarTotal(0);
    panel->setLevelTarget(100, 10);
    game.wait(0.5);
    // A share of a zero total would come out infinite or not a number, and would show up in a
    // node's position.
    for (const Node* node : sceneNodes())
        ASSERT_TRUE(std::isfinite(node->position().x));
}

TEST_F(TopPanel, CustomersCountDownAndASecondChanceAddsMore) {
    enterLevelWith({Goal::Customers});
    for (int customer = 0; customer < 10; ++customer) {
        // True while customers are still to come; it turns false with the tenth.
        EXPECT_TRUE(panel->isCustomerFinish());
        EXPECT_FALSE(panel->checkIsAllCustomerEntered());
        panel->IncreaseCustomerCount();
    }
    EXPECT_FALSE(panel->isCustomerFinish());
    EXPECT_TRUE(panel->checkIsAllCustomerEntered());

    panel->IncCustomerTarget(2);
    EXPECT_TRUE(panel->isCustomerFinish());
    EXPECT_TRUE(game.shows("2"));
}

TEST_F(TopPanel, TheLevelIsNotSettledUntilTheFarthestCoinHasLanded) {
    setDressUpBenefit(DressUpBenefitCode::Coins, 25);
    enterLevelWith({Goal::Coins});
    panel->CoinCollect(kFarthestCustomer, 30, 4);
    game.wait(0.5);
    EXPECT_TRUE(game.shows("+32 Coins"));
    EXPECT_TRUE(game.shows("+4 Tips"));
    game.wait(2);
    // The coins count when they land, not when they are paid, so after 2.5 seconds the total is
    // still 0.
    EXPECT_EQ(panel->getEarnCoin(), 0);

    ASSERT_TRUE(game.waitUntil([&] { return !panel->hasRewardsInFlight(); }));
    EXPECT_THAT(panel->getGoalAchievedValue(), ElementsAre(36, 0));
    EXPECT_EQ(panel->results().coins, 36);
    EXPECT_EQ(panel->results().tips, 4);
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind::EarnCoins), 32);
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind::EarnTips), 4);
}

TEST_F(TopPanel, ADishLevelCountsDishesAndPaysTipsAsCoins) {
    enterLevelWith({Goal::Dishes});
    panel->DishCollect(kFarthestCustomer);
    panel->CoinCollect(kFarthestCustomer, 30, 4);
    EXPECT_EQ(panel->getEarnCoin(), 34);
    EXPECT_EQ(panel->getEarnTips(), 0);
    ASSERT_TRUE(game.waitUntil([&] { return !panel->hasRewardsInFlight(); }));
    EXPECT_EQ(panel->results().goalProgress, 1);
    EXPECT_EQ(panel->results().dishes, 1);
}

TEST_F(TopPanel, AComboPaysFromItsThirdServeToItsEleventhWithinFiveSeconds) {
    enterLevelWith({Goal::Coins});
    for (int serve = 1; serve <= 13; ++serve)
        EXPECT_EQ(panel->addCombo(kNearCustomer), serve >= 3 && serve <= 11) << serve;
    // The sum of 3 to 11: nine serves pay, each as many coins as its place in the run.
    EXPECT_EQ(panel->getEarnCombo(), 63);
    EXPECT_EQ(panel->getEarnCoin(), 63);
    EXPECT_EQ(panel->getTotalLikeServed(), 63);

    game.wait(4.8);
    // Serves 12 and 13 began a new run, so this is its third and pays. The next comes 5.1 seconds
    // after that run began and is too late, though just 0.3 seconds after this one.
    EXPECT_TRUE(panel->addCombo(kNearCustomer));
    game.wait(0.3);
    EXPECT_FALSE(panel->addCombo(kNearCustomer));
}

TEST_F(TopPanel, TheComboLessonNeverRunsOutOfTime) {
    enterLevelWith({Goal::Likes});
    isComboHint = true;
    for (int serve = 0; serve < 3; ++serve) {
        panel->addCombo(kNearCustomer);
        game.wait(6);
    }
    // Serves six seconds apart still make a run here, and its third pays 3 coins, which a likes
    // level does not count as progress.
    EXPECT_EQ(panel->getEarnCoin(), 3);
    EXPECT_EQ(panel->getTotalLikeServed(), 0);
}

TEST_F(TopPanel, ThePenaltyStopsTheGoalAtZeroButNotTheCoins) {
    enterLevelWith({Goal::Coins});
    panel->IncreaseGoalCount(Goal::Coins, 3);
    panel->DecCoin(5);
    EXPECT_EQ(panel->getEarnCoin(), -2);
    EXPECT_EQ(panel->getTotalLikeServed(), 0);
}

TEST_F(TopPanel, TheTimerRunsOnceStandsInAPauseAndClosesTheShop) {
    enterLevelWith({Goal::Time});
    panel->ActivateTopPanel();
    // A second activation must not start a second clock: 3.5 seconds would then take more than 3
    // off the ten.
    panel->ActivateTopPanel();
    game.wait(3.5);
    panel->PauseAllActivity();
    game.wait(20);
    EXPECT_EQ(panel->getRemainningSeconds(), 7);
    EXPECT_EQ(game.timesPlayed("timmer.mp3"), 1);

    panel->ResumeAllActivity();
    game.wait(6.3);
    EXPECT_THAT(kitchen->calls, IsEmpty());
    game.wait(5);
    EXPECT_THAT(kitchen->calls, ElementsAre("TimerOverCallback"));
    EXPECT_EQ(panel->getRemainningSeconds(), 0);
}

TEST_F(TopPanel, ChosenBoostersFlyInWhileTheLevelWaitsAndAreThenUsedByTaps) {
    for (BoosterId booster : {BoosterId::PatienceBomb, BoosterId::NoBurning})
        setBoosterSelectedFromStartUp(booster, true);
    // Adds the difference, so that exactly two are left whatever the player started with.
    addBooster(BoosterId::PatienceBomb, 2 - getBooster(BoosterId::PatienceBomb));
    enter();
    EXPECT_TRUE(isNoBurning && isBoosterNoBurning && !isMoreCustomer && !isNoCookingTime);
    EXPECT_TRUE(kitchen->isPaused());
    game.wait(2);
    EXPECT_FALSE(kitchen->isPaused());

    // NoBurning is in force from the start and gets no button, hence the default position below.
    const Vec2 button = panel->getBoosterPosition(BoosterId::PatienceBomb);
    EXPECT_EQ(button, Vec2(243, 607));
    EXPECT_EQ(panel->getBoosterPosition(BoosterId::NoBurning), Vec2());
    const auto usesAfterTap = [&](double wait) {
        game.wait(wait);
        game.tap(button);
        return kitchen->calls.size();
    };
    isHintAvailable = true;
    EXPECT_EQ(usesAfterTap(0), 0) << "during a walk-through";
    isHintAvailable = false;
    EXPECT_EQ(usesAfterTap(0), 1);
    EXPECT_EQ(usesAfterTap(0.4), 1) << "too soon";
    // 0.8 seconds after the last use that counted; the tap in between did not restart the wait.
    EXPECT_EQ(usesAfterTap(0.4), 2);
    EXPECT_EQ(usesAfterTap(1), 2) << "none left";
}

TEST_F(TopPanel, TheGiftPlaysInAPausedLevelAndThenResumesIt) {
    enter();
    panel->PauseAllActivity();
    panel->BoosterGiftAction();
    game.wait(1.9);
    EXPECT_THAT(kitchen->calls, ElementsAre("resumeAfterBooster"));
    EXPECT_TRUE(game.shows("New_PA_BP_NoBurning.png"));
    EXPECT_FALSE(game.shows("Complete_PopupBg.png"));
}

} // namespace
} // namespace quillan

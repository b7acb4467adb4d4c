/*
 * Checks what a level's result pays, stores and shows, and where its buttons lead. A test picks a
 * level with `play`, ends it with made-up results through `end` or `watchToTheEnd`, and then
 * compares the wallet, the records and the screen; a goal passed as the reason makes the end a
 * failure. Progress, balances and the selected level are shared state that lasts from one end to
 * the next within a test, so the order of the plays matters. Departures are recorded as text
 * instead of opening scenes.
 */
#include "hud/level_complete_screen.h"

#include "app/default_configuration.h"
#include "catalogue/reached_level.h"
#include "core/data_save.h"
#include "core/demo_class.h"
#include "core/navigation.h"
#include "engine/assets.h"
#include "engine/files.h"
#include "engine/format.h"
#include "engine/label.h"
#include "engine/store.h"
#include "hud/hud_fixture.h"
#include "hud/level_settlement.h"
#include "records/challenges.h"
#include "records/failed_levels.h"
#include "records/language.h"
#include "records/outfit_benefits.h"
#include "records/progress.h"
#include "support/published_pages.h"
#include "support/screen.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;

/// Coins, diamonds and chef caps.
using Gains = std::array<int, 3>;

class ResultScreen : public HudTest {
protected:
    ResultScreen() {
        InitDefaultConfiguration();
        watch(navigation.worldMap, "world map");
        watch(navigation.restaurant, "restaurant");
        play(2, 12);
    }

    void play(int truck, int level) {
        reachLevel(truck, level);
        WhichLevel = level;
    }
    // Starts a fresh kitchen each time. The wallet is read just before the result is shown, since
    // the result may pay at once; `gains` therefore covers the latest end alone, and
    // `destinations` starts empty.
    void end(const LevelResults& results, std::optional<Goal> failReason = std::nullopt) {
        enter();
        destinations.clear();
        walletBefore_ = {getCoin(), getDiamond(), getChefCap()};
        panel->PauseAllActivity();
        screen = showLevelResult(kitchen, results, failReason);
    }
    // Four seconds let the show finish and the buttons answer. A test that needs a moment within
    // the show calls `end` and does its own waiting.
    void watchToTheEnd(const LevelResults& results, std::optional<Goal> failReason = std::nullopt) {
        end(results, failReason);
        game.wait(4);
    }
    // Taps twice on purpose: a button that answered both taps would write its destination twice
    // and fail the comparison.
    void leaveBy(std::string_view button) {
        game.tap(button);
        game.tap(button);
        game.wait(1.5);
    }
    Gains gains() const {
        return {getCoin() - walletBefore_[0], getDiamond() - walletBefore_[1], getChefCap() - walletBefore_[2]};
    }
    // Both this and `stars` follow the level selected now, so after a departure by "Next" they may
    // speak of another level than the one just played.
    int best() const { return store().getInt(earnedCoinsKey(RunningTruck, WhichLevel)); }
    int stars() const { return getNumberOfStar(RunningCountry, RunningTruck, WhichLevel); }

    ScriptedShell shell;
    LevelCompleteScreen* screen = nullptr;
    std::string destinations;

private:
    // Opens no scene, so the result stays up after a departure. The route keeps the pointer
    // `name`, not a copy of the text, so pass a literal.
    void watch(SceneRoute& route, const char* name) {
        route.leadTo([this, name] {
            destinations += name;
            return nullptr;
        });
    }

    Gains walletBefore_{};
};

// Coins are paid only above the level's best: 120 first, then 150 - 120 = 30, nothing for 90 or
// 140, and 1 for 151. The second star brings a diamond and the third a chef cap, each the first
// time it is won. Each row builds on the records left by the rows before it.
TEST_F(ResultScreen, EachCoinAndStarOfALevelIsPaidOnce) {
    const struct {
        LevelResults results;
        Gains paid;
        int best, stars;
    } plays[] = {
        {{.stars = 1, .coins = 120}, {120, 0, 0}, 120, 1}, {{.stars = 2, .coins = 150}, {30, 1, 0}, 150, 2},
        {{.stars = 1, .coins = 90}, {0, 0, 0}, 150, 2},    {{.stars = 3, .coins = 140}, {0, 0, 1}, 150, 3},
        {{.stars = 3, .coins = 151}, {1, 0, 0}, 151, 3},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.results.coins);
        // Read before the play, which stores stars of its own.
        const bool isReplay = stars() > 0;
        watchToTheEnd(play.results);
        EXPECT_EQ(gains(), play.paid);
        EXPECT_EQ(best(), play.best);
        EXPECT_EQ(stars(), play.stars);
        EXPECT_EQ(game.shows("Previous"), isReplay);
    }
    // Five wins of level 12 open level 13 and no more, while the daily challenge counts every one
    // of them, replays included.
    EXPECT_EQ(getReachLevel(2, 2), 13);
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind::CompleteLevels), 5);
    EXPECT_TRUE(game.shows("LEVEL 62"));
    EXPECT_THAT(game.missingArt(), Each(Not(EndsWith(".png"))));
}

// Pins the moment of the upload: nothing 1.6 seconds after the end, both stars by 1.8.
TEST_F(ResultScreen, TheCloudHearsOfTheStarsWhenTheLastOneLands) {
    demoClass::signIn();
    game.wait(0.1);
    setTruckDataLoaded(2, 2, true);
    const auto cloudStars = [this] {
        return shell.cloud.documents["TruckDoc_2_2"][format("Country_2_Truck_2_Level_%d", WhichLevel)];
    };
    end({.stars = 2, .coins = 100});
    game.wait(1.6);
    EXPECT_EQ(cloudStars(), 0);
    game.wait(0.2);
    EXPECT_EQ(cloudStars(), 2);
}

TEST_F(ResultScreen, APausedLevelTakesNoTapUnderItsResult) {
    end({.stars = 1});
    game.wait(4);
    kitchen->taps = 0;
    game.tap({100, 100});
    EXPECT_EQ(kitchen->taps, 0);
}

TEST_F(ResultScreen, AShowThatIsCutShortStillPaysAndStoresTheWin) {
    end({.stars = 3, .coins = 200});
    // Another scene replaces the kitchen before any game time has passed, so the payment must not
    // depend on the show. A first win with three stars brings the diamond and the chef cap
    // together.
    game.show<Layer>();
    game.wait(0.1);
    EXPECT_EQ(gains(), (Gains{200, 1, 1}));
    EXPECT_EQ(stars(), 3);
}

// The second play credits only 150 - 120 = 30 coins, and it is those 30 that are doubled, to 60;
// the diamond is not. Holding the answers lets two videos wait at once, and the second reward must
// add nothing.
TEST_F(ResultScreen, DoubleCoinsPaysWhatWasCreditedOnceMore) {
    watchToTheEnd({.stars = 1, .coins = 120});
    watchToTheEnd({.stars = 2, .coins = 150});
    shell.holdsAnswers = true;
    press("Double Coins");
    press("Double Coins");
    ASSERT_EQ(shell.waiting().size(), 2u);
    for (int video = 0; video < 2; ++video) {
        shell.answer();
        game.wait(2);
    }
    EXPECT_EQ(gains(), (Gains{60, 1, 0}));
    EXPECT_EQ(store().getInt("WatchAdUPCoin"), 30);
    EXPECT_TRUE(game.shows("60"));
    EXPECT_FALSE(game.shows("Double Coins"));
}

TEST_F(ResultScreen, AStaleVideoRewardDoublesNothing) {
    watchToTheEnd({.coins = 40}, Goal::Coins);
    store().setBool("DoubleCoins", true);
    game.wait(2);
    EXPECT_EQ(gains(), Gains{});

    // Takes the old result away first, so that the flag set next can only be met by the new one,
    // which must pay 100 and not 200.
    game.show<Layer>();
    store().setBool("DoubleCoins", true);
    watchToTheEnd({.stars = 1, .coins = 100});
    EXPECT_EQ(gains()[0], 100);
}

TEST_F(ResultScreen, AFailureCostsEnergyAndMarksTheBrokenRule) {
    selectLevelWith({Goal::NoDustbin});
    const int level = WhichLevel;
    const int reach = getReachLevel(2, 2);
    // With the other goals at zero, the single wrong mark expected below belongs to the dustbin
    // rule.
    LevelGoalCoin = LevelGoalLike = LevelGoalDish = LevelGoalComboCoin = 0;
    // Leaves one unit of energy: the first failure takes it, and the second must stop at 0 while
    // the count of failures still rises.
    DECTools(getTools() - 1);
    for (const int failures : {1, 2}) {
        watchToTheEnd({.stars = 2, .coins = 80, .secondsLeft = 5}, Goal::NoDustbin);
        EXPECT_EQ(getTools(), 0);
        EXPECT_EQ(getFailedLevelCounter(level), failures);
    }
    EXPECT_EQ(gains(), Gains{});
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(getReachLevel(2, 2), reach);
    EXPECT_EQ(game.shown("NewDWrongMark.png").size(), 1u);
    EXPECT_THAT(game.texts(), IsSupersetOf({getGoalMessage(Goal::NoDustbin, GoalMessage::Failure),
                                            getGoalMessage(Goal::NoDustbin, GoalMessage::Advice)}));
    for (const auto& [kind, middle] : {std::pair{GoalMessage::Failure, 373}, {GoalMessage::Advice, 350}}) {
        const Rect line = game.shown(getGoalMessage(Goal::NoDustbin, kind)).at(0).box;
        EXPECT_EQ(line.left(), 391);
        EXPECT_EQ(line.centre().y, middle);
    }
    EXPECT_FALSE(game.shows("Next"));
    EXPECT_THAT(game.missingArt(), Each(Not(EndsWith(".png"))));

    // A replay goes by way of the world map, with the level still selected and the retry flag set.
    leaveBy("Replay");
    EXPECT_EQ(destinations, "world map");
    EXPECT_EQ(WhichLevel, level);
    EXPECT_TRUE(store().getBool(kRetryLevelKey) && isLevelOpen);
}

TEST_F(ResultScreen, NoReasonForFailingRunsUnderTheBonusStarCaption) {
    constexpr Goal kReasons[] = {Goal::Customers,   Goal::Coins,    Goal::NoDustbin, Goal::NoLostCustomer,
                                 Goal::NoBurntFood, Goal::Likes,    Goal::Dishes,    Goal::Time,
                                 Goal::Combo,       Goal::Inspector};
    constexpr float kLinesLeft = 391;
    towerPositions = files().readTextTable("MultiLanguage.plist");
    for (int language = kEnglish; language < kLanguageCount; ++language) {
        LanguageID = language;
        for (const Goal reason : kReasons) {
            end({}, reason);
            game.wait(1);
            const Rect caption = game.shown("BonusStarBackTextPopup.png").at(0).box;
            int lines = 0;
            for (const ShownItem& line : shownItems()) {
                // The reason and the advice are recognised by their exact left edge, the 391 that
                // the failure test also expects. Were the layout moved, the count of two below
                // would fail instead of the loop passing with nothing checked.
                if (!line.isText || line.box.left() != kLinesLeft)
                    continue;
                ++lines;
                const auto& label = dynamic_cast<const Label&>(*line.node);
                // Measures the text itself, as its box need not end where the letters do. The
                // measured width is scaled by the fitted size: a width of 12 at size 20 would end
                // at 391 + 240 = 631.
                const float textEnd = kLinesLeft + assets().measure("", label.text()).width * label.fittedSize();
                EXPECT_TRUE(line.box.top() <= caption.bottom() || textEnd <= caption.left())
                    << label.text() << " ends at " << textEnd;
            }
            EXPECT_EQ(lines, 2) << "the reason and the advice, in language " << language;
        }
    }
}

// The first end loses all ten customers; the second loses none but is a failure after nine. Only
// the win with ten counts, and for both challenges at once. Nothing waits before the counts are
// read, so they must rise as the result opens.
TEST_F(ResultScreen, OnlyALevelThatLostNobodyCountsAsFlawless) {
    end({.customers = 10, .customersLost = 10}, Goal::Coins);
    end({.customers = 9}, Goal::NoDustbin);
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind::TenFlawlessLevels), 0);
    end({.stars = 1, .customers = 10});
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind::TenFlawlessLevels), 1);
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind::TwentyFlawlessLevels), 1);
}

// A tap on "Next" 2 seconds into the show must do nothing, even 1.5 seconds later. After that the
// same button selects level 3, once despite two taps, and leads to the restaurant. Winning level 3
// leads to the world map.
TEST_F(ResultScreen, ANewPlayerGoesStraightOnUntilTheThirdLevelIsWon) {
    store().setBool("isFirstTimeRedirectPlay", false);
    play(1, 2);
    end({.stars = 1});
    game.wait(2);
    game.tap("Next");
    game.wait(1.5);
    EXPECT_EQ(WhichLevel, 2) << "the show is not over";
    leaveBy("Next");
    EXPECT_EQ(destinations, "restaurant");
    EXPECT_EQ(WhichLevel, 3);

    watchToTheEnd({.stars = 1});
    leaveBy("Next");
    EXPECT_EQ(destinations, "world map");
}

// The flag is cleared before each round, so it shows what that departure did; the sixth proves
// that the count starts again after the fifth.
TEST_F(ResultScreen, EveryFifthDepartureGoesThroughAnAd) {
    for (int departure = 1; departure <= 6; ++departure) {
        CheckDoubleTransition = false;
        watchToTheEnd({}, Goal::Coins);
        leaveBy("Replay");
        EXPECT_EQ(destinations, "world map");
        EXPECT_EQ(CheckDoubleTransition, departure == 5);
    }
}

TEST_F(ResultScreen, TheLastLevelDoesNotReopenTheLevelMap) {
    play(2, kLevelCount);
    watchToTheEnd({.stars = 1});
    EXPECT_FALSE(isLevelOpen);
}

TEST_F(ResultScreen, EveryFifthLevelBringsOneGift) {
    int gifts = 0;
    navigation.freeBowlGift.leadTo([&gifts](Node*, const Placement&) {
        ++gifts;
        return nullptr;
    });
    for (const int level : {9, 10, 10}) {
        play(2, level);
        watchToTheEnd({.stars = 1});
        // `gifts` adds up over the rounds: 9 / 10 = 0, then 10 / 10 = 1, and the replay of level
        // 10 must leave it at 1.
        EXPECT_EQ(gifts, level / 10);
    }
}

// The first win of level 2 still gets the explanation; after it, a replay finds the shortcuts
// open. The 203 shown for truck 5 and the 62 shown for level 12 of truck 2 both fit 50 levels for
// each earlier truck.
TEST_F(ResultScreen, ShortcutsExplainThemselvesUntilTheyOpen) {
    navigation.kitchenUpgrades.leadTo<Layer>();
    navigation.decoration.leadTo<Layer>();
    play(5, 2);
    watchToTheEnd({.stars = 1});
    press("NewSPKitchenBTN.png");
    EXPECT_THAT(game.texts(), Contains("Upgrade Available At Level 203"));
    EXPECT_FALSE(screen->childByTag(kUpgradeScreenTag));

    for (const char* shortcut : {"NewSPKitchenBTN.png", "NewSPInteriorBTN.png"}) {
        watchToTheEnd({.stars = 1});
        press(shortcut);
        ASSERT_TRUE(screen->childByTag(kUpgradeScreenTag));
        leaveBy("Next");
        EXPECT_EQ(destinations, "") << "the upgrade screen covers the buttons";
    }
}

// Three icons are pressed but two pages open: the last press comes after the interior shortcut has
// put its screen over the result.
TEST_F(ResultScreen, TheOtherGamesScrollAndOpenUnlessAnUpgradeScreenIsUp) {
    const PublishedPages pages;
    navigation.decoration.leadTo<Layer>();
    watchToTheEnd({.stars = 1});
    press("MoreGamesIconButton6.png");
    game.drag({1010, 210}, {1010, 500});
    game.wait(1);
    press("MoreGamesIconButton5.png");
    press("NewSPInteriorBTN.png");
    press("MoreGamesIconButton4.png");
    EXPECT_THAT(game.openedUrls(), testing::ElementsAre("game 2", "game 5"));
}

// The bought clothes give 10 and the borrowed earrings 15, together 25. Even a failed level ends
// the loan, and the benefit must be worked out again, or it would stay at 25.
TEST_F(ResultScreen, AnOutfitOnLoanIsTakenBack) {
    setDressUpPurchase(kClothesPart, 1, 1);
    setSelectedDressUp(kClothesPart, 1);
    setDressUpOneTime(kEarringsPart, 2, 1);
    setSelectedDressUp(kEarringsPart, 2);
    calculateDressBenefitsT1();
    EXPECT_EQ(getDressUpBenefit(DressUpBenefitCode::Coins), 25);
    end({}, Goal::Coins);
    EXPECT_EQ(getSelectedDressUp(kEarringsPart), kNoOutfit);
    EXPECT_EQ(getSelectedDressUp(kClothesPart), 1);
    EXPECT_EQ(getDressUpBenefit(DressUpBenefitCode::Coins), 10);
}

} // namespace
} // namespace quillan

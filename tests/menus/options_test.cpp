/*
 * Opens the settings and the smaller popups around them one at a time, and checks what each answer
 * changes: stored values, calls to the shell, opened pages, and which popups remain. Several
 * answers are tapped twice, because a popup on its way out must neither act again nor let the tap
 * through to what lies under it. The shell and the pages are scripted, so downloads, sign-in and
 * links can be steered and counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/default_configuration.h"
#include "app/wiring.h"
#include "catalogue/reached_level.h"
#include "core/navigation.h"
#include "core/shell_state.h"
#include "engine/progress_timer.h"
#include "engine/store.h"
#include "menus/difficulty_popup.h"
#include "menus/language_selection.h"
#include "menus/main_screen.h"
#include "menus/new_upgrade_availbel.h"
#include "menus/rate_us.h"
#include "menus/reset_screen.h"
#include "menus/setting_screen.h"
#include "records/difficulty.h"
#include "records/language.h"
#include "support/game.h"
#include "support/ink.h"
#include "support/published_pages.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Options : public testing::Test {
protected:
    Options() {
        InitDefaultConfiguration();
        wireNavigation();
    }
    ~Options() override { EXPECT_THAT(game.missingArt(), IsEmpty()); }

    // Shows a fresh layer each time, so the popup opened before is gone along with its scene.
    template <class T>
    void open() {
        game.show<Layer>()->add<T>({});
        game.wait(0.7);
    }
    /// Taps, and lets whatever that opens or closes come to rest.
    void press(std::string_view pictureOrText) {
        game.tap(pictureOrText);
        game.wait(1.2);
    }
    Vec2 placeOf(std::string_view picture) const { return game.shown(picture).at(0).box.centre(); }
    float downloaded() const { return game.find<ProgressTimer>()->percentage(); }

    Game game;
    ScriptedShell shell;
    PublishedPages pages;
};

TEST_F(Options, EachLinkOfTheSettingsOpensItsOwnPage) {
    open<SettingScreen>();
    // Seven taps but six pages: the word between the last two links opens nothing.
    for (const char* link :
         {"More App Ad", "Facebook", "Twitter", "Youtube", "Privacy Policy", "and", "Terms of service"})
        press(link);
    EXPECT_THAT(game.openedUrls(), ElementsAre("Developer", "Facebook", "Twitter", "YouTube", "Privacy", "Terms"));
    press("NewUIPopupClose6.png");
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(Options, TheDifficultyHeadingKeepsOffTheTitleRibbon) {
    open<SettingScreen>();
    EXPECT_THAT(inkOverTitle(game, "NewUIPopupBG6.png", {"Game Difficulty"}), IsEmpty());
}

TEST_F(Options, TheSettingsStandWhereTheirDesignPutsThem) {
    open<SettingScreen>();
    const std::vector<ShownItem> lines = game.shown("NewSSSliderLine.png");
    ASSERT_EQ(lines.size(), 2u);
    const Rect policy = game.shown("SSPrivacyLine.png").at(0).box;
    const std::tuple<const char*, Vec2, Vec2> spots[] = {
        {"difficulty", placeOf("NewSSModePanel.png"), {798, 475}},
        {"music", lines[0].box.centre(), {800, 391}},
        {"sound", lines[1].box.centre(), {798, 313}},
        {"sign-in", placeOf("NewSetting_SignInButton.png"), {802, 240}},
        {"policy", policy.centre(), {485, 148}},
        {"and", placeOf("and"), policy.origin + Vec2{145, 15}},
    };
    for (const auto& [what, place, expected] : spots) {
        EXPECT_NEAR(place.x, expected.x, 0.5) << what;
        EXPECT_NEAR(place.y, expected.y, 0.5) << what;
    }
}

TEST_F(Options, EachQuestionPutsItsAnswersWhereItsDesignDoes) {
    const auto expectOnPanel = [this](const char* picture, Vec2 at) {
        const Vec2 place = placeOf(picture) - game.shown("NewUIPopupBG4.png").at(0).box.origin;
        EXPECT_NEAR(place.x, at.x, 0.5) << picture;
        EXPECT_NEAR(place.y, at.y, 0.5) << picture;
    };
    open<ResetScreen>();
    expectOnPanel("NewExitBtnYes.png", {137, 63});
    expectOnPanel("NewExitBtnConti.png", {371, 61});
    open<DifficultyPopup>();
    EXPECT_EQ(placeOf("NewExitBtnYes.png"), (Vec2{462, 240}));
    EXPECT_EQ(placeOf("NewExitBtnConti.png"), (Vec2{690, 237}));
    open<RateUS>();
    EXPECT_EQ(placeOf("NewRUCharacter_new.png"), (Vec2{330, 368}));
}

TEST_F(Options, TheLeaderboardSignsInFirst) {
    open<SettingScreen>();
    press("Leaderboard");
    // The first tap signs in and sends no score; it takes a second one afterwards to show the
    // board.
    EXPECT_EQ(shell.count("submitScore"), 0);
    EXPECT_TRUE(game.waitUntilShown("SignedIn With Account : " + SignedInAccountName));
    press("Leaderboard");
    EXPECT_EQ(shell.count("submitScore"), 1);
    EXPECT_EQ(shell.count("showLeaderboard"), 1);
    press("Sign Out");
    EXPECT_TRUE(game.shows("Sign In"));
    EXPECT_TRUE(game.shows("Sync game progress across all your devices play anytime you want"));
}

TEST_F(Options, ASliderCutsEachMoveToWholePointsAndStopsShortOfItsEnds) {
    open<SettingScreen>();
    const Vec2 full = placeOf("NewSSMusicIcon.png");
    // 200 points in 200 frames at 60 a second, one point each, run far past the left end. The knob
    // stops one point short of it on a scale of 135.
    game.drag(full, full - Vec2{200, 0}, 200.0 / 60);
    EXPECT_FLOAT_EQ(music, 1.f / 135);
    // Each drag moves half a point a frame or a whole one; a half is cut towards the left end.
    const struct {
        float distance;
        double seconds;
        float volume;
    } drags[] = {{30, 1, 1.f / 135}, {30, 0.5, 31.f / 135}, {-10, 0.5, 1.f / 135}};
    // Starting at 1, 60 half points to the right are all cut away and leave 1; 30 whole points
    // give 31. Going back, 30 frames of a third of a point are each cut to a whole one, which
    // leads from 31 to 1.
    for (const auto& [distance, seconds, volume] : drags) {
        const Vec2 knob = placeOf("NewSSMusicIcon.png");
        game.drag(knob, knob + Vec2{distance, 0}, seconds);
        EXPECT_FLOAT_EQ(music, volume) << distance << " in " << seconds << " s";
    }
    EXPECT_EQ(effects, 1);
}

TEST_F(Options, OnlySelectSwitchesTheDifficulty) {
    // The proposal names the other mode, so it tells which one is in force before the answer.
    const struct {
        const char* proposal;
        const char* answer;
        int mode;
    } steps[] = {{"EASY MODE", "Cancel", kHardMode},
                 {"EASY MODE", "Select", kEasyMode},
                 {"HARD MODE", "NewUIPopupClose1.png", kEasyMode},
                 {"HARD MODE", "Select", kHardMode}};
    open<SettingScreen>();
    for (const auto& [proposal, answer, mode] : steps) {
        press("NewSSModePanel.png");
        EXPECT_TRUE(game.shows(proposal));
        game.tap(answer);
        // Tapped again while the popup is closing; the choice must not be turned back, nor a link
        // below be opened.
        press(answer);
        EXPECT_EQ(DifficultyMode, mode);
        EXPECT_EQ(store().getInt("DifficultyMode"), mode);
        // The switch stands left of the panel's middle in easy mode and not in hard mode.
        EXPECT_EQ(placeOf("NewSSDifficultyBTN.png").x < placeOf("NewSSModePanel.png").x, mode == kEasyMode);
        EXPECT_THAT(game.popups(), ElementsAre("SettingScreen"));
    }
    EXPECT_THAT(game.openedUrls(), IsEmpty()) << "the settings' links lie beneath the answers";
}

TEST_F(Options, DownloadAllSurvivesNoNetworkACancelAndReopening) {
    shell.hiddenPacks = {2, 3};
    // Keeps a download open until the test calls answer or fail.
    shell.holdsAnswers = true;
    shell.online = false;
    open<SettingScreen>();
    press("Download All");
    EXPECT_EQ(shell.count("PrintMSG"), 1);
    EXPECT_THAT(shell.waiting(), IsEmpty());

    shell.online = true;
    press("Download All");
    game.wait(30);
    // Without news from the shell the bar stands at 20 after half a minute; once a figure comes
    // in, it follows that.
    EXPECT_EQ(downloaded(), 20);
    DW_Percentage = 45;
    game.wait(1);
    EXPECT_EQ(downloaded(), 45);
    shell.fail();
    ASSERT_TRUE(game.waitUntilShown("Download All"));
    EXPECT_EQ(downloaded(), 0);

    press("Download All");
    // A new settings screen has to pick up the download begun on the old one.
    open<SettingScreen>();
    EXPECT_TRUE(game.shows("Downloading ..."));
    shell.answer();
    ASSERT_TRUE(game.waitUntilShown("Download All"));
    EXPECT_EQ(game.shown("STP_DowndBTN.png").at(0).node->opacity(), 150);
    press("Download All");
    // The one that failed and the one that finished; the dimmed button starts no third.
    EXPECT_EQ(shell.count("downloadAllFilesFromURL"), 2);
}

TEST_F(Options, ADownloadRestartedRightAfterACancelKeepsItsProgress) {
    shell.hiddenPacks = {2};
    shell.holdsAnswers = true;
    open<SettingScreen>();
    press("STP_DowndBTN.png");
    shell.fail();
    game.wait(1.1);
    press("STP_DowndBTN.png");
    // Long enough for anything left over from the cancelled download to reset the new one's label,
    // which it must not.
    game.wait(4);
    EXPECT_TRUE(game.shows("Downloading ..."));
}

TEST_F(Options, OnlyARatingEndsTheAsking) {
    open<SettingScreen>();
    for (const char* answer : {"NewUIPopupClose4.png", "Complain", "If You Like Us, Rate Us!"}) {
        // Asked at the start of each pass, so it covers the answer before: closing and complaining
        // leave the question open.
        EXPECT_FALSE(isRateUsTapped());
        press("Rate Us");
        press(answer);
        EXPECT_THAT(game.popups(), ElementsAre("SettingScreen"));
    }
    EXPECT_TRUE(isRateUsTapped());
    EXPECT_EQ(shell.count("OpenEmailComposer"), 1);
    EXPECT_EQ(shell.count("signin"), 0) << "the sign-in button lies beneath an answer";
    EXPECT_THAT(game.openedUrls(), ElementsAre("Store"));
}

TEST_F(Options, TheFirstLanguageTappedRestartsTheMenus) {
    open<LanguageSelection>();
    // Starts and ends over the list, so it scrolls and must not count as a tap on a language.
    game.drag({450, 190}, {450, 500}, 1);
    game.wait(2);
    EXPECT_EQ(LanguageID, kEnglish) << "a drag chooses nothing";
    game.tap("LSName_11.png");
    game.tap("LSName_12.png");
    ASSERT_TRUE(game.waitForScreen("MainScreenNew", 0.6));
    EXPECT_EQ(LanguageID, 11);
    EXPECT_EQ(store().getInt("LanguageID"), 11);

    LanguageID = 99;
    open<LanguageSelection>();
    EXPECT_TRUE(game.shows("NewDRightMark.png"));
    press("NewUIPopupClose4.png");
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(Options, OnlySureResetsTheRestaurant) {
    int worldMaps = 0;
    navigation.worldMap.leadTo([&worldMaps] {
        ++worldMaps;
        return sceneOf<Layer>();
    });
    reachLevel(2, 9);
    for (const char* answer : {"Nope!", "NewUIPopupClose1.png", "Sure!"}) {
        // Holds before each answer, so the third pass shows that neither of the first two reset
        // anything.
        EXPECT_EQ(getReachLevel(2, 2), 9);
        open<ResetScreen>();
        game.tap(answer);
        press(answer);
        EXPECT_THAT(game.popups(), IsEmpty());
    }
    EXPECT_EQ(getReachLevel(2, 2), 1);
    EXPECT_EQ(worldMaps, 1);
}

TEST_F(Options, AForcedUpdateCannotBeDismissed) {
    open<NewUpgradeAvailbel>();
    // Leads to the store but leaves the popup up, so it can still be refused.
    press("Update");
    press("Nope!");
    EXPECT_THAT(game.popups(), IsEmpty());

    // Has to be set before the popup is built, which then leaves out the refusal.
    isCloseBtnHide = true;
    open<NewUpgradeAvailbel>();
    EXPECT_FALSE(game.shows("Nope!"));
    press("Update");
    EXPECT_THAT(game.popups(), ElementsAre("NewUpgradeAvailbel"));
    EXPECT_THAT(game.openedUrls(), ElementsAre("Store", "Store"));
}

TEST_F(Options, SupportOpensFromTheMainMenuAndHoldsItStill) {
    game.show<MainScreenNew>();
    game.wait(3);
    for (const char* answer : {"SupportPopupClose.png", "Join"}) {
        press("SupportButton.png");
        EXPECT_TRUE(game.shows("CommunityChat"));
        // The sign-in button lies under the popup; the count of 0 at the end shows that the tap
        // did not reach it.
        press("New_SigninMS.png");
        game.tap(answer);
        press(answer);
        EXPECT_THAT(game.popups(), IsEmpty());
    }
    EXPECT_EQ(shell.count("signin"), 0);
    // Closing opens nothing, and Join, though tapped twice, opens its page once.
    EXPECT_THAT(game.openedUrls(), ElementsAre("CommunityChat"));
}

} // namespace
} // namespace quillan

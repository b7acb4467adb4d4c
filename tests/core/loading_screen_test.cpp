/*
 * Shows the loading screen in its two modes: normally it displays the tip after the one last
 * stored and blocks touches below it, while in navigation mode it shows an ad and moves on to the
 * world map.
 */
#include "core/loading_screen.h"

#include <gtest/gtest.h>

#include "core/navigation.h"
#include "engine/button.h"
#include "engine/store.h"
#include "support/game.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

TEST(LoadingScreen, ShowsTheNextTipAndStartsOverAfterTheLast) {
    // The first number is the stored index of the last tip. Index 12 leads to 13, the last one,
    // and both 13 and the invalid -5 lead back to tip 0.
    const std::pair<int, const char*> cases[] = {
        {0, "Start Cooking In Advance To Serve Faster."},
        {12, "Less They Wait, More The Chance For Bonus Star!"},
        {13, "Upgrade Cooking Appliances To Reduce Cooking Time."},
        {-5, "Upgrade Cooking Appliances To Reduce Cooking Time."},
    };
    Game game;
    for (const auto& [last, tip] : cases) {
        store().setInt("HintTextCount", last);
        game.show<LoadingScreen>();
        EXPECT_TRUE(game.shows(tip)) << last;
    }
    EXPECT_EQ(store().getInt("HintTextCount"), 0);
    EXPECT_EQ(game.timesPlayed("level fail.mp3"), 1);
}

TEST(LoadingScreen, KeepsTapsFromTheScreenBelow) {
    Game game;
    Layer* screen = game.show<Layer>();
    // This button fails the test if the tap gets through the overlay added after it.
    screen->add<Button>({.at = kScreenCentre}, "NewExitBtnYes.png", [] { ADD_FAILURE(); });
    addLoadingScreen(screen);
    game.tap(kScreenCentre);
}

TEST(LoadingScreen, InNavigationModeShowsAnAdAndGoesToTheWorldMap) {
    Game game;
    ScriptedShell shell;
    navigation.worldMap.leadTo([] { return sceneOf<ColorLayer>(kWhite); });
    isNavigateToLevelScreen = true;
    addLoadingScreen(game.show<Layer>());
    EXPECT_FALSE(game.shows("LOADING"));
    // The request is used up, so a later loading screen behaves normally again.
    EXPECT_FALSE(isNavigateToLevelScreen);
    EXPECT_TRUE(CheckDoubleTransition);
    EXPECT_EQ(shell.count("showInterstitialAd"), 1);
    EXPECT_TRUE(game.waitUntil([&] { return game.find<ColorLayer>() != nullptr; }, 0.3));
}

} // namespace
} // namespace quillan

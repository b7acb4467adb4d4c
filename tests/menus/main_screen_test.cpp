/*
 * Leads the main menu to the point where it is left, and records where it would have gone. Both
 * ways out are replaced by ones that note their name and give no scene to follow, so a test can
 * tell the destination and measure the time until Play takes effect. Reached level, sign-in and
 * language are varied around that.
 */
#include "menus/main_screen.h"

#include <gtest/gtest.h>

#include "app/default_configuration.h"
#include "core/data_save.h"
#include "core/navigation.h"
#include "play/tutorial_state.h"
#include "records/language.h"
#include "records/progress.h"
#include "records/running.h"
#include "support/game.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

class MainMenu : public testing::Test {
protected:
    MainMenu() {
        InitDefaultConfiguration();
        leadNowhere(navigation.worldMap, "world map");
        leadNowhere(navigation.restaurant, "restaurant");
    }

    /// Taps Play twice, and gives the seconds until the menu is left.
    double play() {
        const double start = game.seconds();
        destinations.clear();
        game.tap("MSPlayBTN.png");
        // The second tap must not leave twice; the name would then appear twice in destinations.
        game.tap("MSPlayBTN.png");
        EXPECT_TRUE(game.waitUntil([this] { return !destinations.empty(); }));
        const double seconds = game.seconds() - start;
        // Leaves time for a second departure to show, after the measurement is taken.
        game.wait(1);
        return seconds;
    }

    Game game;
    ScriptedShell shell;
    std::string destinations;

private:
    void leadNowhere(SceneRoute& route, const char* name) {
        route.leadTo([this, name] {
            destinations += name;
            return nullptr;
        });
    }
};

TEST_F(MainMenu, PlayTakesOnlyANewPlayerStraightIntoTheFirstRestaurant) {
    const std::pair<int, const char*> cases[] = {{1, "restaurant"}, {2, "restaurant"}, {3, "world map"}};
    for (const auto& [reach, destination] : cases) {
        setReachLevel(1, 1, reach);
        game.show<MainScreenNew>();
        EXPECT_NEAR(play(), 2.2, 0.1);
        EXPECT_EQ(destinations, destination);
        EXPECT_EQ(WhichLevel, reach);
    }
    EXPECT_EQ(game.missingArt(), std::vector<std::string>{});
}

TEST_F(MainMenu, SigningInLoadsTheCloudAndMakesPlayWaitForIt) {
    game.show<MainScreenNew>();
    game.tap("New_SigninMS.png");
    ASSERT_TRUE(game.waitUntilShown("Sign Out"));
    EXPECT_FALSE(game.shows("Save Your Data!"));
    EXPECT_TRUE(game.waitUntil([] { return isTruckDataLoaded(1, 1); }));
    // Set after the cloud data has loaded, which might otherwise replace it.
    setReachLevel(1, 1, 9);
    // Seven seconds longer than the 2.2 of a player who has not signed in.
    EXPECT_NEAR(play(), 9.2, 0.1);
    EXPECT_EQ(destinations, "world map");
    EXPECT_TRUE(isFirstPlayOver()) << "level 9 would have no patience bars and no pause button";
}

TEST_F(MainMenu, BackLeavesTheAppButNotInTheFirstSecondOrWhileLoading) {
    game.show<MainScreenNew>();
    const auto backReachesShell = [this] {
        // Forgets earlier calls, so that the answer is about this press alone.
        shell.calls.clear();
        game.back();
        return !shell.calls.empty();
    };
    EXPECT_FALSE(backReachesShell());
    game.wait(1.1);
    EXPECT_TRUE(backReachesShell());
    game.tap("MSPlayBTN.png");
    ASSERT_TRUE(game.waitUntilShown("LOADING"));
    EXPECT_FALSE(backReachesShell());
}

TEST_F(MainMenu, OtherLanguagesShowTheTitleAsOnePicture) {
    LanguageID = 5;
    game.show<MainScreenNew>();
    EXPECT_TRUE(game.shows("MainMultiTitle_5.png"));
    EXPECT_FALSE(game.shows("NewTitleQuillan1.png"));
    // Checks that the menu can also be left in this language; play has its own expectation.
    play();
}

} // namespace
} // namespace quillan

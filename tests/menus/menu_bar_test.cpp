/*
 * Runs the menu bar over the world map and the level map: its popups, side menu, purse, energy
 * clock, language and sign-in. Each test starts on a world map shown by the constructor; where a
 * test changes records that the map reads when it is built, it shows the map again before looking.
 */
#include "core/data_save.h"
#include "menus/world_map_fixture.h"
#include "records/challenges.h"
#include "records/language.h"
#include "rewards/shop_screen.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuBarOnMap : public OnWorldMap {
protected:
    MenuBarOnMap() { showMapAt(1); }
    ~MenuBarOnMap() override { EXPECT_THAT(game.missingArt(), IsEmpty()); }

    // In the order in which the buttons are shown, which is from top to bottom.
    std::vector<float> sideButtonHeights() const {
        std::vector<float> heights;
        for (const ShownItem& item : shownItems())
            if (item.name.starts_with("NewUI_TP_SP_BTN_"))
                heights.push_back(item.node->position().y);
        return heights;
    }
};

TEST_F(MenuBarOnMap, EachButtonPutsItsPopupInPlaceOfTheLast) {
    const struct {
        const char* button;
        const char* popup;
    } buttons[] = {{"Spinner", "SpinWheel"},
                   {"NewParachuteIMG.png", "FreeGift"},
                   {"Support", "SupportPopup"},
                   {"Game Difficulty", "DifficultyPopup"},
                   {"NewDCBTN.png", "DailyChallange"},
                   {"NewUI_TP_BoxItem_2.png", "HeartShop"},
                   {"NewUI_TP_BoxItem_1.png", "ShopScreen"}};
    for (const auto& [button, popup] : buttons) {
        press(button);
        // Exactly one popup: opening the next has closed the one before.
        EXPECT_THAT(game.popups(), ElementsAre(popup));
    }
    ShopScreen* shop = game.find<ShopScreen>();
    EXPECT_EQ(shop->shownTab(), 1);
    press(Vec2{655, 616});
    // The same shop turns to its other tab; a second one must not open over it.
    ASSERT_EQ(game.find<ShopScreen>(), shop);
    EXPECT_EQ(shop->shownTab(), 2);
}

TEST_F(MenuBarOnMap, TheSideMenuGrowsWithTheLevelMapAndCoversWhatLiesBeneath) {
    openSideMenu();
    // Four buttons 100 apart here; over the level map six have to fit and stand 80 apart.
    EXPECT_THAT(sideButtonHeights(), ElementsAre(400, 300, 200, 100));
    // These taps must open nothing and leave the map where it is.
    press(Vec2{1080, 478});
    press(Vec2{1020, 400});
    EXPECT_EQ(game.screen(), "NewCountrySceen");
    EXPECT_THAT(game.popups(), IsEmpty());

    press(kMiddleCard);
    EXPECT_THAT(sideButtonHeights(), ElementsAre(459, 379, 299, 219, 139, 59));
    EXPECT_FALSE(game.shows("Support"));
    press("NewUI_TP_SP_BTN_2.png");
    EXPECT_THAT(game.popups(), ElementsAre("AchievementScreen"));
    // The achievements took the level map's place, so the two extra buttons are gone.
    EXPECT_EQ(sideButtonHeights().size(), 4u);
    press("NewUI_TP_SP_BTN_0.png");
    EXPECT_THAT(game.popups(), ElementsAre("BoosterScreen"));

    showMapAt(1);
    openSideMenu();
    press("NewUI_TP_SP_CloseBTN.png");
    press("Dress Up");
    EXPECT_EQ(game.screen(), "DressUp");
}

TEST_F(MenuBarOnMap, TheRecipeBookAndHomeLeadAwayFromTheLevelMap) {
    press(kMiddleCard);
    press("Recipe");
    EXPECT_THAT(game.popups(), ElementsAre("RecipeScreen"));
    press("NewPSHomeBTN.png");
    EXPECT_EQ(game.screen(), "MainScreenNew");
}

TEST_F(MenuBarOnMap, TheWalletFollowsAndEnergyRefills) {
    INCCoin(1184);
    DECTools(1);
    restartEnergyClock();
    // 14 of the 15 minutes for one energy pass, leaving the 01:00 looked for below; 1234 is 1184
    // on top of a starting 50.
    game.skipTime(840);
    game.step();
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"1234", "9", "01:00"}));
    // Past the last minute, so the one missing energy comes back and the clock goes away.
    game.wait(62);
    EXPECT_EQ(getTools(), kFullEnergy);
    EXPECT_FALSE(game.shows("NewEnergyTimePanel.png"));
}

TEST_F(MenuBarOnMap, AMarkShowsWhileAChallengeWaitsToBeClaimed) {
    EXPECT_FALSE(game.shows("StartScreenRecom.png"));
    // Adds the whole target, so the challenge is done but not yet claimed.
    incDailyChallangeValue(todaysChallenge(1), dailyChallenge(todaysChallenge(1)).target);
    showMapAt(1);
    EXPECT_TRUE(game.shows("StartScreenRecom.png"));
    claimChallengeRow(1);
    showMapAt(1);
    EXPECT_FALSE(game.shows("StartScreenRecom.png"));
}

TEST_F(MenuBarOnMap, TheSupportButtonAndTheDifficultyCaptionsStandWhereTheirDesignPutsThem) {
    constexpr float kPanelScale = 0.84f;
    const Rect panel = game.shown("NewLVLModePanel.png").at(0).box;
    // Turns a place in the panel's own measure into one on the screen: 25 across becomes 21 from
    // its left edge.
    const auto onPanel = [&panel](Vec2 at) { return panel.origin + at * kPanelScale; };
    // Captions are compared by their left edge, which does not move with the width of the text.
    const auto leftMiddle = [this](std::string_view text) {
        const Rect box = game.shown(text).at(0).box;
        return Vec2{box.left(), box.centre().y};
    };
    const std::tuple<const char*, Vec2, Vec2> spots[] = {
        {"support", game.shown("SupportButton.png").at(0).box.centre(), {43, 291}},
        {"title", leftMiddle("Game Difficulty"), onPanel({25, 63})},
        {"easy", leftMiddle("Easy"), onPanel({17, 29})},
    };
    for (const auto& [what, place, expected] : spots) {
        EXPECT_NEAR(place.x, expected.x, 0.5) << what;
        EXPECT_NEAR(place.y, expected.y, 0.5) << what;
    }
}

TEST_F(MenuBarOnMap, TheDifficultySwitchFollowsItsPopup) {
    press("Game Difficulty");
    press("Select");
    EXPECT_EQ(store().getInt("DifficultyMode"), 0);
    EXPECT_EQ(game.shown("NewLVLDifficultyBTN.png").at(0).node->position().x, 45);
    // The popup must be gone and the map must take taps again.
    press(kMiddleCard);
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
}

TEST_F(MenuBarOnMap, SigningInAndOutWorksOnTheDesktop) {
    openSideMenu();
    press("NewUI_TP_SP_BTN_1.png");
    EXPECT_TRUE(isSignIn);
    press(kMiddleCard);
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
    // Signing in also brings the saved data of the first restaurant.
    EXPECT_TRUE(isTruckDataLoaded(1, 1));
    press("NewUI_TP_SP_BTN_4.png");
    press("Sign Out");
    EXPECT_FALSE(isSignIn);
    press("Sign In");
    EXPECT_TRUE(game.waitUntilShown("SignedIn With Account : Local player"));
}

TEST_F(MenuBarOnMap, ResetTakesTheRestaurantBackToItsFirstLevel) {
    setNumberOfStar(1, 1, 1, 3);
    setReachLevel(1, 1, 2);
    showMapAt(1);
    // Three stars out of 50 levels with three each; the reset takes them back along with the
    // level.
    EXPECT_TRUE(game.shows("3/150"));
    press(kMiddleCard);
    openSideMenu();
    press("NewUI_TP_SP_BTN_5.png");
    press("Sure!");
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_TRUE(game.shows("0/150"));
    EXPECT_EQ(getReachLevel(1, 1), 1);
}

TEST_F(MenuBarOnMap, ANewLanguageShowsOnTheNextMap) {
    // One name per language, by number: 0 is USA, 1 is EE. UU.
    towerPositions["USA"] = {"USA", "EE. UU."};
    store().setBool("isFirstTimeRedirectPlay", true);
    openSideMenu();
    press("NewUI_TP_SP_BTN_3.png");
    press("LSName_1.png");
    EXPECT_EQ(store().getInt("LanguageID"), 1);
    game.wait(3);
    press("MSPlayBTN.png");
    EXPECT_TRUE(game.waitUntilShown("1. EE. UU."));
}

} // namespace
} // namespace quillan

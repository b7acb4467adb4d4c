/*
 * Exercises the world map: what opens a restaurant (stars or diamonds), how the cards scroll,
 * which popup greets the player, and how cloud documents and pack downloads arrive. The tests set
 * records and globals, build a fresh map with showMapAt and tap cards by their place on the
 * screen. A scripted shell plays the platform's side; the fixtures for signed-in players and for
 * downloads make it hold its answers, so that a test decides when a request succeeds or fails and
 * what the player does meanwhile.
 */
#include "catalogue/configuration.h"
#include "core/data_save.h"
#include "core/demo_class.h"
#include "core/navigation.h"
#include "core/shell_callbacks.h"
#include "core/shell_state.h"
#include "menus/countries.h"
#include "menus/world_map_fixture.h"
#include "records/items.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WorldMap : public OnWorldMap {
protected:
    // Deals the stars out from restaurant 1, level 1 onwards, the full number to each level and
    // the rest to the last. With 3 stars a level and 50 levels, 430 fill 143 levels and put 1 star
    // on level 44 of restaurant 3.
    static void earnStars(int stars) {
        for (int level = 0; stars > 0; ++level, stars -= kMaxStars) {
            const int truck = 1 + level / kLevelCount;
            setReachLevel(truck, truck, kLevelCount);
            setNumberOfStar(truck, truck, 1 + level % kLevelCount, std::min(stars, kMaxStars));
        }
    }

    ScriptedShell shell;
};

TEST_F(WorldMap, CardsShowWhatTheyCost) {
    const struct {
        int truck;
        const char *name, *stars, *diamonds;
    } cards[] = {{2, "2. INDIA", "130", "287"},
                 {4, "4. GERMANY", "430", "445"},
                 {5, "5. CANADA", "580", "524"},
                 {6, "6. KOREA", "730", "635"},
                 {27, "27. MAURITIUS", "3880", "2294"}};
    for (const auto& [truck, name, stars, diamonds] : cards) {
        showMapAt(truck);
        EXPECT_THAT(game.texts(), testing::IsSupersetOf({name, stars, diamonds}));
    }
}

TEST_F(WorldMap, StarsOpenEveryRestaurantThatTheyReach) {
    // One star short of restaurant 4's 430: the restaurants below it open together, and it stays
    // closed.
    earnStars(429);
    showMapAt(4);
    EXPECT_EQ(lastOpenTruck(), 3);
    EXPECT_TRUE(isRestaurantOpen(2));

    earnStars(430);
    // The half must not be rounded away: with 130.5 the same 430 stars no longer reach restaurant
    // 4, and with 130 they do.
    StarValue = 130.5f;
    showMapAt(4);
    EXPECT_FALSE(isRestaurantOpen(4));

    StarValue = 130;
    showMapAt(4);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"Lv. 151 - 200", "430/4050"}));
    press(kMiddleCard);
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
    EXPECT_EQ(RunningTruck, 4);
}

TEST_F(WorldMap, DiamondsBuyOnlyTheNextRestaurant) {
    openUpTo(3);
    // Adds the difference, so the purse holds exactly 444 whatever a new save starts with, one
    // less than the card's price of 445.
    INCDiamond(444 - getDiamond());
    showMapAt(4);
    // With restaurant 4 in the middle this is restaurant 5, which cannot be bought before 4 is
    // open.
    game.tap(kNextCard);
    game.wait(0.5);
    const auto refusal = game.shown("First, You Need To Unlock Previous Truck.");
    ASSERT_EQ(refusal.size(), 1u);
    EXPECT_LE(refusal[0].box.right(), kScreen.width);
    EXPECT_EQ(RunningTruck, 1);

    press(kMiddleCard);
    press("Early Unlock");
    EXPECT_THAT(game.popups(), ElementsAre("EarlyUnlock", "InsufficentScreen"));
    press("NewUIPopupClose1.png");
    // The refused purchase took nothing, so one more diamond makes 445, and the purchase empties
    // the purse.
    INCDiamond(1);
    press("Early Unlock");
    ASSERT_TRUE(game.waitForPopup("LevelScreen1"));
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_EQ(lastOpenTruck(), 4);
    EXPECT_TRUE(game.shows("NewCThumb_3_1.png"));
}

TEST_F(WorldMap, ADragScrollsToEitherEndAndTapsNothing) {
    // There is no restaurant 40, so the stored number must be brought back to the last one, 27.
    showMapAt(40);
    EXPECT_EQ(store().getInt("LastPlayedCountryNumber"), 27);
    game.drag({900, 420}, {45, 500});
    game.wait(1);
    EXPECT_NEAR(game.shown("COMING SOON").at(0).box.centre().x, 606, 1);
    EXPECT_THAT(game.popups(), IsEmpty()) << "the drag ended on the spinner";

    showMapAt(2);
    // Ends exactly where the middle card is tapped in other tests, so a release taken for a tap
    // would open a popup.
    game.drag({200, 420}, {560, 420});
    game.wait(1);
    EXPECT_NEAR(game.shown("NewCThumb_0_1.png").at(0).box.centre().x, 552, 1);
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(WorldMap, TheShortestVisitEndsTheSceneChangeThatLedToIt) {
    CheckDoubleTransition = true;
    navigation.worldMap.go();
    // The map lives for a tenth of a second before an empty layer replaces it, and the flag must
    // be cleared even so.
    game.wait(0.1);
    game.show<Layer>();
    EXPECT_FALSE(CheckDoubleTransition);
}

TEST_F(WorldMap, ComingBackFromALevelReopensTheLevelMapUnlessThereIsNews) {
    const auto comeBack = [this] {
        // Set anew for each visit, so that the visits differ only in the news still waiting.
        isLevelOpen = DailyRewardAfterLevel = true;
        showMapAt(1);
        game.wait(2);
        return game.popups();
    };
    EXPECT_THAT(comeBack(), ElementsAre("LevelScreen1"));
    shell.newVersionInstalled = true;
    store().setInt("ChangeDailyReward", 0);
    // One piece of news a visit: first the new version, then the daily reward, and only when both
    // have been shown the level map.
    EXPECT_THAT(comeBack(), ElementsAre("NewUpgradeAvailbel"));
    EXPECT_THAT(comeBack(), ElementsAre("DailyReward"));
    EXPECT_THAT(comeBack(), ElementsAre("LevelScreen1"));
}

TEST_F(WorldMap, TheMapStillAnswersAfterANoticeReplacedAPopupThatHadJustOpened) {
    shell.newVersionInstalled = true;
    showMapAt(1);
    // Timed so that the tapped card's popup has just opened when the notice arrives and replaces
    // it. Closing the notice must leave the map answering taps.
    game.wait(0.7);
    press(kMiddleCard);
    press("Nope!");
    ASSERT_THAT(game.popups(), IsEmpty());
    press(kMiddleCard);
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
}

class SignedInWorldMap : public WorldMap {
protected:
    SignedInWorldMap() {
        isSignIn = true;
        shell.holdsAnswers = true;
        openUpTo(2);
    }
    // Releases one held request, then gives the map time to act on it.
    void answer() {
        shell.answer();
        game.wait(1);
    }
};

TEST_F(SignedInWorldMap, TheLevelMapWaitsForTheDocumentAndAFailedReadIsTriedAgain) {
    showMapAt(2);
    press(kMiddleCard);
    EXPECT_THAT(game.popups(), IsEmpty());
    // A failed read still lets the player in but does not mark the data as loaded, so the next map
    // asks again.
    shell.fail();
    ASSERT_TRUE(game.waitForPopup("LevelScreen1"));
    EXPECT_FALSE(isTruckDataLoaded(2, 2));

    showMapAt(2);
    press(kMiddleCard);
    answer();
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
    EXPECT_TRUE(isTruckDataLoaded(2, 2));
}

TEST_F(SignedInWorldMap, AResultCountsOnceAndNeverForAClosedRestaurant) {
    showMapAt(2);
    press(kMiddleCard);
    // Restaurant 3 is closed, so this opens the offer to unlock it while restaurant 2's document
    // is still on its way. The late answer must fill in restaurant 2 without opening its level map
    // over the offer.
    press(kNextCard);
    answer();
    EXPECT_TRUE(isTruckDataLoaded(2, 2));
    // An unrelated request, whose answer must not be credited to restaurant 3, the last one
    // tapped.
    DataSave::getGlobalData();
    answer();
    EXPECT_FALSE(isTruckDataLoaded(3, 3));
    EXPECT_THAT(game.popups(), ElementsAre("EarlyUnlock"));
}

TEST_F(SignedInWorldMap, AnotherDocumentDoesNotPassForTheOneAskedFor) {
    showMapAt(1);
    press(kMiddleCard);
    press(kNextCard);
    // Answers come in the order of asking, so this one is restaurant 1's, while the player has
    // moved on to restaurant 2.
    answer();
    EXPECT_FALSE(isTruckDataLoaded(2, 2));
    EXPECT_THAT(game.popups(), IsEmpty());
    answer();
    EXPECT_TRUE(isTruckDataLoaded(2, 2));
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
}

TEST_F(WorldMap, ARestaurantSetUpWhileAnotherIsChosenKeepsItsOwnPrices) {
    // A new device: the player's progress comes back from the cloud, restaurant 1's after restaurant 5 was chosen.
    shell.cloud.documents["GlobalData"] = {{"setCountryStatus_5", 1}, {"setTruckStatus_55", 1}};
    shell.cloud.documents["TruckDoc_1_1"] = {{"setReachLevel_11", 4}};
    shell.holdsAnswers = true;
    demoClass::signIn();
    shell.answer();
    game.wait(0.5);
    ASSERT_EQ(shell.waiting().size(), 2u) << "the global document and restaurant 1's";
    // Answers the global document only; restaurant 1's stays held until restaurant 5 has been
    // chosen.
    shell.answer();
    showMapAt(5);
    press(kMiddleCard);
    shell.answerAll();
    game.wait(1);
    ASSERT_TRUE(isTruckConfigured(1) && RunningTruck == 5);

    showMapAt(1);
    press(kMiddleCard);
    ASSERT_EQ(RunningTruck, 1);
    // These are restaurant 1's own prices. Its setup ran while RunningTruck was 5, so it must go
    // by the document's restaurant and not by the chosen one.
    EXPECT_EQ(getStoredItemPrice(1, 1, 54, 3), 51);
    EXPECT_EQ(getStoredItemPrice(1, 1, 1003, 3), 77);
}

class PackDownloads : public WorldMap {
protected:
    PackDownloads() {
        shell.hiddenPacks = {2, 3};
        shell.holdsAnswers = true;
        openUpTo(2);
        showMapAt(2);
        press("Download");
    }
    // Runs after each download test, while the game and the shell still exist, and so checks the
    // pictures of every popup the test opened.
    ~PackDownloads() override { EXPECT_THAT(game.missingArt(), IsEmpty()); }

    /// Where the middle of a text stands on the first button of the downloads.
    Vec2 onButton(std::string_view text) const {
        return game.shown(text).at(0).box.centre() - game.shown("STP_DowndBTN.png").at(0).box.origin;
    }
};

TEST_F(PackDownloads, TheQuestionPutsItsChoicesWhereItsDesignDoes) {
    EXPECT_EQ(game.shown("STP_DowndBTN.png").at(0).box.centre(), (Vec2{442, 315}));
    EXPECT_EQ(onButton("This Truck"), (Vec2{140, 20.5f}));
}

TEST_F(PackDownloads, OnePackSurvivesNoNetworkAndACancel) {
    shell.online = false;
    press("This Truck");
    press("All Truck");
    // Each choice made offline gives one message and sends no request.
    EXPECT_EQ(shell.count("PrintMSG"), 2);
    EXPECT_THAT(shell.waiting(), IsEmpty());
    press("NewUIPopupClose6.png");
    EXPECT_THAT(game.popups(), IsEmpty());

    shell.online = true;
    press("Download");
    press("This Truck");
    // A percentage above 100 must be shown as 100.
    callback::getDownloadPercentage("140");
    EXPECT_TRUE(game.waitUntilShown("100 %"));
    shell.fail();
    game.wait(1);
    EXPECT_THAT(game.popups(), IsEmpty());

    press("Download");
    press("This Truck");
    EXPECT_THAT(game.popups(), ElementsAre("DownloadPopup"));
    EXPECT_EQ(std::get<std::string>(shell.waiting().at(0).arguments[0]), "NewTruckRes2_2.zip");
    shell.answer();
    ASSERT_TRUE(game.waitForPopup("LevelScreen1"));
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
    EXPECT_FALSE(game.shows("Download"));
}

TEST_F(PackDownloads, AllPacksCreepOnAndEndInAReload) {
    press("All Truck");
    press("Download");
    EXPECT_TRUE(game.shows("Download Already Running!"));
    game.wait(30);
    // The shell has reported no progress; the display advances by itself while the request is
    // held.
    EXPECT_TRUE(game.shows("20 %"));
    shell.fail();
    game.wait(5);
    EXPECT_FALSE(game.shows("Downloading"));
    EXPECT_THAT(game.popups(), IsEmpty());

    press("Download");
    press("All Truck");
    // Opens the unlock offer during the download, so that the completion notice has to appear
    // above another popup.
    press(kNextCard);
    shell.answer();
    game.wait(8);
    EXPECT_THAT(game.popups(), ElementsAre("EarlyUnlock", "DownloadComplete")) << "restaurant 3 is still closed";
    EXPECT_EQ(game.shown("STP_DowndBTN.png").at(0).box.centre(), (Vec2{568, 239}));
    EXPECT_EQ(onButton("Reload"), (Vec2{122, 46}));
    press("Reload");
    game.wait(3);
    EXPECT_EQ(game.screen(), "NewCountrySceen");
    EXPECT_THAT(game.popups(), IsEmpty());
    EXPECT_EQ(RunningTruck, 1);
}

} // namespace
} // namespace quillan

/*
 * Tests how the application starts and how it goes to the background and back. The tests drive a
 * simulated Game or call GameApplication directly, then read the global records and the key-value
 * store to see what start-up wrote, kept or cleared. Each test makes its own Game first, because
 * the records, the store and the audio are reached through globals.
 */
#include "app/game_application.h"

#include <gtest/gtest.h>

#include "app/default_configuration.h"
#include "core/navigation.h"
#include "core/sounds.h"
#include "engine/store.h"
#include "records/boosters.h"
#include "records/difficulty.h"
#include "records/items.h"
#include "records/language.h"
#include "records/progress.h"
#include "records/wallet.h"
#include "support/game.h"
#include "support/memory_save.h"

namespace quillan {
namespace {

TEST(Launch, AFreshInstallationGoesThroughTheSplashToTheMainMenu) {
    Game game;
    game.launch();
    // The splash must still show after 0.9 seconds and the menu must follow within another 0.3, so
    // this pins the change to about 0.9 to 1.2 seconds after launch.
    game.wait(0.9);
    EXPECT_TRUE(game.shows("Splash.png"));
    ASSERT_TRUE(game.waitForScreen("MainScreenNew", 0.3));

    EXPECT_EQ((std::array{getCoin(), getDiamond(), getTools(), getChefCap()}), (std::array{50, 10, 10, 0}));
    for (const BoosterId booster : kBoosters)
        EXPECT_EQ(getBooster(booster), 1);
    EXPECT_EQ(getTruckStatus(1, 1), 1);
    EXPECT_EQ(getTruckStatus(27, 27), 0);
    EXPECT_EQ(getReachLevel(27, 27), 1);
    EXPECT_EQ(store().getInt("ChangeDailyReward"), 10);
    EXPECT_FALSE(store().find("CopyFileCounter"));
}

TEST(Launch, ALaterStartKeepsProgressAndForgetsTheLastRun) {
    Game game;
    for (const char* key : {"isFirstStart", "DoubleCoins", "BoosterPurchaseVideo", "isDataLoaded_3_3"})
        store().setBool(key, true);
    INCCoin(999);
    SetMultilanguage(4);
    setTruckStatus(2, 2, 1);
    setReachLevel(2, 2, 17);
    setTruckStatus(8, 8, 1);
    setItemLevel(8, 8, 58, 1);

    InitDefaultConfiguration();
    EXPECT_EQ(getCoin(), 999);
    EXPECT_EQ(LanguageID, 4);
    EXPECT_EQ(DifficultyMode, kEasyMode);
    EXPECT_EQ(getTruckStatus(2, 2), 1);
    EXPECT_EQ(getReachLevel(2, 2), 17);
    EXPECT_EQ(getItemLevel(8, 8, 58), kLockedItem);
    EXPECT_FALSE(store().getBool("DoubleCoins"));
    EXPECT_FALSE(store().getBool("isDataLoaded_3_3"));
    EXPECT_TRUE(store().getBool("BoosterPurchaseVideo"));

    // The first call cleared DoubleCoins and left isDataLoaded_3_3 false. Setting DoubleCoins
    // again and seeing it survive shows that the clearing happens once, not at each start.
    store().setBool("DoubleCoins", true);
    InitDefaultConfiguration();
    EXPECT_TRUE(store().getBool("DoubleCoins"));
}

TEST(Launch, OnlyANewDayBringsANewSpin) {
    Game game;
    GameApplication application;
    application.launch();
    store().setBool("IsSpinAvailable", false);
    application.launch();
    EXPECT_FALSE(store().getBool("IsSpinAvailable"));
    // A full 24 hours reaches the next date whatever the time of day at which the test starts.
    game.skipTime(24 * 60 * 60);
    application.launch();
    EXPECT_TRUE(store().getBool("IsSpinAvailable"));
}

TEST(Background, StopsTheGameAndThePausePopupKeepsTheMusicOff) {
    Game game;
    GameApplication application;
    application.launch();
    game.step();
    music = 0.5f;
    application.enterBackground();
    // Three seconds would be ample to reach the main menu, so still being on the splash shows that
    // time stood still in the background.
    game.wait(3);
    EXPECT_EQ(game.screen(), "SplashScreen");
    EXPECT_EQ(game.sounds().musicVolume(), 0);

    application.enterForeground();
    game.wait(2);
    ASSERT_TRUE(audio().isMusicPlaying());
    // With the pause popup up, returning must restore the volume of 0.5 but not resume the music.
    isPauseScreen = true;
    audio().pauseMusic();
    application.enterBackground();
    application.enterForeground();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(game.sounds().musicVolume(), 0.5f);
}

TEST(Background, SavesAtOnceForAProcessThatNeverReturns) {
    Game game;
    StoredValues written;
    // This save copies what it is given into written, so the test sees what reached storage
    // without any further frame being run.
    store().open(std::make_unique<MemorySave>(StoredValues{}, &written));
    INCCoin(5);
    GameApplication().enterBackground();
    EXPECT_EQ(written["GameCoin"], StoredValue(5));
}

} // namespace
} // namespace quillan

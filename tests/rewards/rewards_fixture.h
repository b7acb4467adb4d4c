/*
 * Sets up a game with a known wallet and brings it, by taps, to the popups that pay or sell.
 * `showMap` and `openBowls` record the balances in `start` once the scene has settled, and
 * `gains()` subtracts that reading from the present one. A test that uses `gains()` therefore
 * opens its popup first, acts on it, and compares last. Videos go through the shell, which holds
 * its answers until `watchVideo` asks for them.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/default_configuration.h"
#include "app/wiring.h"
#include "engine/director.h"
#include "engine/store.h"
#include "hud/level_complete_screen.h"
#include "menus/new_country_sceen.h"
#include "play/tutorial_state.h"
#include "records/boosters.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"
#include "support/game.h"
#include "support/scripted_shell.h"
#include "support/test_kitchen.h"

namespace quillan {

struct Purse {
    int coins = 0;
    int diamonds = 0;
    int energy = 0;
    int chefCaps = 0;
    int patienceBombs = 0;

    static Purse now() {
        return {getCoin(), getDiamond(), getTools(), getChefCap(), getBooster(BoosterId::PatienceBomb)};
    }
    Purse operator-(const Purse& other) const {
        return {coins - other.coins, diamonds - other.diamonds, energy - other.energy, chefCaps - other.chefCaps,
                patienceBombs - other.patienceBombs};
    }
    // Compares all five fields, so a test that expects one gain also checks that the other four
    // balances stayed put.
    bool operator==(const Purse&) const = default;
    friend void PrintTo(const Purse& purse, std::ostream* out) {
        *out << testing::PrintToString(
            std::tuple(purse.coins, purse.diamonds, purse.energy, purse.chefCaps, purse.patienceBombs));
    }
};

/// A new player with 1000 diamonds and 3 units of energy, who reaches each popup by taps. Videos wait for `watchVideo`.
class RewardsTest : public testing::Test {
public:
    RewardsTest() {
        wireNavigation();
        InitDefaultConfiguration();
        setFirstPlayOver();
        // Written after the defaults, so that these balances are the ones that stand.
        store().setInt(balanceKey(Currency::Diamonds), 1000);
        store().setInt(balanceKey(Currency::Energy), 3);
        store().setBool("IsSpinAvailable", true);
        shell.holdsAnswers = true;
    }

    void showMap() {
        game.show<NewCountrySceen>();
        game.wait(1.5);
        start = Purse::now();
    }
    /// Taps, and lets whatever that opens or closes come to rest.
    template <class... Target>
    void press(Target... target) {
        game.tap(target...);
        game.wait(1.5);
    }
    void openFromBar(std::string_view button, int index = 0) {
        showMap();
        press(button, index);
    }
    // The currency's number doubles as the index of its box in the bar, so the two orders must
    // agree.
    void openShop(Currency currency) { openFromBar("NewUT_TopBox.png", static_cast<int>(currency)); }
    void openFromSideMenu(std::string_view button) {
        press("NewUI_TP_SP_OpenBTN.png");
        press(button);
    }
    void openAchievements() {
        showMap();
        press("1. USA");
        openFromSideMenu("NewUI_TP_SP_BTN_2.png");
    }
    void openBoosterOffer(std::string_view price) {
        showMap();
        openFromSideMenu("NewUI_TP_SP_BTN_0.png");
        press(price);
    }
    // Needs no tap: both values are set before the map is shown, and the popup comes up over it.
    void openDailyReward() {
        DailyRewardAfterLevel = true;
        store().setInt("ChangeDailyReward", 9);
        showMap();
        game.wait(0.5);
    }
    /// With every earlier restaurant open. Its card then stands at the right edge of the map.
    void openEarlyUnlock(int truck) {
        // For truck 7 this gives 1 to 6 status 1 and makes 6 the last played, while 7 keeps its
        // own status.
        for (int earlier = 1; earlier < truck; ++earlier)
            setTruckStatus(earlier, earlier, 1);
        store().setInt("LastPlayedCountryNumber", truck - 1);
        showMap();
        press(Vec2{980, 320});
    }
    // ASSERT_TRUE returns from this function alone, which must therefore return void; the calling
    // test runs on after a failure.
    void openBowls(int level) {
        WhichLevel = level;
        showLevelResult(game.show<TestKitchen>(), {.stars = 1});
        ASSERT_TRUE(game.waitForPopup("FreeBowlGift"));
        game.wait(6);
        start = Purse::now();
    }
    void watchVideo() {
        shell.answer();
        game.wait(2 * kFrameSeconds);
    }
    Purse gains() const { return Purse::now() - start; }

    Game game;
    ScriptedShell shell;
    Purse start;
};

} // namespace quillan

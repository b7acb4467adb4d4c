/*
 * Sets up a player's progress and opens the level map for the menu tests to tap and measure. A
 * test calls reach first and then openMap, or openLevel for both and a tap on a level; balances
 * can be changed before or after. The item helpers read RunningCountry and RunningTruck, so they
 * need a running truck to be set up first.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/prices.h"
#include "engine/store.h"
#include "menus/ui_top_panel.h"
#include "records/items.h"
#include "records/running.h"
#include "support/level_setup.h"

namespace quillan {

/// The level map under a real menu bar, for a player without coins or diamonds.
class LevelMapTest : public testing::Test {
protected:
    static constexpr const char* kClose = "NewUIPopupClose2.png";
    static constexpr const char* kLevelsTab = "NewLevel_levelBackTabBtn.png";
    static constexpr const char* kFoodTab = "NewLevel_FoodBackTabBtn.png";
    static constexpr const char* kKitchenTab = "NewLevel_KitchenBackTabBtn.png";
    static constexpr const char* kInteriorTab = "NewLevel_InteriorBackTabBtn.png";
    static constexpr const char* kBuy = "NewUPBoxButton1.png";
    static constexpr const char* kPlay = "1 Play";

    // Makes a picture that could not be found fail the test that asked for it.
    ~LevelMapTest() override { EXPECT_THAT(game.missingArt(), testing::IsEmpty()); }

    void reach(int truck, int level) {
        prepare(game, {.truck = truck, .level = level, .taught = true});
        own(Currency::Coins, 0);
        own(Currency::Diamonds, 0);
    }
    void openMap() {
        game.show<Layer>()->add<UI_TopPanel>({})->AddLevelscreen();
        game.wait(1.5);
    }
    void openLevel(int truck, int level) {
        reach(truck, level);
        openMap();
        // Levels are numbered on through the trucks: truck 2, level 3 is 50 + 3, shown as 53.
        press(std::to_string(kLevelCount * (truck - 1) + level), 0);
    }
    /// Taps, and lets whatever that opens or closes come to rest.
    template <class... Target>
    void press(Target... target) {
        game.tap(target...);
        game.wait(1.2);
    }

    static void own(Currency currency, int amount) { store().setInt(balanceKey(currency), amount); }
    static int levelOf(int item) { return getItemLevel(RunningCountry, RunningTruck, item); }
    // The price of the next level, so it moves on with a purchase.
    static int priceOf(int item) { return getItemUnlockPrice(RunningCountry, RunningTruck, item, levelOf(item) + 1); }

    Game game;
};

} // namespace quillan

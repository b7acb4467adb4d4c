/*
 * Plays one long round trip: from the world map into the level map, through a food upgrade into a
 * level, a win by the bot, a kitchen upgrade from the result screen, and back to the map. Each
 * step relies on the state the one before it left, which is why the screens are asserted before
 * going on.
 */
#include "catalogue/kitchen_upgrades.h"
#include "core/navigation.h"
#include "menus/level_map_fixture.h"
#include "support/bot/bot.h"

namespace quillan {
namespace {

constexpr int kCheese = 51;
constexpr int kOven = 1001;

using WayIntoLevel = LevelMapTest;

TEST_F(WayIntoLevel, FromTheWorldMapThroughUpgradesIntoALevelAndBack) {
    reach(1, 7);
    own(Currency::Coins, priceOf(kCheese));
    navigation.worldMap.go();
    game.wait(1.5);
    press(Vec2{400, 320});
    ASSERT_TRUE(game.waitForPopup("LevelScreen1"));
    game.wait(1);
    press(kFoodTab);
    press(kBuy, 0);
    EXPECT_EQ(levelOf(kCheese), 2);
    press(kLevelsTab);
    press("NewLVL_UnlockThumb.png", 1);
    ASSERT_TRUE(game.shows("LEVEL 2"));
    press(kPlay);
    ASSERT_TRUE(game.waitForScreen("Truck1_USA"));
    ASSERT_TRUE(Bot(game).play().won);
    game.wait(5);

    own(Currency::Coins, priceOf(kOven));
    press("NewSPKitchenBTN.png");
    EXPECT_FALSE(game.shows(kLevelsTab) || game.shows(kInteriorTab));
    press(kKitchenTab);
    press(kBuy, 0);
    EXPECT_EQ(levelOf(kOven), 2);
    const std::string owned = std::to_string(getKitchenUpgradePercent()) + "%";
    // The new percentage must not be visible yet; otherwise finding it after closing would not
    // prove that the result screen refreshed its sign.
    ASSERT_FALSE(game.shows(owned));
    press(kClose);
    EXPECT_FALSE(game.hasPopup("LevelScreen1"));
    EXPECT_TRUE(game.shows(owned)) << "the result screen's sign missed the upgrade";

    DailyRewardAfterLevel = false;
    press("Next");
    ASSERT_TRUE(game.waitForScreen("NewCountrySceen"));
    ASSERT_TRUE(game.waitForPopup("LevelScreen1"));
    EXPECT_TRUE(game.shows(kLevelsTab) && game.shows("Gift"));
}

} // namespace
} // namespace quillan

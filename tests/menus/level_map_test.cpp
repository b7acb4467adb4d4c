/*
 * Walks through the level map: choosing levels, the layout of its pages, buying upgrades, and the
 * lessons that lead a new player through them. Progress, balances and owned levels are written to
 * the records before the map is opened, because the page it opens on and the lessons it starts
 * depend on them. Purchases are then checked on both sides, in the records and on the screen.
 */
#include "catalogue/kitchen_upgrades.h"
#include "core/navigation.h"
#include "hud/level_settlement.h"
#include "menus/level_map_fixture.h"
#include "records/progress.h"
#include "upgrades/interior_offer.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The food tab shows the cheese on its first card and the tikki on its second, which the taps
// below rely on.
constexpr int kCheese = 51;
constexpr int kTikki = 54;
constexpr int kGrill = 1003;
constexpr int kStorage = 1006;
constexpr int kFloor = 11001;

using LevelMap = LevelMapTest;

TEST_F(LevelMap, OnlyAnOpenLevelWithStarsLeftCanBePicked) {
    reach(2, 7);
    // Level 2 has its three stars, levels 3 and 4 have some left to win, and level 8 is not
    // reached yet.
    setNumberOfStar(2, 2, 2, 3);
    setNumberOfStar(2, 2, 3, 2);
    setNumberOfStar(2, 2, 4, 1);
    openMap();
    EXPECT_TRUE(game.shows("INDIA"));
    EXPECT_EQ(game.shown("NewLevel_Dimond_1.png").size(), 2u);
    EXPECT_EQ(game.shown("LVLBonusLVLThumb.png").size(), 1u);

    press("58");
    // 52 is level 2 of the second truck; it answers with a message and opens nothing.
    press("52");
    EXPECT_TRUE(game.shows("You Can't Play This Level. Play Other Levels To Earn Left Stars!"));
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));

    press("53");
    EXPECT_TRUE(game.shows("LEVEL 53"));
    EXPECT_EQ(WhichLevel, 3);
    press(kFoodTab);
    EXPECT_FALSE(game.shows("Food Upgrade")) << "the map beneath the popup took a tap";
    press(kClose);
    press(kClose);
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(LevelMap, TheFirstThumbCarriesItsNumberAndMarkWhereTheGridPutsThem) {
    reach(1, 1);
    openMap();
    const Rect thumb = game.shown("NewLVL_UnlockThumb.png").at(0).box;
    const Rect number = game.shown("1").at(0).box;
    // Number and diamond are measured from the thumb, so a shifted grid shows up in the thumb's
    // row and not in theirs.
    const std::tuple<const char*, Vec2, Vec2> spots[] = {
        {"thumb", thumb.centre(), {317, 455}},
        {"number", number.centre(), thumb.centre() - Vec2{0, 15}},
        {"diamond", game.shown("NewLevel_Dimond_0.png").at(0).box.centre(), thumb.origin + Vec2{89, 25}},
        {"title", game.shown("USA").at(0).box.centre(), {574, 552}},
        {"gift", game.shown("Gift").at(0).box.centre(), {827, 544}},
    };
    for (const auto& [what, centre, expected] : spots) {
        EXPECT_NEAR(centre.x, expected.x, 0.5) << what;
        EXPECT_NEAR(centre.y, expected.y, 0.5) << what;
    }
    EXPECT_EQ(number.size, (Size{50, 50}));
}

TEST_F(LevelMap, OpensWithTheReachedLevelInView) {
    // The first and last level of each ten.
    for (const int level : {1, 10, 11, 20, 21, 30, 31, 40, 41, 50}) {
        reach(2, level);
        openMap();
        const std::vector<ShownItem> number = game.shown(std::to_string(50 + level));
        ASSERT_EQ(number.size(), 1u) << level;
        // The clipped box is as high as the whole one, so nothing of the number is cut off.
        EXPECT_NEAR(number[0].visibleBox.size.height, number[0].box.size.height, 0.1) << level;
    }
}

TEST_F(LevelMap, TheTabsAndTheirMarksStandBesideThePanel) {
    reach(1, 10);
    openMap();
    const std::tuple<const char*, Vec2> spots[] = {
        {kLevelsTab, {209, 502}},
        {kFoodTab, {209, 402}},
        {kKitchenTab, {209, 301}},
        {kInteriorTab, {209, 195}},
        {"NewLevel_levelUpTabBtn.png", {182, 503}},
    };
    for (const auto& [picture, at] : spots) {
        const Vec2 place = game.shown(picture).at(0).box.centre();
        EXPECT_NEAR(place.x, at.x, 0.5) << picture;
        EXPECT_NEAR(place.y, at.y, 0.5) << picture;
    }
    const Rect food = game.shown(kFoodTab).at(0).box;
    const Rect mark = game.shown("StartScreenRecom.png").at(0).box;
    EXPECT_NEAR(mark.centre().x - food.left(), 21, 0.5);
    EXPECT_NEAR(mark.centre().y - food.bottom(), 75, 0.5);
}

TEST_F(LevelMap, AnUpgradeCardLaysOutItsCountPictureAndButton) {
    reach(1, 10);
    openMap();
    press(kFoodTab);
    const Vec2 card = game.shown("NewUPBox.png").at(0).box.origin;
    EXPECT_EQ(card, (Vec2{255, 191}));
    // 255, a card's width of 190 and the gap put the second card at 465.
    EXPECT_EQ(game.shown("NewUPBox.png").at(1).box.left(), card.x + 190 + 20) << "20 apart";
    const std::tuple<const char*, Vec2> spots[] = {
        {"NewUPCountBG.png", {52, 270}},
        {"NewUPRecomendBG.png", {91, 246}},
        {"NewUPline.png", {90, 107}},
        {kBuy, {95, 32}},
    };
    for (const auto& [picture, at] : spots) {
        const Vec2 place = game.shown(picture).at(0).box.centre() - card;
        EXPECT_NEAR(place.x, at.x, 0.5) << picture;
        EXPECT_NEAR(place.y, at.y, 0.5) << picture;
    }
}

TEST_F(LevelMap, ALockedTabSaysWhenItOpens) {
    // Each case stands one level short of the opening; the message counts on through the trucks,
    // so level 3 of truck 2 is 53.
    const std::tuple<int, int, const char*, const char*> cases[] = {
        {1, 3, kKitchenTab, "Upgrade Available At Level 4"},
        {1, 2, kInteriorTab, "Upgrade Available At Level 3"},
        {2, 2, kFoodTab, "Upgrade Available At Level 53"},
    };
    for (const auto& [truck, level, tab, answer] : cases) {
        reach(truck, level);
        openMap();
        press(tab);
        // The gift belongs to the levels page, so seeing it means the tab did not open.
        EXPECT_TRUE(game.shows(answer) && game.shows("Gift")) << answer;
    }
    reach(1, 3);
    openMap();
    press(kInteriorTab);
    EXPECT_TRUE(game.shows("DecoBackBTN1.png"));
}

TEST_F(LevelMap, AnUpgradeCostsExactlyItsPrice) {
    reach(1, 10);
    openMap();
    press(kFoodTab);
    // One coin short; the single coin added below makes up the price and leaves 0.
    own(Currency::Coins, priceOf(kCheese) - 1);
    press(kBuy, 0);
    ASSERT_TRUE(game.hasPopup("InsufficentScreen"));
    press("NewUIPopupClose1.png");
    EXPECT_EQ(levelOf(kCheese), 1);

    INCCoin(1);
    press(kBuy, 0);
    EXPECT_EQ(levelOf(kCheese), 2);
    EXPECT_EQ(getCoin(), 0);
    // priceOf now asks for level 3, as the cheese has just become level 2.
    EXPECT_TRUE(game.shows("1/3") && game.shows(std::to_string(priceOf(kCheese))));
}

TEST_F(LevelMap, TheStorageIsFullyUpgradedOneStepEarly) {
    reach(1, 50);
    own(Currency::Coins, 99999);
    openMap();
    press(kKitchenTab);
    game.drag({880, 400}, {200, 400});
    game.wait(2);
    // Taken once, so that the third tap lands on the same spot even if the button has changed.
    const Vec2 button = game.shown(kBuy).back().box.centre();
    press(button);
    press(button);
    const int coinsLeft = getCoin();
    press(button);
    // Two purchases lead from level 1 to 3, the top for the storage; the third tap costs nothing.
    EXPECT_EQ(levelOf(kStorage), 3);
    EXPECT_EQ(getCoin(), coinsLeft);
    EXPECT_TRUE(game.shows("2/2") && game.shows("Max Level") && game.shows("Fully Upgraded"));
    EXPECT_FALSE(game.hasPopup("InsufficentScreen"));
}

TEST_F(LevelMap, EveryThirdLevelItOpensOnWhatThePlayerCanAfford) {
    reach(1, 6);
    openMap();
    EXPECT_TRUE(game.shows("USA"));

    own(Currency::Coins, 9999);
    openMap();
    EXPECT_TRUE(game.shows("Food Upgrade"));

    // With nothing left to buy on one page, the map opens on the next: food, kitchen, then
    // decoration.
    for (int item : getUpgradeFoodList())
        setOwnedLevel(item, 4);
    openMap();
    EXPECT_TRUE(game.shows("Kitchen Upgrade"));

    setOwnedLevel(kGrill, 4);
    openMap();
    ASSERT_TRUE(game.shows("DecoBackBTN1.png"));
    press("DecoBackBTN1.png");
    game.wait(2);
    EXPECT_TRUE(game.shows("USA")) << "the way back led to the decoration again";
}

TEST_F(LevelMap, AsksForARatingOnceAtEveryTwentiethLevel) {
    reach(1, 40);
    ForRateUS = true;
    openMap();
    game.wait(0.5);
    ASSERT_TRUE(game.hasPopup("RateUS"));
    // Both the map and the menu bar lie under the question and must ignore taps.
    press(kFoodTab);
    press("NewUI_TP_SpinnerBTN.png");
    EXPECT_THAT(game.popups(), testing::ElementsAre("LevelScreen1", "RateUS"));
    EXPECT_FALSE(game.shows("Food Upgrade")) << "a tap went through to the map";

    press("NewUIPopupClose4.png");
    press(kFoodTab);
    EXPECT_TRUE(game.shows("Food Upgrade"));
    openMap();
    EXPECT_FALSE(game.hasPopup("RateUS"));
}

class MapLessons : public LevelMapTest {
protected:
    MapLessons() {
        reach(1, 4);
        // reach marks the player as taught; these two lessons are made due again.
        store().setBool("LevelScreenInteriorHint", false);
        store().setBool("LevelScreenUpgradeHint", false);
    }
    bool isTeaching() const { return game.hasPopup("WalkThroughHint"); }
};

TEST_F(MapLessons, TheUpgradeLessonLeadsThroughBothTabsToTheLevel) {
    // Out of the way, so that the upgrade lesson is the one to start.
    store().setBool("LevelScreenInteriorHint", true);
    own(Currency::Coins, std::max(33, priceOf(kTikki)));
    openMap();
    press(kClose);
    ASSERT_TRUE(game.shows("Tap Here For Upgrade Food"));
    press(kFoodTab);

    const Vec2 button = game.shown(kBuy).at(1).box.centre();
    // The lesson must hold the list still: the tap afterwards goes to the place found before the
    // drag.
    game.drag(button, button - Vec2{200, 0});
    press(button);
    EXPECT_EQ(levelOf(kTikki), 2);
    ASSERT_TRUE(game.shows("Tap Here For Upgrade Appliance"));
    press(kKitchenTab);

    // The coins are gone, and the lesson ends all the same.
    press(kBuy, 0);
    EXPECT_TRUE(store().getBool("LevelScreenUpgradeHint"));
    press("NewUIPopupClose1.png");
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1", "StartScreen"));
}

TEST_F(MapLessons, TheInteriorLessonHandsOverToTheDecorationScreen) {
    own(Currency::Coins, nextLevelPrice(kFloor));
    openMap();
    ASSERT_TRUE(game.shows("Tap Here For Interiror Upgrade"));
    press(kInteriorTab);
    EXPECT_TRUE(game.shows("DecoBackBTN1.png"));
    // One copy of the text: the map's own hint must not stay behind under the new screen.
    EXPECT_EQ(game.shown("Tap Here For Interiror Upgrade").size(), 1u);
}

TEST_F(MapLessons, NoneStartsThatThePlayerCouldNotFinish) {
    own(Currency::Coins, 40);
    // Both first purchases now cost 500 against a balance of 40.
    setItemUnlockPrice(1, 1, kFloor, interiorLevel(kFloor) + 1, 500);
    setItemUnlockPrice(1, 1, kTikki, 2, 500);
    openMap();
    EXPECT_FALSE(isTeaching());

    own(Currency::Coins, 9999);
    store().setBool(kRetryLevelKey, true);
    openMap();
    EXPECT_FALSE(isTeaching()) << "its spotlight lies over the lost level's popup";

    store().setBool("LevelScreenInteriorHint", true);
    // The grill at level 4 has nothing more to sell, so the lesson's last step could not be done.
    setOwnedLevel(kGrill, 4);
    openMap();
    EXPECT_FALSE(isTeaching()) << "the last step asks for a button that is off";
}

} // namespace
} // namespace quillan

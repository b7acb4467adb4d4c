/*
 * Drives the recipe book as a player would, by tapping pictures and texts and dragging the list,
 * then checks what is shown and which global play state results. One fixture opens the book from
 * the menu or inside a level, while the other runs once per truck and has a bot play practice
 * rounds to their end. Both watch isLevelOpen for the end of a round, so it has to be cleared
 * before the bot starts, and both compare coins from before and after.
 */
#include "upgrades/recipe_screen.h"
#include <algorithm>

#include <gmock/gmock.h>

#include "catalogue/reached_level.h"
#include "catalogue/recipe_pages.h"
#include "catalogue/restaurant.h"
#include "core/navigation.h"
#include "engine/assets.h"
#include "engine/format.h"
#include "engine/scroll_view.h"
#include "menus/ui_top_panel.h"
#include "play/customer_flow.h"
#include "support/bot/bot.h"
#include "support/level_play.h"
#include "upgrades/practice.h"

namespace quillan {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPractice = "NewRecipePracticeBTN.png";
constexpr int kCheeseburger = 503;

class RecipeBook : public testing::Test {
protected:
    void openFromMenu(int truck, int level) {
        prepare(game, {.truck = truck, .level = level, .taught = true});
        passSplash(game);
        game.show<UI_TopPanel>()->AddLevelscreen();
        game.wait(1.2);
        press("NewUI_TP_RecipeBTN.png");
    }
    void press(std::string_view pictureOrText) {
        game.tap(pictureOrText);
        game.wait(1.2);
    }
    /// Drags the list until the group's button is in view.
    void openGroup(int dish) {
        // The drags all go one way, so a group that has already scrolled past is not brought back.
        // Callers opening several groups need to take them in list order. After ten drags the tap
        // is made anyway, so a button that never appears cannot loop forever.
        const std::string picture = getRecipeThumbName(dish, true);
        for (int drags = 0; drags < 10 && !isInFullView(picture); ++drags) {
            game.drag({250, 200}, {250, 300}, 1);
            game.wait(0.5);
        }
        game.tap(picture);
    }
    bool isInFullView(std::string_view picture) const {
        const std::vector<ShownItem> items = game.shown(picture);
        // Less than one unit may be clipped: a button 80 high counts once more than 79 of it is
        // visible. A picture that is not shown at all gives false.
        return !items.empty() && items[0].visibleBox.size.height > items[0].box.size.height - 1;
    }

    LevelPlay game;
};

TEST_F(RecipeBook, OpensOnTheFirstDishWhichCannotBePractisedWhileLocked) {
    openFromMenu(1, 1);
    EXPECT_EQ(game.find<ScrollView>()->content()->children().size(), 7u);
    EXPECT_TRUE(game.shows("RM_Icecream_New.png"));
    EXPECT_FALSE(game.shows("NewReciSubButton_1.png"));
    press("Unlock At Level 9");
    EXPECT_FALSE(isPractice);

    press("NewRT_Burger_New.png");
    EXPECT_TRUE(game.shows("Practice") && game.shows("RM_Burger_New1.png"));
    EXPECT_EQ(game.shown("NewReciSubButton_0.png").size(), 3u);
    press("NewRT_ST_BurgerVeg.png");
    EXPECT_TRUE(game.shows("Unlock At Level 24") && game.shows("RM_BurgerVEg_New.png"));
    EXPECT_FALSE(game.shows("RM_Burger_New1.png"));

    press("NewUIPopupClose4.png");
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
}

TEST_F(RecipeBook, ThePracticeButtonAndACrowdedRowOfVariantsStandWhereTheBookPutsThem) {
    openFromMenu(5, 50);
    EXPECT_EQ(game.shown(kPractice).at(0).box.centre(), (Vec2{693, 168}));
    openGroup(510);
    // openGroup returns straight after its tap, unlike press, so time must pass before positions
    // are read.
    game.wait(1.2);
    std::vector<float> row;
    for (const char* button : {"NewReciSubButton_0.png", "NewReciSubButton_1.png"})
        for (const ShownItem& item : game.shown(button)) {
            EXPECT_EQ(item.box.centre().y, 467);
            row.push_back(item.box.centre().x);
        }
    // Buttons were gathered picture by picture, not left to right, so they need sorting before
    // neighbours can be compared.
    std::ranges::sort(row);
    ASSERT_GE(row.size(), 2u);
    // Here 503 is an x coordinate, not the dish id; the next button stands at 609.
    EXPECT_EQ(row[0], 503);
    EXPECT_EQ(row[1], 503 + 106);
}

TEST_F(RecipeBook, UnlockLevelsCountAcrossRestaurants) {
    openFromMenu(3, 1);
    openGroup(507);
    EXPECT_TRUE(game.shows("Unlock At Level 105"));
}

TEST_F(RecipeBook, PracticeStartsALevelInWhichEverybodyOrdersTheChosenDish) {
    openFromMenu(1, 5);
    press("NewRT_Burger_New.png");
    press("NewRT_ST_BurgerChese.png");
    press(kPractice);
    ASSERT_EQ(game.screen(), "Truck1_USA");
    EXPECT_TRUE(game.shows("Skip"));
    EXPECT_EQ(SelectedHintActivity, kCheeseburger);
    EXPECT_EQ(LevelTotalCustomer, 10);
    EXPECT_EQ(LevelGoalDish, 20);
    // Each of the first 20 entries must hold exactly one dish, the chosen one.
    EXPECT_THAT(std::vector(CustActivity.begin(), CustActivity.begin() + 20), Each(ElementsAre(kCheeseburger)));
    EXPECT_THAT(LikeCustomer, Each(kGivesNoLike));
    EXPECT_TRUE(game.waitUntilShown(findRunningDish(kCheeseburger)->picture));
    ASSERT_TRUE(game.waitForPopup("WalkThroughHint"));

    const int coins = getCoin();
    // The bot stops once this flag is true, so a value left over from earlier would meet the
    // condition before anything was played.
    isLevelOpen = false;
    navigation.worldMap.leadTo(sceneOf<Layer>);
    EXPECT_TRUE(Bot(game).playUntil([] { return isLevelOpen; }, 300));
    EXPECT_EQ(getCoin(), coins);
}

TEST_F(RecipeBook, InsideALevelItPausesPlayAndOffersNoPractice) {
    game.start({.truck = 1, .level = 5});
    press("NewRecipeComButton.png");
    press("NewRT_Burger_New.png");
    EXPECT_TRUE(game.shows("RM_Burger_New1.png"));
    EXPECT_FALSE(game.shows(kPractice));
    EXPECT_FALSE(game.truck().isListening());

    press("NewUIPopupClose4.png");
    EXPECT_FALSE(game.hasPopup("RecipeScreen"));
    EXPECT_TRUE(game.truck().isListening());
}

TEST_F(RecipeBook, VariantsWithoutAButtonLeaveNoGap) {
    reachLevel(11, 1);
    // First dish 511 plus three variants, so ids 511 to 514. 512 has no button and is parked,
    // while 513 still gets a place in the row.
    const DishGroup crab{511, 3};
    EXPECT_EQ(variantButtonPosition(crab, 512), kParked);
    EXPECT_EQ(variantButtonPosition(crab, 513), (Vec2{649, 467}));
}

TEST_F(RecipeBook, EveryGroupOfEveryRestaurantCanBeOpened) {
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        SCOPED_TRACE(truck);
        reachLevel(truck, 1);
        game.show<RecipeScreen>();
        game.wait(1);
        for (const DishGroup group : recipeGroups()) {
            openGroup(group.first);
            EXPECT_TRUE(game.shows(getRecipeMainPanelName(group.first))) << group.first;
        }
        // Covers the dishes that the loop above does not open, since it visits just the first of
        // each group.
        for (const int dish : runningRestaurant()->finalDishIds())
            EXPECT_NE(assets().picture(getRecipeMainPanelName(dish)), nullptr) << dish;
    }
    EXPECT_THAT(game.missingArt(), IsEmpty());
}

class Practice : public testing::TestWithParam<int> {
protected:
    // A failed ASSERT leaves this helper but not the calling loop, so the remaining dishes are
    // still played.
    void playToTheEnd(int dish) {
        constexpr double kLongestRun = 400;
        SCOPED_TRACE(dish);
        prepare(game, {.truck = GetParam(), .level = std::max(findRunningDish(dish)->opensAt, 1), .taught = true});
        const int coins = getCoin();
        isLevelOpen = false;
        startPractice(dish);
        game.step();
        Bot bot(game);
        ASSERT_TRUE(bot.playUntil([] { return isLevelOpen; }, kLongestRun)) << bot.situation();
        EXPECT_EQ(CustCountGL, 10);
        EXPECT_EQ(getCoin(), coins);
        // The flag can be set while the truck is still on screen; waiting for it to go keeps one
        // round from running into the next.
        EXPECT_TRUE(game.waitUntil([this] { return !game.find<FoodTruck>(); }));
    }

    Game game;
};

TEST_P(Practice, EveryDishOfTheBookIsPlayedToTheEndFromTheLevelThatOpensIt) {
    // recipeGroups takes no truck, so the restaurant has to be set up before the loop asks for its
    // groups.
    prepare(game, {.truck = GetParam()});
    navigation.worldMap.leadTo(sceneOf<Layer>);
    for (const DishGroup group : recipeGroups())
        for (int dish = group.first; dish <= group.first + group.variants; ++dish)
            if (variantButtonPosition(group, dish) != kParked)
                playToTheEnd(dish);
}

// Range excludes its end, hence the + 1 to include the last truck.
INSTANTIATE_TEST_SUITE_P(, Practice, testing::Range(1, kTruckCount + 1),
                         [](const auto& truck) { return format("Truck%02d", truck.param); });

} // namespace
} // namespace quillan

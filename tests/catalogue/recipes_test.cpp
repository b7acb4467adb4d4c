/*
 * Checks what a dish earns, how long it cooks, which picture it shows and which dish is served
 * when one is drawn. Coins and times follow the levels of the ingredients and appliances, while
 * pictures and draws also depend on the level reached. Most cases therefore call reachLevel first
 * and then raise single items with setItemLevel. Draws are random, so their shares are measured
 * over many tries.
 */
#include "catalogue/recipes.h"

#include <gmock/gmock.h>

#include "catalogue/dish_variants.h"
#include "catalogue/item_values.h"
#include "catalogue/reached_level.h"
#include "catalogue/recipe_pages.h"
#include "records/items.h"

namespace quillan {
namespace {

TEST(Recipes, ADishEarnsItsIngredientsCoins) {
    reachLevel(1, 25);
    EXPECT_THAT(getRecipe(505), testing::ElementsAre(54, 55, 53, 51));
    EXPECT_EQ(getActivityCoin(1, 1, 505, false), 20);
    EXPECT_EQ(getActivityCoin(1, 1, 505, true), 11 + 11 + 5 + 11);
    // Taking one of the four ingredients to step 4 raises the dish from 20 to 26 coins, which
    // shows that the sum follows each ingredient's own level.
    setItemLevel(1, 1, 54, 4);
    EXPECT_EQ(getActivityCoin(1, 1, 505, false), 26);
    EXPECT_EQ(getActivityCoin(1, 1, 515, false), 0);
}

TEST(Recipes, UpgradesCookFasterAndBurnLater) {
    reachLevel(1, 4);
    const struct {
        int level;
        float cook, burn;
    } cases[] = {{kLockedItem, 7, 11}, {1, 5, 13}, {2, 4, 14}, {4, 2, 16}};
    // Cooking and burning times add up to 18 in each case: 7 + 11 when locked, 2 + 16 at step 4.
    // Each second saved in cooking is a second gained before burning. With the last flag set the
    // time is 4 whatever the level.
    for (const auto& [level, cook, burn] : cases) {
        setItemLevel(1, 1, 1003, level);
        EXPECT_EQ(getActivityPatience(1, 1, 503, false, false), cook);
        EXPECT_EQ(getActivityPatience(1, 1, 503, false, true), 4);
        EXPECT_EQ(getItemBurningTime(1, 1, 1003), burn);
    }
    // The appliance is still at step 4, which burned after 16 at level 4. At level 3 the same step
    // lasts three times as long, 48.
    WhichLevel = 3;
    EXPECT_EQ(getItemBurningTime(1, 1, 1003), 48);
    reachLevel(5, 1);
    EXPECT_EQ(getItemBurningTime(5, 5, 1004), 13);
    EXPECT_EQ(getActivityPatience(5, 5, 508, false, false), 2);

    // Italy's gelato takes the time of the karahi, not of the scoop that serves it.
    reachLevel(16, 27);
    setItemLevel(16, 16, 1004, 3);
    EXPECT_EQ(getActivityPatience(16, 16, 510, false, false), 3);
}

TEST(Recipes, PicturesShowBurningAndProgress) {
    EXPECT_EQ(getItemImageName(31, true), getItemImageName(516, true));
    EXPECT_NE(getItemImageName(31, true), getItemImageName(31, false));

    setRunningRestaurant(2);
    EXPECT_EQ(getItemImageName(502, true), "INTP1_Rec_SamosaWithRed.png");
    EXPECT_EQ(getItemImageName(512, true), "INTP1_Rec_GajarHalavo_Burn.png");
    EXPECT_EQ(getItemImageName(516, false) + getItemImageName(51, false), "");

    // The levels sit on either side of the two changes: the picture turns at 8 and again at 14.
    for (auto [reach, ending] :
         {std::pair{7, "Tomato.png"}, {8, "Cabage.png"}, {13, "Cabage.png"}, {14, "DogSalad.png"}}) {
        reachLevel(4, reach);
        EXPECT_THAT(getItemImageName(503, false), testing::EndsWith(ending));
    }
}

TEST(DishVariants, ADrawBecomesAnAvailableMemberOfItsGroup) {
    using Shares = std::map<int, double>;
    // In restaurant 1 the draw falls on the two latest variants open: 502 and 503 at level 3, 503
    // and 504 at 24, 504 and 505 at 25. In restaurant 6 a drawn 509 is never served itself: half
    // go to 510, and the other half is split between 507 and 508.
    const struct {
        int truck, level, drawn;
        Shares shares;
    } cases[] = {
        {2, 1, 501, {{501, 1}}},
        {2, 50, 501, {{501, 1. / 3}, {502, 1. / 3}, {503, 1. / 3}}},
        {2, 50, 502, {{502, 1}}},
        {2, 1, 504, {{504, 1}}},
        {1, 3, 502, {{502, .5}, {503, .5}}},
        {1, 24, 502, {{503, .5}, {504, .5}}},
        {1, 25, 502, {{504, .5}, {505, .5}}},
        {6, 32, 507, {{507, .5}, {508, .5}}},
        {6, 50, 509, {{507, .25}, {508, .25}, {510, .5}}},
        {6, 50, 514, {{511, 1. / 3}, {512, 1. / 3}, {513, 1. / 3}}},
        {11, 11, 507, {{507, 1}}},
        {11, 50, 508, {{507, .5}, {509, .5}}},
        {11, 50, 511, {{511, .5}, {513, .5}}},
        {15, 1, 511, {{509, 1}}},
        {15, 26, 509, {{510, 1}}},
        {15, 29, 510, {{511, 1}}},
    };
    constexpr int kDraws = 1000;
    for (const auto& [truck, level, drawn, shares] : cases) {
        SCOPED_TRACE(testing::Message() << "truck " << truck << ", level " << level << ", dish " << drawn);
        reachLevel(truck, level);
        Shares seen;
        for (int draw = 0; draw < kDraws; ++draw)
            seen[drawDishVariant(drawn)] += 1.0 / kDraws;
        // The sizes are compared before the loop below, because looking up a dish that was never
        // drawn would add it to the map with a share of 0.
        EXPECT_EQ(seen.size(), shares.size());
        for (auto [dish, share] : shares)
            EXPECT_NEAR(seen[dish], share, 0.06) << dish;
    }
}

TEST(DishVariants, OrdersAndTheRecipeBookGroupDishesEachTheirOwnWay) {
    // Sheffield's book shows bangers with and without mash together; customers ask for either as a dish of its own.
    setRunningRestaurant(12);
    EXPECT_EQ(getRSubitemList()[1], 1);
    EXPECT_EQ(baseDishOf(503), 503);
    // Rio's three soups share a page, yet each is drawn on its own before the richest one open is served.
    setRunningRestaurant(15);
    EXPECT_EQ(getRSubitemList().back(), 2);
    for (int soup : {509, 510, 511})
        EXPECT_EQ(baseDishOf(soup), soup);
}

} // namespace
} // namespace quillan

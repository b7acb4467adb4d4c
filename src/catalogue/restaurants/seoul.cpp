/*
 * Describes the Seoul restaurant, truck 6, and adds rules for choosing among the variants of its
 * two grilled meats. The tables list four plates for each meat, but one of each four is not to be
 * served, so a function per meat builds the list of candidates from the dishes available at that
 * moment. The rules table ties dish ids to these functions, and the Restaurant object hands both
 * tables and rules to the game.
 */
#include "catalogue/restaurants/catalogues.h"

#include "catalogue/dish_variants.h"
#include "engine/random.h"

namespace quillan {
namespace {

// Lettuce (59) goes into both meats but opens at 12, with the beef plate 508, long before pork
// (58) at 28.
constexpr KitchenItem kIngredients[] = {
    {51, 2, "Wine Glass", "UPKOT1SWineGlass.png"},
    {52, 1, "Gyeran-ppang", "UPKOT1SCupCake.png"},
    {53, 16, "Bowl", "UPKOT1SSoupBowl.png"},
    {54, 6, "Chicken Piece", "UPKOT1SChickenRaw.png"},
    {55, 20, "Honey Mustard", "UPKOT1SChickenChutney.png"},
    {56, 24, "Softy Cone", "UPKOT1SSofty.png"},
    {57, 10, "Beef", "UPKOT1SRollBeef.png"},
    {58, 28, "Pork", "UPKOT1SCubeBeef.png"},
    {59, 12, "Lettuce", "UPKOT1SBeefVeg.png"},
    {60, 34, "Noodles + Potato", "UPKOT1SBeefPotato.png"},
    {61, 36, "Rice + Dipping Sauce", "UPKOT1SBeefRice.png"},
};

// The Grill opens at 10 with the beef, the earlier of its two meats. Its path has two steps of
// speed and an empty third, which keeps the three-step form. The Deep Fryer has the effects of
// kOneMoreBurner, with the last two pairs in reverse order.
constexpr KitchenItem kAppliances[] = {
    {1001, 2, "Wine Bottle", "UPKOT1SWineMachine.png", kTwoMoreServings},
    {1002,
     1,
     "Oven",
     "UPKOT1SCupCakeMachine.png",
     {{kExtraPortion, kQuicker}, {kExtraPortion, kSlowerBurn}, {kQuicker, kSlowerBurn}}},
    {1003, 16, "Tteokbokki Pot", "UPKOT1SSoupMachine.png", kTwoMoreServings},
    {1004,
     6,
     "Deep Fryer",
     "UPKOT1SChickenFryerMachine.png",
     {{kExtraPortion, kQuicker}, {kSlowerBurn, kQuicker}, {kSlowerBurn, kQuicker}}},
    {1005, 24, "Softy Machine", "UPKOT1SSoftyMachine.png", kOneMoreServing},
    {1006, 10, "Grill", "UPKOT1SBeefStove.png", {{kQuicker}, {kQuicker}, {}}},
    {1007, 10, "Storage", "UPKOT1SStorage.png", kStorageUpgrades},
};

// A plate may open later than its ingredients: 512 opens at 30, though pork is there from 28 and
// lettuce from 12. 509 and 514 are the plates the candidate functions keep out, and both are
// marked neverTaught. 515 to 518 hold only a level and a picture; the levels repeat those of 509,
// 510, 513 and 514, in that order.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 2,
     .name = "Bokbunja Ju",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "KOT1FoodWine.png",
     .page = {"KOT1SRTWine.png", "KOT1SRTWine.png", "KOT1SRTMWine.png"}},
    {.id = 502,
     .opensAt = 1,
     .name = "Gyeran-ppang",
     .recipe = {52},
     .cookItem = 1002,
     .picture = "KOT1FoodCupCake.png",
     .burntPicture = "KOT1FoodCupCakeBurned.png",
     .page = {"KOT1SRTCupCake.png", "KOT1SRTCupCake.png", "KOT1SRTMCupCake.png"}},
    {.id = 503,
     .opensAt = 16,
     .name = "Tteokbokki",
     .recipe = {53},
     .cookItem = 1003,
     .picture = "KOT1FoodSoup.png",
     .page = {"KOT1SRTSoup.png", "KOT1SRTSoup.png", "KOT1SRTMSoup.png"}},
    {.id = 504,
     .opensAt = 6,
     .name = "Fried Chicken",
     .recipe = {54},
     .cookItem = 1004,
     .picture = "KOT1FoodChicken.png",
     .burntPicture = "KOT1FoodChickenBurned.png",
     .page = {"KOT1SRTChicken.png", "KOT1SRTChickenOnly.png", "KOT1SRTMChickenOnly.png", 2}},
    {.id = 505,
     .opensAt = 20,
     .name = "Fried Chicken",
     .recipe = {54, 55},
     .cookItem = 1004,
     .variantOf = 504,
     .picture = "KOT1FoodChickenChutney.png",
     .page = {"KOT1SRTChicken.png", "KOT1SRTChickenWithChutney.png", "KOT1SRTMChickenWithChutney.png", 2}},
    {.id = 506,
     .opensAt = 24,
     .name = "Softy",
     .recipe = {56},
     .cookItem = 1005,
     .picture = "KOT1FoodSofty.png",
     .page = {"KOT1SRTSofty.png", "KOT1SRTSofty.png", "KOT1SRTMSofty.png"}},
    {.id = 507,
     .opensAt = 10,
     .name = "Unli Samgyupsal",
     .recipe = {57},
     .cookItem = 1006,
     .picture = "KOT1FoodRollBeef.png",
     .burntPicture = "KOT1FoodRollBeefBurned.png",
     .page = {"KOT1SRTRollBeef.png", "KOT1SRTRollBeefOnly.png", "KOT1SRTMRollBeefOnly.png", 2}},
    {.id = 508,
     .opensAt = 12,
     .name = "Unli Samgyupsal",
     .recipe = {57, 59},
     .cookItem = 1006,
     .variantOf = 507,
     .picture = "KOT1FoodRollBeefVeg.png",
     .page = {"KOT1SRTRollBeef.png", "KOT1SRTRollBeefVeg.png", "KOT1SRTMRollBeefVeg.png", 2}},
    {.id = 509,
     .opensAt = 32,
     .name = "Unli Samgyupsal",
     .recipe = {57, 59, 60},
     .cookItem = 1006,
     .variantOf = 507,
     .neverTaught = true,
     .picture = "KOT1FoodRollBeefVegPotato.png",
     .page = {"KOT1SRTRollBeef.png", "KOT1SRTRollBeefVegPotato.png", "KOT1SRTMRollBeefVegPotato.png", 2}},
    {.id = 510,
     .opensAt = 36,
     .name = "Unli Samgyupsal",
     .recipe = {57, 59, 61},
     .cookItem = 1006,
     .variantOf = 507,
     .picture = "KOT1FoodRollBeefVegRice.png",
     .page = {"KOT1SRTRollBeef.png", "KOT1SRTRollBeefVegRice.png", "KOT1SRTMRollBeefVegRice.png", 2}},
    {.id = 511,
     .opensAt = 28,
     .name = "Samgyupsal Gui",
     .recipe = {58},
     .cookItem = 1006,
     .picture = "KOT1FoodCubeBeef.png",
     .burntPicture = "KOT1FoodCubeBeefBurned.png",
     .page = {"KOT1SRTCubeBeef.png", "KOT1SRTCubeBeefOnly.png", "KOT1SRTMCubeBeefOnly.png", 2}},
    {.id = 512,
     .opensAt = 30,
     .name = "Samgyupsal Gui",
     .recipe = {58, 59},
     .cookItem = 1006,
     .variantOf = 511,
     .picture = "KOT1FoodCubeBeefVeg.png",
     .page = {"KOT1SRTCubeBeef.png", "KOT1SRTCubeBeefVeg.png", "KOT1SRTMCubeBeefVeg.png", 2}},
    {.id = 513,
     .opensAt = 34,
     .name = "Samgyupsal Gui",
     .recipe = {58, 59, 60},
     .cookItem = 1006,
     .variantOf = 511,
     .picture = "KOT1FoodCubeBeefVegPotato.png",
     .page = {"KOT1SRTCubeBeef.png", "KOT1SRTCubeBeefPotato.png", "KOT1SRTMCubeBeefPotato.png", 2}},
    {.id = 514,
     .opensAt = 38,
     .name = "Samgyupsal Gui",
     .recipe = {58, 59, 61},
     .cookItem = 1006,
     .variantOf = 511,
     .neverTaught = true,
     .picture = "KOT1FoodCubeBeefVegRice.png",
     .page = {"KOT1SRTCubeBeef.png", "KOT1SRTCubeBeefRice.png", "KOT1SRTMCubeBeefRice.png", 2}},
    {.id = 515, .opensAt = 32, .picture = "KOT1FoodRollBeefPotato.png"},
    {.id = 516, .opensAt = 36, .picture = "KOT1FoodRollBeefRice.png"},
    {.id = 517, .opensAt = 34, .picture = "KOT1FoodCubeBeefPotato.png"},
    {.id = 518, .opensAt = 38, .picture = "KOT1FoodCubeBeefRice.png"},
};

constexpr InteriorItem kInterior[] = {
    {11001, 1, "Family Table", "KOT1SDecFamilyTable%d.png", "PopKOT1SDecFamilyTable%d.png"},
    {11002, 5, "Wall Frame", "KOT1SDecWallframe%d.png", "PopKOT1SDecWallframe%d.png"},
    {11003, 10, "Decoration", "KOT1SDecDecoration%d.png", "PopKOT1SDecDecoration%d.png"},
    {11004, 15, "Flower Pot", "KOT1SDecFlowerPot%d.png", "PopKOT1SDecFlowerPot%d.png"},
    {11005, 45, "Dining Table", "KOT1SDecDiningTable%d.png", "PopKOT1SDecDiningTable%d.png"},
    {11006, 35, "Floor Mat", "KOT1SDecFloorMat%d.png", "PopKOT1SDecFloorMat%d.png"},
    {11007, 25, "Partition", "KOT1SDecPartition%d.png", "PopKOT1SDecPartition%d.png"},
    {11008, 47, "Water Decor", "KOT1SDecWaterDecor%d.png", "PopKOT1SDecWaterDecor%d.png"},
    {11009, 20, "Cushion", "KOT1SDecCushion%d.png", "PopKOT1SDecCushion%d.png"},
    {11010, 40, "Lamp", "KOT1SDecLamp%d.png", "PopKOT1SDecLamp%d.png"},
};

// Level 1 is at index 0. The figures are not sorted: they fall at level 24 (676 to 659) and again
// at level 28 (805 to 786).
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   63,   63,   84,   107,  145,  162,  // to level 10
    186,  224,  267,  291,  346,  349,  376,  416,  492,  549,  // to level 20
    579,  627,  676,  659,  713,  753,  805,  786,  837,  909,  // to level 30
    958,  1075, 1140, 1295, 1346, 1446, 1567, 1684, 1768, 1868, // to level 40
    1905, 2009, 2102, 2170, 2170, 2183, 2196, 2209, 2221, 2234, // to level 50
};

/// The kitchen cannot make beef with potato (509), so its chance goes to the other beef dishes.
std::vector<int> beefDishes() {
    // The pair is the first and last id of a range, which is why 509 can turn up in the result.
    std::vector<int> dishes = availableDishes({507, 510});
    for (int& dish : dishes) {
        // Replacing in place keeps the length, so the share of 509 moves and does not vanish: 507,
        // 508, 509, 510 becomes 507, 508, 510, 510, and 510 has two places of four. Without 510,
        // the place goes to 507 or 508 at random. Those two are not checked, which relies on their
        // opening at 10 and 12, well before 509 at 32.
        if (dish == 509)
            dish = isDishAvailable(510) ? 510 : 507 + randomBelow(2);
    }
    return dishes;
}

/// Nor can it make pork with rice (514).
std::vector<int> porkDishes() {
    // 514 is the last pork id, so ending the range at 513 is enough to drop it, and the other
    // plates share its chance evenly. Beef needs a replacement because 509 lies inside its range.
    return availableDishes({511, 513});
}

// The table stores the functions, not their results, so the list is built afresh on each call.
// Keys and candidates are separate: 514 is a key, yet porkDishes leaves it out. A change to the
// ids of a family has to be made here and in its function.
constexpr VariantRule kVariantRules[] = {
    {.keys = {507, 509}, .candidates = beefDishes},
    {.keys = {511, 514}, .candidates = porkDishes},
};

} // namespace

// lastFinalDish is 514, so the picture-only entries from 515 on are not finished dishes.
// variantRules has to stay between lastFinalDish and interior, as designated initializers must
// follow the order of the members.
constinit const Restaurant kSeoulCatalogue{
    .truck = 6,
    .code = "KOT1S",
    .internalName = "KOREAT1Seoul",
    .configuredFlag = "setKOT1SInitOnce",
    .sheetCount = 4,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .cardPictures = {.food = 115, .kitchen = 115},
    .dishes = kDishes,
    .lastFinalDish = 514,
    .variantRules = kVariantRules,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

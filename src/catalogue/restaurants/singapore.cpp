/*
 * Describes a drinks restaurant purely as constant data, with no functions of its own. Dishes
 * refer by id to glasses and toppings in the ingredient table and to machines in the appliance
 * table, and the Restaurant object at the end gathers the tables with a few settings. The sling is
 * the one drink with variants; the others stand alone. No dish here has a burnt picture, and the
 * restaurant sets replacesNoBurningRule.
 */
#include "catalogue/restaurants/catalogues.h"

namespace quillan {
namespace {

// Most rows are the vessel a drink is served in; 57 and 58 are toppings that appear only in sling
// recipes, after glass 56. The second number matches the level of the dish that first needs the
// item: berries have 6, and so does dish 507.
constexpr KitchenItem kIngredients[] = {
    {51, 18, "Juice Glass", "UPSIT1BOrangeJuiceGlass.png"},
    {52, 30, "Cedar Bottle", "UPSIT1BGreenBeer.png"},
    {53, 26, "Glass", "UPSIT1BPinkJuice.png"},
    {54, 14, "Beer Glass", "UPSIT1BBeerGlass.png"},
    {55, 2, "Glass", "UPSIT1BSugarGlass.png"},
    {56, 1, "Sling Glass", "UPSIT1BSlingGlass.png"},
    {57, 6, "Red Berries", "UPSIT1BSlingStrawbeery.png"},
    {58, 22, "Lemon", "UPSIT1BSlingLemon.png"},
    {59, 10, "Cocktail Glass", "UPSIT1BCocktailGlass.png"},
};

// Machines open at the same level as the first drink made in them, for example the beer barrel and
// dish 504 at 14. The drink bucket spells out its upgrades instead of using a shared constant:
// each of its three steps gives an extra portion and quicker work together. The storage picture
// does not start with the restaurant code, so picture names cannot be built from that code.
constexpr KitchenItem kAppliances[] = {
    {1001, 18, "Juicer", "UPSIT1BOrangeJuiceMachine.png", kTwoMoreServings},
    {1002, 26, "Mixing Bowl", "UPSIT1BPinkJuiceBowl.png", kTwoMoreServings},
    {1003, 14, "Beer Barrel", "UPSIT1BBeerDrum.png", kTwoMoreServings},
    {1004, 2, "Sugarcane Machine", "UPSIT1BSugarcaneMachine.png", kOneMoreServing},
    {1005,
     1,
     "Drink Bucket",
     "UPSIT1BSlingBottels.png",
     {{kExtraPortion, kQuicker}, {kExtraPortion, kQuicker}, {kExtraPortion, kQuicker}}},
    {1006, 10, "Cocktail Shaker", "UPSIT1BCocktailBottles.png", kTwoMoreServings},
    {1007, 10, "Storage", "SingT1Storage.png", kStorageUpgrades},
};

// These names are string literals with static lifetime, so the dish can refer to the array without
// owning it. The array must stand before the dish table because dish 509 uses it there.
constexpr const char* kCocktailFrames[] = {"SIT1BFoodNitroCocktail0.png", "SIT1BFoodNitroCocktail1.png",
                                           "SIT1BFoodNitroCocktail2.png"};

// Each drink opens at the highest level among its ingredients: dish 508 needs glass 56 at level 1
// and lemon 58 at 22, so it opens at 22. Berries and lemon are never combined in one recipe. Dish
// 502 uses its own bottle, 52, as cookItem because no machine makes it. Dish 509 has a list of
// frames in addition to its single picture.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 18,
     .name = "Orange Juice",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "SIT1BFoodOrangeJuice.png",
     .page = {"SIT1BRTOrangeJuice.png", "SIT1BRTOrangeJuice.png", "SIT1BRTMOrangeJuice.png"}},
    {.id = 502,
     .opensAt = 30,
     .name = "Cedar Drink",
     .recipe = {52},
     .cookItem = 52,
     .picture = "SIT1BFoodGreenBeer.png",
     .page = {"SIT1BRTGreenBeer.png", "SIT1BRTGreenBeer.png", "SIT1BRTMGreenBeer.png"}},
    {.id = 503,
     .opensAt = 26,
     .name = "Bandung Cincau",
     .recipe = {53},
     .cookItem = 1002,
     .picture = "SIT1BFoodPinkJuice.png",
     .page = {"SIT1BRTPinkJuice.png", "SIT1BRTPinkJuice.png", "SIT1BRTMPinkJuice.png"}},
    {.id = 504,
     .opensAt = 14,
     .name = "Tiger Beer",
     .recipe = {54},
     .cookItem = 1003,
     .picture = "SIT1BFoodBeer.png",
     .page = {"SIT1BRTSugarcaneBeer.png", "SIT1BRTSugarcaneBeer.png", "SIT1BRTMSugarcaneBeer.png"}},
    {.id = 505,
     .opensAt = 2,
     .name = "Sugarcane Juice",
     .recipe = {55},
     .cookItem = 1004,
     .picture = "SIT1BFoodSugarCane.png",
     .page = {"SIT1BRTSugarcaneJuice.png", "SIT1BRTSugarcaneJuice.png", "SIT1BRTMSugarcaneJuice.png"}},
    {.id = 506,
     .opensAt = 1,
     .name = "Singapore Sling",
     .recipe = {56},
     .cookItem = 1005,
     .picture = "SIT1BFoodSling.png",
     .page = {"SIT1BRTSling.png", "SIT1BRTSlingOnly.png", "SIT1BRTMSlingOnly.png", 2}},
    {.id = 507,
     .opensAt = 6,
     .name = "Singapore Sling",
     .recipe = {56, 57},
     .cookItem = 1005,
     .variantOf = 506,
     .picture = "SIT1BFoodSlingStrawberry.png",
     .page = {"SIT1BRTSling.png", "SIT1BRTSlingStrwBerry.png", "SIT1BRTMSlingStrwBerry.png", 2}},
    {.id = 508,
     .opensAt = 22,
     .name = "Singapore Sling",
     .recipe = {56, 58},
     .cookItem = 1005,
     .variantOf = 506,
     .picture = "SIT1BFoodSlingLemon.png",
     .page = {"SIT1BRTSling.png", "SIT1BRTSlingLemon.png", "SIT1BRTMSlingLemon.png", 2}},
    {.id = 509,
     .opensAt = 10,
     .name = "Nitrogen Cocktail",
     .recipe = {59},
     .cookItem = 1006,
     .picture = "SIT1BFoodNitroCocktail.png",
     .frames = kCocktailFrames,
     .page = {"SIT1BRTCocktail.png", "SIT1BRTCocktail.png", "SIT1BRTMCocktail.png"}},
};

// The ids, not the row positions, are what the interior groups refer to, so a row can be reworded
// freely but its id must stay. Each pattern takes one integer for %d.
constexpr InteriorItem kInterior[] = {
    {11001, 1, "Hanging Bed", "SIT1BDecHangingBed%d.png", "PopSIT1BDecHangingBed%d.png"},
    {11002, 5, "Beach Chair", "SIT1BDecBeachChair%d.png", "PopSIT1BDecBeachChair%d.png"},
    {11003, 10, "Boat", "SIT1BDecBoat%d.png", "PopSIT1BDecBoat%d.png"},
    {11004, 15, "Dining Table", "SIT1BDecDiningTable%d.png", "PopSIT1BDecDiningTable%d.png"},
    {11005, 45, "Stool", "SIT1BDecStool%d.png", "PopSIT1BDecStool%d.png"},
    {11006, 35, "Lounge Chair", "SIT1BDecLoungeChair%d.png", "PopSIT1BDecLoungeChair%d.png"},
    {11007, 25, "Lamp", "SIT1BDecLamp%d.png", "PopSIT1BDecLamp%d.png"},
    {11008, 47, "Direction Board", "SIT1BDecDirectionBoard%d.png", "PopSIT1BDecDirectionBoard%d.png"},
    {11009, 20, "Swimming Pool Fun", "SIT1BDecSwimmingPoolFun%d.png", "PopSIT1BDecSwimmingPoolFun%d.png"},
    {11010, 40, "Music Intrument", "SIT1BDecMusic%d.png", "PopSIT1BDecMusic%d.png"},
};

// Index 0 is level 1. The figures fall at levels 14, 18, 26, 30 and 45; the first four are levels
// at which a new drink opens, such as beer at 14, where 329 becomes 317. A check that demands
// rising values would reject this table.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   63,   90,   124,  154,  199,  216,  // to level 10
    244,  287,  329,  317,  357,  385,  427,  416,  462,  506,  // to level 20
    537,  596,  650,  701,  752,  714,  771,  829,  884,  860,  // to level 30
    896,  949,  1005, 1045, 1112, 1154, 1196, 1241, 1313, 1360, // to level 40
    1386, 1433, 1480, 1528, 1508, 1517, 1526, 1535, 1544, 1553, // to level 50
};

} // namespace

// Members not named here, variantRules among them, take their default values, so the sling
// variants have no special rule. The card picture values and heldItemHeight are set explicitly and
// replace the defaults for this restaurant alone. The tables are referred to by name and must be
// defined above this object.
constinit const Restaurant kSingaporeCatalogue{
    .truck = 7,
    .code = "SIT1B",
    .internalName = "SINGAPORET1Beach",
    .configuredFlag = "setSIT1BInitOnce",
    .sheetCount = 5,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .cardPictures = {.food = 115, .kitchen = 115},
    .dishes = kDishes,
    .lastFinalDish = 509,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .expectedIncome = kExpectedIncome,
    .replacesNoBurningRule = true,
    .heldItemHeight = -5,
};

} // namespace quillan

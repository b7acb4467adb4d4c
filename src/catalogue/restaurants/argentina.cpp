/*
 * Describes one restaurant as constant data: what the kitchen stocks, what cooks it, which dishes
 * can be ordered, the decor and the income expected per level. The tables refer to each other by
 * number: a dish lists ingredient ids in its recipe and names the item that cooks it, and the
 * decor groups list decor ids. The object at the end gathers the tables into one description. The
 * compiler does not check these ids, so changing one means changing each row that names it. The
 * unnamed namespace lets other catalogues use the same table names without a clash.
 */
#include "catalogue/restaurants/catalogues.h"

namespace quillan {
namespace {

// The second number is when the ingredient opens, and it has to agree with opensAt in the dishes:
// 54 opens at 29, and so does dish 507, the one recipe that uses it. An ingredient must not open
// later than a dish that needs it. Ingredient 53 opens at 14 along with dish 505, while dish 503
// also takes it but waits until 20.
constexpr KitchenItem kIngredients[] = {
    {51, 2, "Yerba Mate Bowl", "UPART1BSoupBowl.png"}, {52, 8, "Empanadas Raw", "UPART1BGughraRaw.png"},
    {53, 14, "Chimichurr", "UPART1BGreenChutney.png"}, {54, 29, "Sausage", "UPART1BSausage.png"},
    {55, 1, "Steak Raw", "UPART1BMeatRaw.png"},        {56, 11, "Baguette Raw", "UPART1BBreadRaw.png"},
    {57, 5, "Locro Bowl", "UPART1BLocroBowl.png"},     {58, 23, "Leek", "UPART1BLeek.png"},
    {59, 26, "Alfajores", "UPART1BMuffin.png"},        {60, 17, "Beef tenderloin", "UPART1BChickenRaw.png"},
    {61, 32, "Tomato Fries", "UPART1BFries.png"},
};

// An appliance opens together with the first dish cooked on it: 1003 opens at 1 for dish 504,
// although dish 507, also cooked there, comes at 29. The Oven spells out its three upgrade groups
// because it mixes effects, with slower burning from the second group on. Storage is named by no
// dish, so its opening at 10 is tied to no recipe.
constexpr KitchenItem kAppliances[] = {
    {1001, 2, "Yerba Mate Pot", "UPART1BSoupPot.png", kOneMoreServing},
    {1002, 8, "Oven", "UPART1BOven.png", {{kQuicker}, {kQuicker, kSlowerBurn}, {kQuicker, kSlowerBurn}}},
    {1003, 1, "Grill", "UPART1BGrill.png", kOneMoreBurner},
    {1004, 5, "Locro Pot", "UPART1BLocroPot.png", kOnlyQuicker},
    {1005, 17, "Deep Fryer", "UPART1BFryer.png", kOneMoreBurner},
    {1006, 10, "Storage", "UPART1BStorage.png", kStorageUpgrades},
};

// A variant repeats the recipe of its base dish and adds a topping: 503 is {52, 53} on top of 502,
// which is {52}. It keeps the base's cookItem and first page picture, and leaves the burnt picture
// to the base row. Dish 510 names no cookItem, so that field keeps its default. Designated
// initialisers must follow the order in which the struct declares its fields, so a new field
// cannot go just anywhere in a row.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 2,
     .name = "Yerba Mate",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "ART1BFFSoup.png",
     .page = {"ART1BRTSoup.png", "ART1BRTSoup.png", "ART1BRTMSoup.png"}},
    {.id = 502,
     .opensAt = 8,
     .name = "Empanadas",
     .recipe = {52},
     .cookItem = 1002,
     .picture = "ART1BFFGhughra.png",
     .burntPicture = "ART1BFFGhughraBurn.png",
     .page = {"ART1BRTGhughra.png", "ART1BRTGhughraOnly.png", "ART1BRTMGhughraOnly.png", 2}},
    {.id = 503,
     .opensAt = 20,
     .name = "Empanadas",
     .recipe = {52, 53},
     .cookItem = 1002,
     .variantOf = 502,
     .picture = "ART1BFFGhughraGreen.png",
     .page = {"ART1BRTGhughra.png", "ART1BRTGhughraTopping.png", "ART1BRTMGhughraTopping.png", 2}},
    {.id = 504,
     .opensAt = 1,
     .name = "Steak",
     .recipe = {55},
     .cookItem = 1003,
     .picture = "ART1BFFMeat.png",
     .burntPicture = "ART1BFFMeatBurn.png",
     .page = {"ART1BRTMeat.png", "ART1BRTMeatOnly.png", "ART1BRTMMeatOnly.png", 2}},
    {.id = 505,
     .opensAt = 14,
     .name = "Steak",
     .recipe = {55, 53},
     .cookItem = 1003,
     .variantOf = 504,
     .picture = "ART1BFFMeatGreen.png",
     .page = {"ART1BRTMeat.png", "ART1BRTMeatTopping.png", "ART1BRTMMeatTopping.png", 2}},
    {.id = 506,
     .opensAt = 11,
     .name = "Baguette",
     .recipe = {56},
     .cookItem = 1003,
     .picture = "ART1BFFBread.png",
     .burntPicture = "ART1BFFBreadBurn.png",
     .page = {"ART1BRTBread.png", "ART1BRTBreadOnly.png", "ART1BRTMBreadOnly.png", 2}},
    {.id = 507,
     .opensAt = 29,
     .name = "Baguette",
     .recipe = {56, 54},
     .cookItem = 1003,
     .variantOf = 506,
     .picture = "ART1BFFBreadSausage.png",
     .page = {"ART1BRTBread.png", "ART1BRTBreadTopping.png", "ART1BRTMBreadTopping.png", 2}},
    {.id = 508,
     .opensAt = 5,
     .name = "Locro",
     .recipe = {57},
     .cookItem = 1004,
     .picture = "ART1BFFLocro.png",
     .page = {"ART1BRTLocro.png", "ART1BRTLocroOnly.png", "ART1BRTMLocroOnly.png", 2}},
    {.id = 509,
     .opensAt = 23,
     .name = "Locro",
     .recipe = {57, 58},
     .cookItem = 1004,
     .variantOf = 508,
     .picture = "ART1BFFLocroLeek.png",
     .page = {"ART1BRTLocro.png", "ART1BRTLocroTopping.png", "ART1BRTMLocroTopping.png", 2}},
    {.id = 510,
     .opensAt = 26,
     .name = "Alfajores",
     .recipe = {59},
     .picture = "ART1BFFMuffin.png",
     .page = {"ART1BRTMuffin.png", "ART1BRTMuffin.png", "ART1BRTMMuffin.png"}},
    {.id = 511,
     .opensAt = 17,
     .name = "Milanesa",
     .recipe = {60},
     .cookItem = 1005,
     .picture = "ART1BFFChicken.png",
     .burntPicture = "ART1BFFChickenBurn.png",
     .page = {"ART1BRTChicken.png", "ART1BRTChickenOnly.png", "ART1BRTMChickenOnly.png", 2}},
    {.id = 512,
     .opensAt = 32,
     .name = "Milanesa",
     .recipe = {60, 61},
     .cookItem = 1005,
     .variantOf = 511,
     .picture = "ART1BFFChickenFries.png",
     .page = {"ART1BRTChicken.png", "ART1BRTChickenTopping.png", "ART1BRTMChickenTopping.png", 2}},
};

// Rows are in id order, not in the order of their second number, which runs from 1 for the Tree to
// 45 for the Fens. The picture names are patterns: %d takes a number, so one row covers a series
// of pictures, and a renamed picture has to keep the placeholder.
constexpr InteriorItem kInterior[] = {
    {11001, 40, "Backround", "ART1BDNameBG%d.png", "PopART1BDNameBG%d.png"},
    {11002, 15, "Wall Decoration", "ART1BDWallDecor%d.png", "PopART1BDWallDecor%d.png"},
    {11003, 45, "Fens", "ART1BDFens%d.png", "PopART1BDFens%d.png"},
    {11004, 1, "Tree", "ART1BDTree%d.png", "PopART1BDTree%d.png"},
    {11005, 30, "Chair", "ART1BDChair%d.png", "PopART1BDChair%d.png"},
    {11006, 10, "Black Fens", "ART1BDBlackFens%d.png", "PopART1BDBlackFens%d.png"},
    {11007, 35, "Flower Pot", "ART1BDFlowerPot%d.png", "PopART1BDFlowerPot%d.png"},
    {11008, 5, "Stairs", "ART1BDStair%d.png", "PopART1BDStair%d.png"},
    {11009, 20, "Lamp", "ART1BDLamp%d.png", "PopART1BDLamp%d.png"},
    {11010, 25, "Light", "ART1BDLight%d.png", "PopART1BDLight%d.png"},
};

// One value per level, starting at level 1, so level 11 is at index 10 and reads 186. The values
// do not rise at every step: level 44 has 1760 and level 45 has 1737, so code must not search the
// table as if it were sorted.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   57,   63,   84,   105,  132,  162,  // to level 10
    186,  207,  229,  315,  343,  358,  389,  418,  447,  566,  // to level 20
    585,  621,  703,  743,  782,  780,  820,  859,  941,  983,  // to level 30
    1008, 1095, 1141, 1187, 1284, 1313, 1362, 1447, 1498, 1551, // to level 40
    1596, 1650, 1704, 1760, 1737, 1747, 1757, 1768, 1778, 1788, // to level 50
};

} // namespace

// The use of constinit makes the build fail if this object cannot be initialised at compile time,
// so other static objects can read it at startup whatever the initialisation order. The four decor
// groups have sixteen places for ten ids, so 11001 to 11006 each serve two groups, and changing
// one of those touches both effects.
constinit const Restaurant kArgentinaCatalogue{
    .truck = 25,
    .code = "ART1B",
    .configuredFlag = "setART1BInitOnce",
    .sheetCount = 2,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 512,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

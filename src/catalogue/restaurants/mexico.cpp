/*
 * Describes the Mexican restaurant, truck 13, as constant tables that refer to one another by id
 * and meet in the Restaurant object at the end. Most of it follows the usual path from ingredient
 * through appliance to dish. Two cases do not: the Pitaya has no appliance, and the Torta Ahogada
 * has extra entries for its separate parts.
 */
#include "catalogue/restaurants/catalogues.h"

namespace quillan {
namespace {

// The Pitaya carries an upgrade path of its own, which the other ingredients leave at the default,
// because no appliance stands behind it to be upgraded. Its first step brings coins alone, so
// kRicherAndQuicker, which adds speed from the start, would not be the same.
constexpr KitchenItem kIngredients[] = {
    {51, 8, "Cup", "UPMXT1GTejuinoGlass.png"},
    {52, 17, "Lemon", "UPMXT1GTejuinoLemon.png"},
    {53, 14, "Pitaya", "UPMXT1GPitaya.png", {{kMoreCoins}, {kMoreCoins, kQuicker}, {kMoreCoins, kQuicker}}},
    {54, 1, "Jericalla Mixture", "UPMXT1GJericallaRaw.png"},
    {55, 11, "Raw Pastes", "UPMXT1GPasteRaw.png"},
    {56, 5, "Strawberry", "UPMXT1GStrawberryTopping.png"},
    {57, 23, "Celery", "UPMXT1GCelery.png"},
    {58, 20, "Meat", "UPMXT1GMeat.png"},
    {59, 26, "Extra Ingredients", "UPMXT1GOnion.png"},
    {60, 2, "Birria Dish", "UPMXT1GBirriaDish.png"},
};

// Storage is 1005 here but 1006 in other restaurants, so its id cannot be assumed. The Fire Oven
// cooks both Jericalla (504, level 1) and Paste (506, level 11), and so opens at 1.
constexpr KitchenItem kAppliances[] = {
    {1001, 8, "Jug", "UPMXT1GTejuinoJug.png", kTwoMoreServings},
    {1002, 1, "Fire Oven", "UPMXT1GFireOven.png", kTwoMoreBurners},
    {1003, 20, "Oven", "UPMXT1GElectricOven.png", kTwoMoreBurners},
    {1004, 2, "Birria Pot", "UPMXT1GBirriaPot.png", kTwoMoreServings},
    {1005, 10, "Storage", "UPMXT1GStorage.png", kStorageUpgrades},
};

// Dish 503 gives ingredient 53 as its own cookItem, so that id must be looked up among the
// ingredients, not the appliances. 511 and 512 are parts of the Torta Ahogada: they have a name
// but no recipe or page, and they open with the full dishes, 511 with 510 at level 26 and 512 with
// 509 at level 20. The bun, 512, holds the burnt picture for the family, so 509 has none.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 8,
     .name = "Tejuino",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "MXT1GFFTejuino.png",
     .page = {"MXT1GRTTejuino.png", "MXT1GRTTejuinoOnly.png", "MXT1GRTMTejuinoOnly.png", 2}},
    {.id = 502,
     .opensAt = 17,
     .name = "Tejuino",
     .recipe = {51, 52},
     .cookItem = 1001,
     .variantOf = 501,
     .picture = "MXT1GFFTejuinoLemon.png",
     .page = {"MXT1GRTTejuino.png", "MXT1GRTTejuinoLemon.png", "MXT1GRTMTejuinoLemon.png", 2}},
    {.id = 503,
     .opensAt = 14,
     .name = "Pitaya",
     .recipe = {53},
     .cookItem = 53,
     .picture = "MXT1GPitaya.png",
     .page = {"MXT1GRTPitaya.png", "MXT1GRTPitaya.png", "MXT1GRTMPitaya.png"}},
    {.id = 504,
     .opensAt = 1,
     .name = "Jericalla",
     .recipe = {54},
     .cookItem = 1002,
     .picture = "MXT1GFFJericalla.png",
     .burntPicture = "MXT1GFFJericallaBurn.png",
     .page = {"MXT1GRTJericalla.png", "MXT1GRTJericallaOnly.png", "MXT1GRTMJericallaOnly.png", 2}},
    {.id = 505,
     .opensAt = 5,
     .name = "Jericalla",
     .recipe = {54, 56},
     .cookItem = 1002,
     .variantOf = 504,
     .picture = "MXT1GFFJericallaStraw.png",
     .page = {"MXT1GRTJericalla.png", "MXT1GRTJericallaStrawberry.png", "MXT1GRTMJericallaStrawberry.png", 2}},
    {.id = 506,
     .opensAt = 11,
     .name = "Paste",
     .recipe = {55},
     .cookItem = 1002,
     .picture = "MXT1GFFPaste.png",
     .burntPicture = "MXT1GFFPasteBurn.png",
     .page = {"MXT1GRTPaste.png", "MXT1GRTPasteOnly.png", "MXT1GRTMPasteOnly.png", 2}},
    {.id = 507,
     .opensAt = 23,
     .name = "Paste",
     .recipe = {55, 57},
     .cookItem = 1002,
     .variantOf = 506,
     .picture = "MXT1GFFPasteCelery.png",
     .page = {"MXT1GRTPaste.png", "MXT1GRTPasteCelery.png", "MXT1GRTMPasteCelery.png", 2}},
    {.id = 508,
     .opensAt = 2,
     .name = "Birria",
     .recipe = {60},
     .cookItem = 1004,
     .picture = "MXT1GBirria.png",
     .page = {"MXT1GRTBirria.png", "MXT1GRTBirria.png", "MXT1GRTMBirria.png"}},
    {.id = 509,
     .opensAt = 20,
     .name = "Torta Ahogada",
     .recipe = {58},
     .cookItem = 1003,
     .picture = "MXT1GFFTortaMeat.png",
     .page = {"MXT1GRTTortaAhogada.png", "MXT1GRTTortaAhogadaMeat.png", "MXT1GRTMTortaAhogadaMeat.png", 2}},
    {.id = 510,
     .opensAt = 26,
     .name = "Torta Ahogada",
     .recipe = {58, 59},
     .cookItem = 1003,
     .variantOf = 509,
     .picture = "MXT1GFFTortaMeatOnion.png",
     .page = {"MXT1GRTTortaAhogada.png", "MXT1GRTTortaAhogadaMeatOnion.png", "MXT1GRTMTortaAhogadaMeatOnion.png", 2}},
    {.id = 511, .opensAt = 26, .name = "Torta Ahogada", .cookItem = 1003, .picture = "MXT1GFFTortaOnion.png"},
    {.id = 512,
     .opensAt = 20,
     .name = "Torta Ahogada",
     .cookItem = 1003,
     .picture = "MXT1GFFTortaBun.png",
     .burntPicture = "MXT1GFFTortaBunBurn.png"},
};

// Here the second number rises with the id, from 1 to 47. That is not so in the other restaurants,
// so code should not count on it.
constexpr InteriorItem kInterior[] = {
    {11001, 1, "Lamp Post", "MXT1GDStreetLight%d.png", "PopMXT1GDStreetLight%d.png"},
    {11002, 5, "Dining Table", "MXT1GDTable%d.png", "PopMXT1GDTable%d.png"},
    {11003, 10, "Hanging Decoration", "MXT1GDToran%d.png", "PopMXT1GDToran%d.png"},
    {11004, 15, "Fountain Decoration", "MXT1GDgrassLine%d.png", "PopMXT1GDgrassLine%d.png"},
    {11005, 20, "Floor Mat", "MXT1GDStairCarpet%d.png", "PopMXT1GDStairCarpet%d.png"},
    {11006, 25, "Name Board", "MXT1GDNameBoard%d.png", "PopMXT1GDNameBoard%d.png"},
    {11007, 30, "Round Mat", "MXT1GDCarpet%d.png", "PopMXT1GDCarpet%d.png"},
    {11008, 35, "Flower Pot", "MXT1GDTreePot%d.png", "PopMXT1GDTreePot%d.png"},
    {11009, 40, "Chandelier", "MXT1GDLight%d.png", "PopMXT1GDLight%d.png"},
    {11010, 47, "Music Instrument", "MXT1GDMusic%d.png", "PopMXT1GDMusic%d.png"},
};

// Level n is at index n - 1: level 5 has 81, at index 4. The only fall is from 1740 at level 44 to
// 1717 at level 45.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   81,   90,   124,  140,  172,  216,  // to level 10
    236,  262,  290,  315,  343,  358,  443,  476,  509,  537,  // to level 20
    555,  590,  683,  722,  760,  816,  858,  899,  1001, 1046, // to level 30
    1072, 1151, 1200, 1248, 1313, 1342, 1392, 1444, 1495, 1548, // to level 40
    1578, 1632, 1685, 1740, 1717, 1727, 1737, 1748, 1758, 1768, // to level 50
};

} // namespace

// lastFinalDish is 510, which leaves the parts 511 and 512 outside the finished dishes even though
// they have names. Six interior items, 11001 to 11006, serve in two groups each, so changing one
// of these ids means changing it in both places.
constinit const Restaurant kMexicoCatalogue{
    .truck = 13,
    .code = "MXT1G",
    .internalName = "MAXICOT1Guadalajara",
    .configuredFlag = "setMXT1GInitOnce",
    .sheetCount = 2,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 510,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

/*
 * Describes one restaurant as constant tables and adds one data update that stores an unlock level
 * for a single dish part. Recipes lead from dishes to ingredients, cookItem leads to an appliance
 * or an ingredient, and the Restaurant object joins everything. The dish table holds two kinds of
 * rows: complete dishes up to 512, and three bare rows after it that carry just an id, a level and
 * a picture. The update reads the last of these rows, so the table's order matters to it.
 */
#include "catalogue/restaurants/catalogues.h"

#include "records/items.h"

namespace quillan {
namespace {

// Names repeat here, with two rows called Bread and two called Ingredients, so the id is what
// tells them apart: 51 goes under the eggs and 56 goes with the fabada. The mixture, 63, is the
// one row with its own upgrades: the first step gives an extra portion and more coins, the next
// two give coins alone.
constexpr KitchenItem kIngredients[] = {
    {51, 14, "Bread", "UPSPT1BEggBread.png"},
    {52, 14, "Fried Eggs", "UPSPT1BEgg.png"},
    {53, 31, "Sausage", "UPSPT1BEggTopping.png"},
    {54, 5, "Glass", "UPSPT1BSangriaGlass.png"},
    {55, 2, "Ingredients", "UPSPT1BFabadaRaw.png"},
    {56, 20, "Bread", "UPSPT1BFabadaTopping.png"},
    {57, 17, "Meatballs N Veg", "UPSPT1BAlbondigasRaw.png"},
    {58, 35, "Other Ingredients", "UPSPT1BAlbondigasTopping.png"},
    {59, 8, "Raw Croquettes", "UPSPT1BCroquettesRaw.png"},
    {60, 23, "Ingredients", "UPSPT1BTortillaRaw.png"},
    {61, 27, "Cream", "UPSPT1BCream.png"},
    {62, 11, "Blueberry", "UPSPT1BBlueBerry.png"},
    {63, 1, "Mixture", "UPSPT1BCreamCatalana.png", {{kExtraPortion, kMoreCoins}, {kMoreCoins}, {kMoreCoins}}},
};

// The karahi and the frying pan have burner upgrades, and the four plain dishes cooked on them,
// 504, 506, 508 and 509, are the ones with a burnt picture. The jug and the gas torch have dishes
// without one. A dish moved between these appliances needs its pictures looked at as well.
constexpr KitchenItem kAppliances[] = {
    {1001, 5, "Jug", "UPSPT1BSangriaJug.png", kTwoMoreServings},
    {1002, 2, "Karahi", "UPSPT1BKarahi.png", kTwoMoreBurners},
    {1003, 8, "Frying Pan", "UPSPT1BFryingPan.png", kOneMoreBurner},
    {1004, 1, "Gas Torch", "UPSPT1BGasBottle.png", kOnlyQuicker},
    {1005, 10, "Storage", "UPSPT1BStorage.png", kStorageUpgrades},
};

// Ids must run from 501 without gaps, because storeEggLevel finds a row by subtracting the first
// id. Complete dishes open with their latest ingredient: dish 512 needs 63 at level 1, 62 at 11
// and 61 at 27, so it opens at 27. Rows 513 to 515 have no name, recipe or page, and code that
// walks the whole table has to cope with those members at their defaults. New complete dishes
// cannot simply be appended after them, since lastFinalDish marks the border at 512.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 14,
     .name = "Egg Benedict",
     .recipe = {51, 52},
     .cookItem = 51,
     .picture = "SPT1BFFEggBenedict.png",
     .page = {"SPT1BRTEggBendict.png", "SPT1BRTEggBendictOnly.png", "SPT1BRTMEggBendictOnly.png", 2}},
    {.id = 502,
     .opensAt = 31,
     .name = "Sausage N Egg Benedict",
     .recipe = {51, 52, 53},
     .cookItem = 51,
     .variantOf = 501,
     .picture = "SPT1BFFEggBenedictTopping.png",
     .page = {"SPT1BRTEggBendict.png", "SPT1BRTEggBendictTopping.png", "SPT1BRTMEggBendictTopping.png", 2}},
    {.id = 503,
     .opensAt = 5,
     .name = "Sangria",
     .recipe = {54},
     .cookItem = 1001,
     .picture = "SPT1BFFSangria.png",
     .page = {"SPT1BRTSangria.png", "SPT1BRTSangria.png", "SPT1BRTMSangria.png", 2}},
    {.id = 504,
     .opensAt = 2,
     .name = "Fabada Asturiana",
     .recipe = {55},
     .cookItem = 1002,
     .picture = "SPT1BFFFabada.png",
     .burntPicture = "SPT1BFFFabadaBurn.png",
     .page = {"SPT1BRTFabada.png", "SPT1BRTFabadaOnly.png", "SPT1BRTMFabada.png", 2}},
    {.id = 505,
     .opensAt = 20,
     .name = "Fabada Asturiana N Bread",
     .recipe = {55, 56},
     .cookItem = 1002,
     .variantOf = 504,
     .picture = "SPT1BFFFabadaTopping.png",
     .page = {"SPT1BRTFabada.png", "SPT1BRTFabadaTopping.png", "SPT1BRTMFabadaTopping.png", 2}},
    {.id = 506,
     .opensAt = 17,
     .name = "Albondigas",
     .recipe = {57},
     .cookItem = 1002,
     .picture = "SPT1BFFAlbondigas.png",
     .burntPicture = "SPT1BFFAlbondigasBurn.png",
     .page = {"SPT1BRTAlbondigas.png", "SPT1BRTAlbondigasOnly.png", "SPT1BRTMAlbondigasOnly.png", 2}},
    {.id = 507,
     .opensAt = 35,
     .name = "Especial Albondigas",
     .recipe = {57, 58},
     .cookItem = 1002,
     .variantOf = 506,
     .picture = "SPT1BFFAlbondigasTopping.png",
     .page = {"SPT1BRTAlbondigas.png", "SPT1BRTAlbondigasTopping.png", "SPT1BRTMAlbondigasTopping.png", 2}},
    {.id = 508,
     .opensAt = 8,
     .name = "Potato Croquettes",
     .recipe = {59},
     .cookItem = 1003,
     .picture = "SPT1BFFCroquettes.png",
     .burntPicture = "SPT1BFFCroquettesBurn.png",
     .page = {"SPT1BRTCroquettes.png", "SPT1BRTCroquettes.png", "SPT1BRTMCroquettes.png"}},
    {.id = 509,
     .opensAt = 23,
     .name = "Tortilla Espanola",
     .recipe = {60},
     .cookItem = 1003,
     .picture = "SPT1BFFTortilla.png",
     .burntPicture = "SPT1BFFTortillaBurn.png",
     .page = {"SPT1BRTTortillaEspanola.png", "SPT1BRTTortillaEspanola.png", "SPT1BRTMTortillaEspanola.png"}},
    {.id = 510,
     .opensAt = 1,
     .name = "Cream Catalana",
     .recipe = {63},
     .cookItem = 1004,
     .picture = "SPT1BFFCCOnly.png",
     .page = {"SPT1BRTCreamCatalana.png", "SPT1BRTCreamCatalanaOnly.png", "SPT1BRTMCreamCatalanaOnly.png", 2}},
    {.id = 511,
     .opensAt = 11,
     .name = "Blueberry Cream Catalana",
     .recipe = {63, 62},
     .cookItem = 1004,
     .variantOf = 510,
     .picture = "SPT1BFFCCBlueBerry.png",
     .page = {"SPT1BRTCreamCatalana.png", "SPT1BRTCreamCatalanaBlue.png", "SPT1BRTMCreamCatalanaBlue.png", 2}},
    {.id = 512,
     .opensAt = 27,
     .name = "Deliciosa Cream Catalana",
     .recipe = {63, 62, 61},
     .cookItem = 1004,
     .variantOf = 510,
     .picture = "SPT1BFFCCBlueBerryCream.png",
     .page = {"SPT1BRTCreamCatalana.png", "SPT1BRTCreamCatalanaCream.png", "SPT1BRTMCreamCatalanaCream.png", 2}},
    {.id = 513, .opensAt = 14, .picture = "SPT1BFFEggBread.png"},
    {.id = 514, .opensAt = 27, .picture = "SPT1BFFCCCream.png"},
    {.id = 515, .opensAt = 14, .picture = "SPT1BFFEggBendictEgg.png"},
};

// The levels are unrelated to the id order: 11006 has the lowest number, 1, and 11003 the highest,
// 47. Anything that needs them by that number has to sort them first. Both patterns in a row
// expect the same kind of single integer.
constexpr InteriorItem kInterior[] = {
    {11001, 42, "Lower Floor", "SPT1BDLFloor%d.png", "PopSPT1BDLFloor%d.png"},
    {11002, 35, "Upper Floor", "SPT1BDUFloor%d.png", "PopSPT1BDUFloor%d.png"},
    {11003, 47, "Interior", "SPT1BDInterior%d.png", "PopSPT1BDInterior%d.png"},
    {11004, 10, "Railing", "SPT1BDRailing%d.png", "PopSPT1BDRailing%d.png"},
    {11005, 25, "Carpet", "SPT1BDCarpet%d.png", "PopSPT1BDCarpet%d.png"},
    {11006, 1, "Flower Pot", "SPT1BDFlowerPot%d.png", "PopSPT1BDFlowerPot%d.png"},
    {11007, 20, "Couple Table", "SPT1BDCoupleTable%d.png", "PopSPT1BDCoupleTable%d.png"},
    {11008, 5, "Music Instrument", "SPT1BDMusic%d.png", "PopSPT1BDMusic%d.png"},
    {11009, 15, "Plant Decoration", "SPT1BDPlant%d.png", "PopSPT1BDPlant%d.png"},
    {11010, 30, "Family Table", "SPT1BDFamilyTable%d.png", "PopSPT1BDFamilyTable%d.png"},
};

// The level is the index plus one, so level 11 reads index 10 and gets 232. The last six entries
// start lower than the one before them: 2057 at level 44, then 2030 at 45, and the old height is
// passed at level 48 with 2066.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   57,   63,   84,   105,  132,  162,  // to level 10
    232,  258,  285,  340,  371,  388,  429,  462,  493,  585,  // to level 20
    605,  643,  678,  716,  754,  822,  939,  984,  1055, 1114, // to level 30
    1211, 1280, 1353, 1421, 1465, 1510, 1587, 1659, 1718, 1793, // to level 40
    1851, 1914, 1976, 2057, 2030, 2042, 2054, 2066, 2078, 2090, // to level 50
};

/// The egg on its own had no unlock level at first.
void storeEggLevel(int truck) {
    // With 501 as the first id the index is 14, the last row of the table. The id and the level
    // both come from that row, so a shifted table would store a matching pair for the wrong item
    // without any error. Here the pair is 515 and 14, the same level as dish 501 and the fried
    // eggs, 52. The truck number comes from the caller and fills both leading arguments.
    const Dish& egg = kDishes[515 - kFirstDish];
    setItemUnlockLevel(truck, truck, egg.id, egg.opensAt);
}

// The update has its own flag name, distinct from the restaurant's configuredFlag, so the two can
// be recorded separately. Its timing is BeforeItemsOpen, which puts the egg's level in place ahead
// of the step that opens items. The table keeps a pointer to storeEggLevel, which therefore has to
// be declared above it and keep the signature DataUpdate expects.
constexpr DataUpdate kDataUpdates[] = {{"setSPT1BInitOnceU1", DataUpdate::Timing::BeforeItemsOpen, storeEggLevel}};

} // namespace

// lastFinalDish is 512 although the table runs to 515, which keeps the three bare rows out of the
// range of finished dishes. The interior groups are not in plain id order as a simple count would
// give: customerPatience starts with 11006, and tipAmount reuses 11001 and 11003. Each group lists
// four ids that must exist in the interior table.
constinit const Restaurant kSpainCatalogue{
    .truck = 17,
    .code = "SPT1B",
    .internalName = "SPAINT1",
    .configuredFlag = "setSPT1BInitOnce",
    .sheetCount = 3,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 512,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11003, 11004, 11002},
                       .customerPatience = {11006, 11005, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11003},
                       .tipTime = {11004, 11002, 11006, 11005}},
    .expectedIncome = kExpectedIncome,
    .dataUpdates = kDataUpdates,
};

} // namespace quillan

/*
 * Sets out one restaurant as constant tables: stock, appliances, dishes, decor, expected income
 * and pictures that stand in for a dish early on. Recipes join ingredients to dishes by id, and
 * cookItem joins a dish to the appliance or ingredient that finishes it. Variants join a richer
 * dish to its plain base. The early pictures change only how a dish looks and leave its recipe
 * alone. The closing object collects all of this, so a new table has no effect until it is named
 * there.
 */
#include "catalogue/restaurants/catalogues.h"

namespace quillan {
namespace {

// The base and filling of the sandwich, 53 and 54, both open at 1 because dish 503 needs the two
// together from the start. The toppings for dish 506 come later than the meatball itself, which
// opens at 11: 60 opens at 22 and 61 at 34, each along with the first dish that uses it.
constexpr KitchenItem kIngredients[] = {
    {51, 2, "Beer Glass", "UPGET1DBeer.png"},
    {52, 18, "Cake Piece", "UPGET1DPastry.png"},
    {53, 1, "Bun", "UPGET1DHotDogRaw.png"},
    {54, 1, "Salad", "UPGET1DHotDogSalad.png"},
    {55, 26, "Shawarma", "UPGET1DHotDogMeatBowl.png"},
    {56, 5, "Dough Bun", "UPGET1DBunRaw.png"},
    {57, 30, "Meat Piece", "UPGET1DMeatRaw.png"},
    {58, 38, "Cabbage N Lemon", "UPGET1DMeatLemon.png"},
    {59, 11, "Meatball", "UPGET1DManchurianRaw.png"},
    {60, 22, "Potato", "UPGET1DManchurianPotato.png"},
    {61, 34, "Capers Sauce", "UPGET1DManchurianWhiteChutney.png"},
};

// Not everything here is a cooking station: 1004 and 1005 are named by no dish as cookItem, yet
// they open at 5 and 1, the same points as dishes 505 and 503. The Karahi serves six dishes and
// spreads three effects over its three upgrade groups, so each effect turns up twice. Bun Storage
// lists no slower burning, and dishes 503 and 504 have no burnt picture.
constexpr KitchenItem kAppliances[] = {
    {1001, 2, "Bear Drum", "UPGET1DBeerDrum.png", kTwoMoreServings},
    {1002, 5, "Deep Fryer", "UPGET1DBunfryer.png", kOneMoreBurner},
    {1003,
     11,
     "Karahi",
     "UPGET1DStoveCommon.png",
     {{kExtraPortion, kQuicker}, {kExtraPortion, kSlowerBurn}, {kQuicker, kSlowerBurn}}},
    {1004, 5, "Bun Liquid", "UPGET1DBunLiquid.png", kOneMoreServing},
    {1005, 1, "Bun Storage", "UPGET1DHotDogstorage.png", {{kExtraPortion, kQuicker}, {kExtraPortion}, {kQuicker}}},
    {1006, 10, "Storage", "UPGET1DStorage.png", kStorageUpgrades},
};

// The sandwiches use no appliance: cookItem names the last ingredient of the recipe, 54 for dish
// 503 and 55 for dish 504. Dishes 507, 508 and 509 all name 506 as their base, so variants do not
// form a chain, even though 509 combines the toppings of the other two. It opens at 35, one after
// 61 opens at 34, when both toppings are already there. A new variant should name the plain dish,
// as these do.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 2,
     .name = "Beer",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "GET1B_Rec_Beer.png",
     .page = {"GET1BRTBeer.png", "GET1BRTBeer.png", "GET1BRTMBeer.png"}},
    {.id = 502,
     .opensAt = 18,
     .name = "Aphelkuchen",
     .recipe = {52},
     .cookItem = 52,
     .picture = "GET1B_Rec_Pastry.png",
     .page = {"GET1BRTPastry.png", "GET1BRTPastry.png", "GET1BRTMPastry.png"}},
    {.id = 503,
     .opensAt = 1,
     .name = "Submarine Sandwich",
     .recipe = {53, 54},
     .cookItem = 54,
     .picture = "GET1B_Rec_HotDogSalad.png",
     .page = {"GET1BRTHotDog1.png", "GET1BRTHotDogSalad.png", "GET1BRTMHotDogSalad.png", 2}},
    {.id = 504,
     .opensAt = 26,
     .name = "Submarine Sandwich",
     .recipe = {53, 54, 55},
     .cookItem = 55,
     .variantOf = 503,
     .picture = "GET1B_Rec_HotDogSaladWithMeat.png",
     .page = {"GET1BRTHotDog1.png", "GET1BRTHotDogMeat.png", "GET1BRTMHotDogMeat.png", 2}},
    {.id = 505,
     .opensAt = 5,
     .name = "Berliner",
     .recipe = {56},
     .cookItem = 1002,
     .picture = "GET1B_Rec_FriedBun.png",
     .burntPicture = "GET1B_Rec_FriedBunBurn.png",
     .page = {"GET1BRTFriedBun.png", "GET1BRTFriedBun.png", "GET1BRTMFriedBun.png"}},
    {.id = 506,
     .opensAt = 11,
     .name = "Königsberger Klopse",
     .recipe = {59},
     .cookItem = 1003,
     .picture = "GET1B_Rec_Manchurian.png",
     .burntPicture = "GET1B_Rec_ManchurianBurn.png",
     .page = {"GET1BRTManchurian.png", "GET1BRTManchurianOnly.png", "GET1BRTMManchurianOnly.png", 2}},
    {.id = 507,
     .opensAt = 22,
     .name = "Königsberger Klopse",
     .recipe = {59, 60},
     .cookItem = 1003,
     .variantOf = 506,
     .picture = "GET1B_Rec_ManchurianWithPotato.png",
     .page = {"GET1BRTManchurian.png", "GET1BRTManchurianPotato.png", "GET1BRTMManchurianPotato.png", 2}},
    {.id = 508,
     .opensAt = 34,
     .name = "Königsberger Klopse",
     .recipe = {59, 61},
     .cookItem = 1003,
     .variantOf = 506,
     .picture = "GET1B_Rec_ManchurianWithWhiteChutney.png",
     .page = {"GET1BRTManchurian.png", "GET1BRTManchurianWhiteChutney.png", "GET1BRTMManchurianWhiteChutney.png", 2}},
    {.id = 509,
     .opensAt = 35,
     .name = "Königsberger Klopse",
     .recipe = {59, 61, 60},
     .cookItem = 1003,
     .variantOf = 506,
     .picture = "GET1B_Rec_ManchurianWithWhiteChutneyAndPotato.png",
     .page = {"GET1BRTManchurian.png", "GET1BRTManchurianWhitePotato.png", "GET1BRTMManchurianWhitePotato.png", 2}},
    {.id = 510,
     .opensAt = 30,
     .name = "Schnitzel",
     .recipe = {57},
     .cookItem = 1003,
     .picture = "GET1B_Rec_Meat.png",
     .burntPicture = "GET1B_Rec_MeatBurn.png",
     .page = {"GET1BRTMeatPiece.png", "GET1BRTMeatPieceOnly.png", "GET1BRTMMeat.png", 2}},
    {.id = 511,
     .opensAt = 38,
     .name = "Schnitzel",
     .recipe = {57, 58},
     .cookItem = 1003,
     .variantOf = 510,
     .picture = "GET1B_Rec_MeatWithLemon.png",
     .page = {"GET1BRTMeatPiece.png", "GET1BRTMeatPieceLemon.png", "GET1BRTMMeatLeamon.png", 2}},
};

// The second numbers are all different, so no two decor items share the same point; they run from
// 1 for the Dining Table to 47 for the Grill. That Grill is decor with an id in the 11000 range
// and has nothing to do with the cooking appliances. Its picture stem also differs from its
// display name, so pictures cannot be found from names.
constexpr InteriorItem kInterior[] = {
    {11001, 1, "Dining Table", "GET1BDecDinning%d.png", "PopGET1BDecDinning%d.png"},
    {11002, 5, "Stage Decoration", "GET1BDecPartition%d.png", "PopGET1BDecPartition%d.png"},
    {11003, 10, "Stage", "GET1BDecCenterWood%d.png", "PopGET1BDecCenterWood%d.png"},
    {11004, 15, "Column", "GET1BDecPiller%d.png", "PopGET1BDecPiller%d.png"},
    {11005, 45, "Music Instrument", "GET1BDecMusic%d.png", "PopGET1BDecMusic%d.png"},
    {11006, 35, "Floor", "GET1BDecFloor%d.png", "PopGET1BDecFloor%d.png"},
    {11007, 25, "Flower Pot", "GET1BDecFlowerPot%d.png", "PopGET1BDecFlowerPot%d.png"},
    {11008, 47, "Grill", "GET1BDecStairPipe%d.png", "PopGET1BDecStairPipe%d.png"},
    {11009, 20, "Stool", "GET1BDecStool%d.png", "PopGET1BDecStool%d.png"},
    {11010, 40, "Lamps", "GET1BDecLamp%d.png", "PopGET1BDecLamp%d.png"},
};

// The first value belongs to level 1, and the table starts high: level 1 has 55 while level 2 has
// 37. Further on it dips again, from 473 at level 17 to 446 at level 18, and from 1105 at level 29
// to 1055 at level 30. Look values up by level, and do not take the last entry for the maximum:
// level 44 has 2111 and level 50 has 2164, but the steps between are uneven.
constexpr int kExpectedIncome[] = {
    55,   37,   47,   70,   81,   90,   124,  163,  199,  253,  // to level 10
    253,  282,  311,  373,  406,  424,  473,  446,  477,  532,  // to level 20
    566,  627,  663,  716,  771,  899,  968,  1039, 1105, 1055, // to level 30
    1098, 1170, 1236, 1285, 1440, 1488, 1575, 1603, 1698, 1806, // to level 40
    1858, 1921, 2018, 2111, 2083, 2096, 2126, 2139, 2151, 2164, // to level 50
};

/// The sandwich gains its fillings as the player gets further.
constexpr EarlyPicture kEarlyPictures[] = {
    {.dish = 503, .belowReachLevel = 8, .picture = "GET1B_Rec_HotDogSaladTomato.png"},
    {.dish = 503, .belowReachLevel = 14, .picture = "GET1B_Rec_HotDogSaladTomatoCabage.png"},
};

} // namespace

// The early pictures both belong to dish 503 and overlap: reach level 5 is below 8 and below 14,
// reach level 10 fits only the second entry, and from 14 on neither fits. Their order, with the
// lower limit first, therefore matters to a search that stops at the first match. Upgrade pictures
// start with UPGET1D although the code is GET1B, so picture names are written out in full and
// cannot be built from the code.
constinit const Restaurant kBerlinCatalogue{
    .truck = 4,
    .code = "GET1B",
    .internalName = "GERMANYT1Berlin",
    .configuredFlag = "setGET1BInitOnce",
    .sheetCount = 6,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 511,
    .earlyPictures = kEarlyPictures,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .popupShowsNextLevel = true,
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

/*
 * Holds the constant description of one restaurant, from raw ingredients through cooking to the
 * finished dishes, with its decor and income targets. A dish is the meeting point: its recipe
 * points at ingredient ids, and its cookItem points either at an appliance or at an ingredient
 * that is served without one. Variants point back at a base dish by id. The last object ties the
 * tables together with settings of its own, such as the card picture sizes. Nothing runs here; the
 * links hold only as long as the numbers in the tables match.
 */
#include "catalogue/restaurants/catalogues.h"

namespace quillan {
namespace {

// Items 54 and 57 carry upgrades of their own because they stand in for an appliance: dishes 505
// and 509 name them as cookItem. The other ingredients leave the upgrade list at its default. One
// topping, 53, serves three dishes, so it opens at 18 with the earliest of them, 508, ahead of 504
// at 19 and 502 at 20.
constexpr KitchenItem kIngredients[] = {
    {51, 14, "Sausage", "UPTHT1BStickBeef.png"},
    {52, 2, "Pork", "UPTHT1BCurveBeef.png"},
    {53, 18, "Cabbage + Sauce", "UPTHT1BVegTopping.png"},
    {54, 26, "Rice Cake", "UPTHT1BRiceCake.png", kRicherAndQuicker},
    {55, 6, "Eggs", "UPTHT1BEggRaw.png"},
    {56, 1, "Raw Fish Cake", "UPTHT1BFishCakeRaw.png"},
    {57, 22, "Soup Pot", "UPTHT1BSoupBowl.png", kRicherAndQuicker},
    {58, 10, "Juice Glass", "UPTHT1BJuiceGlassNew.png"},
};

// Ids from 1001 up keep appliances apart from the ingredients, which start at 51; a dish's
// cookItem can hold either kind, so the two ranges must not overlap. The Grill opens at 2 for dish
// 503, well before its other base dish, 501, arrives at 14.
constexpr KitchenItem kAppliances[] = {
    {1001, 2, "Grill", "UPTHT1BBeefStove.png", kOnlyQuicker},
    {1002, 6, "Quail Egg Cooker", "UPTHT1BEggStove.png", kOneMoreServing},
    {1003, 1, "Karahi", "UPTHT1BFishKarahi.png", kOneMoreServing},
    {1004, 10, "Juice Jug", "UPTHT1BJuicePot.png", kTwoMoreServings},
    {1005, 10, "Storage", "UPTHT1BStoraget.png", kStorageUpgrades},
};

// Each of the three variants adds ingredient 53 to a base dish and opens later than that base: 501
// opens at 14 and 502 at 20. The variants set no burnt picture, since the base row holds the one
// for the shared cooking step. Dishes 505, 509 and 510 have none either, and each of them stands
// alone without a variant.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 14,
     .name = "Northern Thai Sausage",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "THT1FoodStickbeef.png",
     .burntPicture = "THT1FoodStickbeefBurned.png",
     .page = {"THT1BRTStickBeef.png", "THT1BRTStickBeefOnly.png", "THT1BRTMStickBeefOnly.png", 2}},
    {.id = 502,
     .opensAt = 20,
     .name = "Northern Thai Sausage",
     .recipe = {51, 53},
     .cookItem = 1001,
     .variantOf = 501,
     .picture = "THT1FoodStickbeefVeg.png",
     .page = {"THT1BRTStickBeef.png", "THT1BRTStickBeefVeg.png", "THT1BRTMStickBeefVeg.png", 2}},
    {.id = 503,
     .opensAt = 2,
     .name = "ISAW",
     .recipe = {52},
     .cookItem = 1001,
     .picture = "THT1FoodCurvebeef.png",
     .burntPicture = "THT1FoodCurvebeefBurned.png",
     .page = {"THT1BRTCurveBeef.png", "THT1BRTCurveBeefOnly.png", "THT1BRTMCurveBeefOnly.png", 2}},
    {.id = 504,
     .opensAt = 19,
     .name = "ISAW",
     .recipe = {52, 53},
     .cookItem = 1001,
     .variantOf = 503,
     .picture = "THT1FoodCurvebeefVeg.png",
     .page = {"THT1BRTCurveBeef.png", "THT1BRTCurveBeefVeg.png", "THT1BRTMCurveBeefVeg.png", 2}},
    {.id = 505,
     .opensAt = 26,
     .name = "Rice Cake",
     .recipe = {54},
     .cookItem = 54,
     .picture = "THT1FoodRiceCake.png",
     .page = {"THT1BRTRiceCake.png", "THT1BRTRiceCake.png", "THT1BRTMRiceCake.png"}},
    {.id = 506,
     .opensAt = 6,
     .name = "Quail Eggs",
     .recipe = {55},
     .cookItem = 1002,
     .picture = "THT1FoodEgg.png",
     .burntPicture = "THT1FoodEggBurned.png",
     .page = {"THT1BRTEgg.png", "THT1BRTEgg.png", "THT1BRTMEgg.png"}},
    {.id = 507,
     .opensAt = 1,
     .name = "Fish Cake",
     .recipe = {56},
     .cookItem = 1003,
     .picture = "THT1FoodFishCake.png",
     .burntPicture = "THT1FoodFishCakeBurned.png",
     .page = {"THT1BRTFishCake.png", "THT1BRTFishCakeVegOnly.png", "THT1BRTMFishCakeVegOnly.png", 2}},
    {.id = 508,
     .opensAt = 18,
     .name = "Fish Cake",
     .recipe = {56, 53},
     .cookItem = 1003,
     .variantOf = 507,
     .picture = "THT1FoodFishCakeVeg.png",
     .page = {"THT1BRTFishCake.png", "THT1BRTFishCakeVeg.png", "THT1BRTMFishCakeVeg.png", 2}},
    {.id = 509,
     .opensAt = 22,
     .name = "Tom Yum Goong",
     .recipe = {57},
     .cookItem = 57,
     .picture = "THT1FoodSoup.png",
     .page = {"THT1BRTSoup.png", "THT1BRTSoup.png", "THT1BRTMSoup.png"}},
    {.id = 510,
     .opensAt = 10,
     .name = "Herb N Flower Juice",
     .recipe = {58},
     .cookItem = 1004,
     .picture = "THT1FoodJuiceNew.png",
     .page = {"THT1BRTHerbalJuiceNew.png", "THT1BRTJuice.png", "THT1BRTMJuiceNew.png", 2}},
};

// The ids run from 11001 to 11010 without a gap, and the decor groups in the catalogue refer to
// them, so a removed row would leave a group naming an id that is gone. Both picture columns are
// patterns with one %d, and the popup picture uses the same stem with Pop in front.
constexpr InteriorItem kInterior[] = {
    {11001, 5, "Boat", "THT1BDecBoat%d.png", "PopTHT1BDecBoat%d.png"},
    {11002, 20, "Decoration", "THT1BDecDecoration%d.png", "PopTHT1BDecDecoration%d.png"},
    {11003, 40, "Name Board", "THT1BDecNameBoard%d.png", "PopTHT1BDecNameBoard%d.png"},
    {11004, 25, "Railing", "THT1BDecRailing%d.png", "PopTHT1BDecRailing%d.png"},
    {11005, 10, "Floor", "THT1BDecFloor%d.png", "PopTHT1BDecFloor%d.png"},
    {11006, 1, "Lamp", "THT1BDecLamp%d.png", "PopTHT1BDecLamp%d.png"},
    {11007, 35, "Stairs", "THT1BDecStairs%d.png", "PopTHT1BDecStairs%d.png"},
    {11008, 45, "Flower Pot", "THT1BDecFloorPot%d.png", "PopTHT1BDecFloorPot%d.png"},
    {11009, 15, "Dining Table", "THT1BDecDinningTable%d.png", "PopTHT1BDecDinningTable%d.png"},
    {11010, 47, "Display Board", "THT1BDecDiplayBoard%d.png", "PopTHT1BDecDiplayBoard%d.png"},
};

// Five rows of ten give levels 1 to 50, so the value for a level is at index level minus one:
// level 25 is at index 24 and reads 777. Some steps go down, as at level 26 with 749, so a later
// level cannot be assumed to expect more. A new level needs its value added at the end to keep the
// positions right.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   63,   63,   84,   107,  145,  162,  // to level 10
    186,  218,  253,  250,  290,  315,  352,  416,  488,  542,  // to level 20
    590,  584,  643,  727,  777,  749,  820,  871,  924,  965,  // to level 30
    1009, 1065, 1110, 1154, 1223, 1250, 1297, 1345, 1393, 1442, // to level 40
    1470, 1520, 1570, 1621, 1600, 1609, 1619, 1628, 1638, 1647, // to level 50
};

} // namespace

// The tables have static storage, so they last as long as this object does. The value of
// lastFinalDish is the highest dish id and has to be looked at again when a dish is added after
// 510. In the decor groups 11004 and 11007 count towards both customer patience and tip time,
// while 11006 and 11010 appear once, under tip amount.
constinit const Restaurant kBangkokCatalogue{
    .truck = 8,
    .code = "THT1B",
    .internalName = "THAILANDT1Bangkok",
    .configuredFlag = "setTHT1BInitOnce",
    .sheetCount = 5,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .cardPictures = {.food = 115, .kitchen = 115},
    .dishes = kDishes,
    .lastFinalDish = 510,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11005},
                       .customerPatience = {11004, 11007, 11008, 11009},
                       .tipAmount = {11010, 11006, 11001, 11002},
                       .tipTime = {11003, 11005, 11004, 11007}},
    .expectedIncome = kExpectedIncome,
    .heldItemHeight = -5,
};

} // namespace quillan

/*
 * Describes one restaurant as constant tables, without any functions or special rules. Four dishes
 * come plain or with one topping, and three stand alone; each finds its ingredients through the
 * recipe and its appliance through cookItem. The Restaurant object at the end refers to all the
 * tables, which is why they come first. Since the links are bare numbers, the compiler does not
 * notice an id that matches no row.
 */
#include "catalogue/restaurants/catalogues.h"

namespace quillan {
namespace {

// Bases and toppings are mixed in one list: 52, 54, 56 and 58 are toppings, each placed right
// after the base it belongs to. A topping always has a higher level than its base, for example
// dill at 14 against the fish at 1, so the plain dish can be served first.
constexpr KitchenItem kIngredients[] = {
    {51, 5, "Coffee Cup", "UPVIT1HCoffeeBowl.png"},      {52, 20, "Egg Mixture", "UPVIT1HEggMixture.png"},
    {53, 11, "Sea Snail", "UPVIT1HSnailRaw.png"},        {54, 29, "Coriander", "UPVIT1HSnailTopping.png"},
    {55, 1, "White Fish Raw", "UPVIT1HFishRaw.png"},     {56, 14, "Dill", "UPVIT1HFishTopping.png"},
    {57, 8, "Goicuon Raw", "UPVIT1HGoicuonRaw.png"},     {58, 23, "Hoisin Sauce", "UPVIT1HGoicuonTopping.png"},
    {59, 17, "Moon Cake Raw", "UPVIT1HMoonCakeRaw.png"}, {60, 2, "Soup Bowl", "UPVIT1HSoupBowl.png"},
    {61, 26, "Sticky Rice", "UPVIT1HXoiXeoRaw.png"},
};

// Appliances with a burner upgrade are the ones whose plain dishes have a burnt picture: 1002,
// 1003, 1004 and 1006. The water jug and the soup pot have serving upgrades instead, and their
// dishes have no burnt picture. The frying pan serves two families, fish and snail, so its level
// of 1 follows the earlier one, and the snail waits for its own ingredient at 11.
constexpr KitchenItem kAppliances[] = {
    {1001, 5, "Water Jug", "UPVIT1HWaterJug.png", kOneMoreServing},
    {1002, 1, "Fry pan", "UPVIT1HFrypan.png", kOneMoreBurner},
    {1003, 8, "Stove Bowl", "UPVIT1HStoveBowl.png", kOneMoreBurner},
    {1004, 17, "Oven", "UPVIT1HOven.png", kOneMoreBurner},
    {1005, 2, "Soup Pot", "UPVIT1HSouppot.png", kTwoMoreServings},
    {1006, 26, "Karahi", "UPVIT1HKarahi.png", kOneMoreBurner},
    {1007, 10, "Storage", "UPVIT1HStorage.png", kStorageUpgrades},
};

// A topped dish follows its plain dish directly and names it in variantOf; it repeats the base
// ingredient and the appliance, so a change to the plain row has to be copied. Its level is the
// later of its two ingredients: coffee cup 5 and egg mixture 20 give dish 502 level 20. Topped
// rows leave burntPicture out, and the plain row carries it where there is one. The first page
// picture is the same within a family, while the other two differ.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 5,
     .name = "Hot Coffee",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "VIT1HFFBlackCoffeeNew.png",
     .page = {"VIT1HRTCoffee.png", "VIT1HRTBlackCoffee.png", "VIT1HRTMBlackCoffee.png", 2}},
    {.id = 502,
     .opensAt = 20,
     .name = "Egg Coffee",
     .recipe = {51, 52},
     .cookItem = 1001,
     .variantOf = 501,
     .picture = "VIT1HFFEggCoffeeNew.png",
     .page = {"VIT1HRTCoffee.png", "VIT1HRTEggCoffee.png", "VIT1HRTMEggCoffee.png", 2}},
    {.id = 503,
     .opensAt = 1,
     .name = "Chaca Turmeric Fish",
     .recipe = {55},
     .cookItem = 1002,
     .picture = "VIT1HFFFish.png",
     .burntPicture = "VIT1HFFFishBurn.png",
     .page = {"VIT1HRTFish.png", "VIT1HRTFishOnly.png", "VIT1HRTMFishOnly.png", 2}},
    {.id = 504,
     .opensAt = 14,
     .name = "Chaca Turmeric Fish With Dil",
     .recipe = {55, 56},
     .cookItem = 1002,
     .variantOf = 503,
     .picture = "VIT1HFFFishTopping.png",
     .page = {"VIT1HRTFish.png", "VIT1HRTFishTopping.png", "VIT1HRTMFishTopping.png", 2}},
    {.id = 505,
     .opensAt = 11,
     .name = "Sea Snail in Coconut Milk",
     .recipe = {53},
     .cookItem = 1002,
     .picture = "VIT1HFFSnail.png",
     .burntPicture = "VIT1HFFSnailBurn.png",
     .page = {"VIT1HRTSnail.png", "VIT1HRTSnailOnly.png", "VIT1HRTMSnailOnly.png", 2}},
    {.id = 506,
     .opensAt = 29,
     .name = "Sea Snail in Coconut Milk With Coriander",
     .recipe = {53, 54},
     .cookItem = 1002,
     .variantOf = 505,
     .picture = "VIT1HFFSnailTopping.png",
     .page = {"VIT1HRTSnail.png", "VIT1HRTSnailTopping.png", "VIT1HRTMSnailTopping.png", 2}},
    {.id = 507,
     .opensAt = 8,
     .name = "Goicuon",
     .recipe = {57},
     .cookItem = 1003,
     .picture = "VIT1HFFGuicon.png",
     .burntPicture = "VIT1HFFGuiconBurn.png",
     .page = {"VIT1HRTGoicuon.png", "VIT1HRTGoicuonOnly.png", "VIT1HRTMGoicuonOnly.png", 2}},
    {.id = 508,
     .opensAt = 23,
     .name = "Goicuon with hoisin sauce",
     .recipe = {57, 58},
     .cookItem = 1003,
     .variantOf = 507,
     .picture = "VIT1HFFGuiconTopping.png",
     .page = {"VIT1HRTGoicuon.png", "VIT1HRTGoicuonTopping.png", "VIT1HRTMGoicuonTopping.png", 2}},
    {.id = 509,
     .opensAt = 17,
     .name = "Moon Cake",
     .recipe = {59},
     .cookItem = 1004,
     .picture = "VIT1HFFCake.png",
     .burntPicture = "VIT1HFFCakeBurn.png",
     .page = {"VIT1HRTCake.png", "VIT1HRTCake.png", "VIT1HRTMCake.png"}},
    {.id = 510,
     .opensAt = 2,
     .name = "BunThang Soup",
     .recipe = {60},
     .cookItem = 1005,
     .picture = "VIT1HFFSoup.png",
     .page = {"VIT1HRTSoup.png", "VIT1HRTSoup.png", "VIT1HRTMSoup.png"}},
    {.id = 511,
     .opensAt = 26,
     .name = "XoiXeo",
     .recipe = {61},
     .cookItem = 1006,
     .picture = "VIT1HFFRice.png",
     .burntPicture = "VIT1HFFRiceBurn.png",
     .page = {"VIT1HRTRice.png", "VIT1HRTRice.png", "VIT1HRTMRice.png"}},
};

// These pictures start with VIT1GD while the restaurant code is VIT1H, so the names have to be
// taken from the table and cannot be put together from the code. The %d in each stands for one
// integer to be filled in.
constexpr InteriorItem kInterior[] = {
    {11001, 25, "Gate", "VIT1GDGate%d.png", "PopVIT1GDGate%d.png"},
    {11002, 30, "Fountain", "VIT1GDFountain%d.png", "PopVIT1GDFountain%d.png"},
    {11003, 40, "Door Mount", "VIT1GDDoorMount%d.png", "PopVIT1GDDoorMount%d.png"},
    {11004, 1, "Light", "VIT1GDLight%d.png", "PopVIT1GDLight%d.png"},
    {11005, 20, "Chair", "VIT1GDChair%d.png", "PopVIT1GDChair%d.png"},
    {11006, 5, "Wall Partition", "VIT1GDPartition%d.png", "PopVIT1GDPartition%d.png"},
    {11007, 35, "Side Pot", "VIT1GDsidePot%d.png", "PopVIT1GDsidePot%d.png"},
    {11008, 10, "Flower Pot", "VIT1GDFlowerPot%d.png", "PopVIT1GDFlowerPot%d.png"},
    {11009, 15, "Carpet", "VIT1GDCarpet%d.png", "PopVIT1GDCarpet%d.png"},
    {11010, 45, "Center Decoration", "VIT1GDCD%d.png", "PopVIT1GDCD%d.png"},
};

// Fifty entries cover levels 1 to 50, with level 1 at index 0. Some large steps fall where a
// topping opens: 229 to 315 at level 14 with the dill, and 447 to 542 at level 20 with the egg
// mixture. The value drops once, from 1696 at level 44 to 1674 at 45, and exceeds 1696 again at
// level 48 with 1704. An index taken straight from the level would read one entry too far and pass
// the end at level 50.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   57,   63,   84,   105,  132,  162,  // to level 10
    186,  207,  229,  315,  343,  358,  389,  418,  447,  542,  // to level 20
    560,  595,  678,  716,  754,  770,  809,  848,  941,  983,  // to level 30
    1008, 1087, 1133, 1179, 1266, 1295, 1343, 1408, 1458, 1509, // to level 40
    1539, 1591, 1643, 1696, 1674, 1684, 1694, 1704, 1714, 1724, // to level 50
};

} // namespace

// lastFinalDish equals the id of the last row, 511, because every row here is a complete dish; a
// dish added at the end needs this number raised too. No variantRules or dataUpdates are given, so
// both keep their defaults. Interior items 11001 to 11006 each serve two groups, so replacing one
// of them touches two lists. Designated initializers have to keep the member order of Restaurant,
// or the object does not compile.
constinit const Restaurant kVietnamCatalogue{
    .truck = 26,
    .code = "VIT1H",
    .internalName = "VIETNAMT1",
    .configuredFlag = "setVIT1HInitOnce",
    .sheetCount = 2,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 511,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

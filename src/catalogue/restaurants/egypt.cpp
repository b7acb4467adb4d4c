/*
 * Describes the Egyptian restaurant, truck 14, purely as data, with no functions of its own.
 * Ingredients and appliances are listed first, dishes refer to them by id, and the Restaurant
 * object at the end gathers the tables. The arrays sit in an unnamed namespace, which is why their
 * names can be the same as in the other restaurant files.
 */
#include "catalogue/restaurants/catalogues.h"

namespace quillan {
namespace {

// The second number of an ingredient is its opening level and should move together with the dish
// that first uses it. Strawberry (52) opens at 18, as does dish 502; Tortilla (55) and Beans
// Recipe (56) share 15 because dish 508 needs both.
constexpr KitchenItem kIngredients[] = {
    {51, 1, "Raw Simit", "UPEGT1CSimitraw.png"},         {52, 18, "Strawberry", "UPEGT1CStrawberry.png"},
    {53, 6, "Hawawshi Roller", "UPEGT1CHawashiRaw.png"}, {54, 22, "Celery", "UPEGT1CCelery.png"},
    {55, 15, "Tortilla", "UPEGT1CRotiRaw.png"},          {56, 15, "Beans Recipe", "UPEGT1CRotiTopping.png"},
    {57, 3, "Chicken", "UPEGT1CHamamRaw.png"},           {58, 9, "Om Ali Bowl", "UPEGT1COmaliDish.png"},
    {59, 11, "Coffee Cup", "UPEGT1CCoffeeCup.png"},
};

// The upgrade path follows from whether the food can burn. The Oven, Tortilla Maker and Fryer cook
// dishes with a burntPicture and get a burner path, while the Coffee Jug and Om Ali Pot cook none
// and get servings.
constexpr KitchenItem kAppliances[] = {
    {1001, 1, "Oven", "UPEGT1COven.png", kOneMoreBurner},
    {1002, 15, "Tortilla Maker", "UPEGT1CRotiStove.png", kOneMoreBurner},
    {1003, 3, "Fryer", "UPEGT1CHamamStove.png", kOneMoreBurner},
    {1004, 11, "Coffee Jug", "UPEGT1CCoffeeJug.png", kOneMoreServing},
    {1005, 9, "Om Ali Pot", "UPEGT1COmaliPot.png", kTwoMoreServings},
    {1006, 10, "Storage", "UPEGT1CStorage.png", kStorageUpgrades},
};

// The Oven (1001) serves two families, with bases 501 and 503. Only the plain forms have a
// burntPicture; 502 and 504 add a topping and have none. Ful Medames works through a separate
// stage: 509 is the bare tortilla, which can burn, and 508 adds the beans. 509 has no name or
// page.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 1,
     .name = "Simit",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "EGT1CFFSimit.png",
     .burntPicture = "EGT1CFFSimitBurn.png",
     .page = {"EGT1CRTSimit.png", "EGT1CRTSimitOnly.png", "EGT1CRTMSimitOnly.png", 2}},
    {.id = 502,
     .opensAt = 18,
     .name = "Simit",
     .recipe = {51, 52},
     .cookItem = 1001,
     .variantOf = 501,
     .picture = "EGT1CFFSimitStrawberry.png",
     .page = {"EGT1CRTSimit.png", "EGT1CRTSimitStraw.png", "EGT1CRTMSimitStraw.png", 2}},
    {.id = 503,
     .opensAt = 6,
     .name = "Hawawshi",
     .recipe = {53},
     .cookItem = 1001,
     .picture = "EGT1CFFHawawshi.png",
     .burntPicture = "EGT1CFFHawawshiBurn.png",
     .page = {"EGT1CRTHawawshi.png", "EGT1CRTHawawshiOnly.png", "EGT1CRTMHawawshiOnly.png", 2}},
    {.id = 504,
     .opensAt = 22,
     .name = "Hawawshi",
     .recipe = {53, 54},
     .cookItem = 1001,
     .variantOf = 503,
     .picture = "EGT1CFFHawawshiCelery.png",
     .page = {"EGT1CRTHawawshi.png", "EGT1CRTHawawshiCelery.png", "EGT1CRTMHawawshiCelery.png", 2}},
    {.id = 505,
     .opensAt = 3,
     .name = "Hamam Mahshi",
     .recipe = {57},
     .cookItem = 1003,
     .picture = "EGT1CFFHamamMashi.png",
     .burntPicture = "EGT1CFFHamamMashiBurn.png",
     .page = {"EGT1CRTHamamshi.png", "EGT1CRTHamamshi.png", "EGT1CRTMHamamshi.png"}},
    {.id = 506,
     .opensAt = 9,
     .name = "Om Ali",
     .recipe = {58},
     .cookItem = 1005,
     .picture = "EGT1CFFOmAli.png",
     .page = {"EGT1CRTOmali.png", "EGT1CRTOmali.png", "EGT1CRTMOmali.png"}},
    {.id = 507,
     .opensAt = 11,
     .name = "Turkish Coffee",
     .recipe = {59},
     .cookItem = 1004,
     .picture = "EGT1CFFCoffee.png",
     .page = {"EGT1CRTCoffee.png", "EGT1CRTCoffee.png", "EGT1CRTMCoffee.png"}},
    {.id = 508,
     .opensAt = 15,
     .name = "Ful Medames",
     .recipe = {55, 56},
     .cookItem = 1002,
     .picture = "EGT1CFFFul.png",
     .page = {"EGT1CRTFul.png", "EGT1CRTFul.png", "EGT1CRTMFul.png", 2}},
    {.id = 509,
     .opensAt = 15,
     .recipe = {55},
     .cookItem = 1002,
     .picture = "EGT1CFFFulRoti.png",
     .burntPicture = "EGT1CFFFulRotiBurn.png"},
};

// Rows are in id order, not in order of the second number: 11008 has 1, while 11001 has 10.
constexpr InteriorItem kInterior[] = {
    {11001, 10, "Dining Table", "EGT1CDDineTable%d.png", "PopEGT1CDDineTable%d.png"},
    {11002, 25, "Floor Mat", "EGT1CDFlormate%d.png", "PopEGT1CDFlormate%d.png"},
    {11003, 15, "Entrance Deocration", "EGT1CDStatue%d.png", "PopEGT1CDStatue%d.png"},
    {11004, 30, "Centre Attraction", "EGT1CDCenterObject%d.png", "PopEGT1CDCenterObject%d.png"},
    {11005, 47, "Waiting Chair", "EGT1CDWaitingChair%d.png", "PopEGT1CDWaitingChair%d.png"},
    {11006, 20, "Fire Lamp", "EGT1CDFireLamp%d.png", "PopEGT1CDFireLamp%d.png"},
    {11007, 5, "Tree", "EGT1CDTree%d.png", "PopEGT1CDTree%d.png"},
    {11008, 1, "Lamp", "EGT1CDLamp%d.png", "PopEGT1CDLamp%d.png"},
    {11009, 35, "Table Decoration", "EGT1CDTable%d.png", "PopEGT1CDTable%d.png"},
    {11010, 42, "Small Table Decoration", "EGT1CDSMTable%d.png", "PopEGT1CDSMTable%d.png"},
};

// Fifty figures, with level 1 at index 0. They dip twice, from 162 to 160 at level 11 and from
// 1710 to 1688 at level 45, so do not search them as a sorted list.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   54,   63,   84,   98,   132,  162,  // to level 10
    160,  207,  229,  261,  315,  329,  365,  457,  488,  538,  // to level 20
    590,  643,  680,  766,  819,  843,  900,  964,  1010, 1055, // to level 30
    1098, 1145, 1193, 1241, 1290, 1319, 1368, 1419, 1470, 1521, // to level 40
    1551, 1604, 1656, 1710, 1688, 1698, 1708, 1718, 1728, 1738, // to level 50
};

} // namespace

// lastFinalDish stops at 508 to keep the bare tortilla, 509, out of the finished dishes; a new
// finished dish would need an id below the stages and a new limit here. Fields not named, such as
// variantRules and dataUpdates, keep their defaults.
constinit const Restaurant kEgyptCatalogue{
    .truck = 14,
    .code = "EGT1C",
    .internalName = "EGYPTT1Cario",
    .configuredFlag = "setEGT1CInitOnce",
    .sheetCount = 2,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 508,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

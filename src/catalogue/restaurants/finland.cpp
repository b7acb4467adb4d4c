/*
 * Describes the Finnish restaurant, truck 18, as constant tables gathered in one Restaurant
 * object. The ten dishes are five plain ones that stand alone or act as a base, and others that
 * add one ingredient to a base, or are single dishes sharing the Oven. No dish here is a mere
 * cooking stage, so the last finished dish is also the last in the table. Ids link the tables, so
 * renumbering an item means changing its uses too.
 */
#include "catalogue/restaurants/catalogues.h"

namespace quillan {
namespace {

// Each ingredient opens at the same level as the first dish that uses it: Finger Chips (54) and
// dish 504 both have 28. The picture names are no guide to the content, since Fish (53) uses a
// file named for chicken; go by the id.
constexpr KitchenItem kIngredients[] = {
    {51, 18, "Raw Pie", "UPFIT1HBreadPizzaRaw.png"}, {52, 5, "Whitefish", "UPFIT1HFishRaw.png"},
    {53, 15, "Fish", "UPFIT1HChickenRaw.png"},       {54, 28, "Finger Chips", "UPFIT1HfrechFries.png"},
    {55, 1, "Meat", "UPFIT1HMeatRaw.png"},           {56, 11, "Noodles", "UPFIT1HNoodles.png"},
    {57, 8, "Soup Pot", "UPFIT1HSoupBowl.png"},      {58, 24, "Bread", "UPFIT1HSoupBread.png"},
    {59, 2, "Wine Glass", "UPFIT1HWineGlass.png"},   {60, 21, "Cookies", "UPFIT1HCookie.png"},
};

// An appliance has to open with its earliest dish, not its first one in the table. The Oven cooks
// 501 from level 18 and 502 from level 5, so it opens at 5. The Electric Stove gets speed alone,
// with no extra portions at any step.
constexpr KitchenItem kAppliances[] = {
    {1001, 5, "Oven", "UPFIT1HOven.png", kOneMoreBurner},
    {1002, 1, "Fry Pan", "UPFIT1HKarahi.png", kOneMoreBurner},
    {1003, 15, "Deep Fryer", "UPFIT1HPan.png", kOneMoreBurner},
    {1004, 2, "Wine Pot", "UPFIT1HWineBowl.png", kOneMoreServing},
    {1005, 8, "Electric Stove", "UPFIT1HSoupMachine.png", kOnlyQuicker},
    {1006, 10, "Storage", "UPFIT1HStorage.png", kStorageUpgrades},
};

// A variant may have a name of its own here, so the link to the plain dish is variantOf, not the
// name: Fish N Chips (504) belongs to Fried Fish (503). The variant keeps the base's cookItem and
// repeats its recipe with one more ingredient, as {53} becomes {53, 54}. Variants carry no
// burntPicture; the plain dish does where the food can burn.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 18,
     .name = "Karelian Pie",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "FIT1HFFBreadPizza.png",
     .burntPicture = "FIT1HFFBreadPizzaBurn.png",
     .page = {"FIT1HRTBreadPizza.png", "FIT1HRTBreadPizza.png", "FIT1HRTMBreadPizza.png"}},
    {.id = 502,
     .opensAt = 5,
     .name = "Smoked Whitefish",
     .recipe = {52},
     .cookItem = 1001,
     .picture = "FIT1HFFFish.png",
     .burntPicture = "FIT1HFFFishBurn.png",
     .page = {"FIT1HRTFish.png", "FIT1HRTFish.png", "FIT1HRTMFish.png"}},
    {.id = 503,
     .opensAt = 15,
     .name = "Fried Fish",
     .recipe = {53},
     .cookItem = 1003,
     .picture = "FIT1HFFChicken.png",
     .burntPicture = "FIT1HFFChickenBurn.png",
     .page = {"FIT1HRTChicken.png", "FIT1HRTChickenOnly.png", "FIT1HRTMChickenOnly.png", 2}},
    {.id = 504,
     .opensAt = 28,
     .name = "Fish N Chips",
     .recipe = {53, 54},
     .cookItem = 1003,
     .variantOf = 503,
     .picture = "FIT1HFFChickenFrechFries.png",
     .page = {"FIT1HRTChicken.png", "FIT1HRTChickenFrechFries.png", "FIT1HRTMChickenFrechFries.png", 2}},
    {.id = 505,
     .opensAt = 1,
     .name = "Osso Bucco",
     .recipe = {55},
     .cookItem = 1002,
     .picture = "FIT1HFFMeat.png",
     .burntPicture = "FIT1HFFMeatBurn.png",
     .page = {"FIT1HRTMeat.png", "FIT1HRTMeatOnly.png", "FIT1HRTMMeatOnly.png", 2}},
    {.id = 506,
     .opensAt = 11,
     .name = "Osso Bucco N Noodles",
     .recipe = {55, 56},
     .cookItem = 1002,
     .variantOf = 505,
     .picture = "FIT1HFFMeatNoodles.png",
     .page = {"FIT1HRTMeat.png", "FIT1HRTMeatNoodles.png", "FIT1HRTMMeatNoodles.png", 2}},
    {.id = 507,
     .opensAt = 8,
     .name = "Finnish Salmon Soup",
     .recipe = {57},
     .cookItem = 1005,
     .picture = "FIT1HFFSoup.png",
     .page = {"FIT1HRTSoup.png", "FIT1HRTSoupOnly.png", "FIT1HRTMSoupOnly.png", 2}},
    {.id = 508,
     .opensAt = 24,
     .name = "Finnish Salmon Soup N Bread",
     .recipe = {57, 58},
     .cookItem = 1005,
     .variantOf = 507,
     .picture = "FIT1HFFSoupBread.png",
     .page = {"FIT1HRTSoup.png", "FIT1HRTSoupBread.png", "FIT1HRTMSoupBread.png", 2}},
    {.id = 509,
     .opensAt = 2,
     .name = "Glogi",
     .recipe = {59},
     .cookItem = 1004,
     .picture = "FIT1HFFWine.png",
     .page = {"FIT1HRTWine.png", "FIT1HRTWineOnly.png", "FIT1HRTMWineOnly.png", 2}},
    {.id = 510,
     .opensAt = 21,
     .name = "Glogi N Cookies",
     .recipe = {59, 60},
     .cookItem = 1004,
     .variantOf = 509,
     .picture = "FIT1HFFWineCookie.png",
     .page = {"FIT1HRTWine.png", "FIT1HRTWineCookie.png", "FIT1HRTMWineCookie.png", 2}},
};

// Both picture names of an item need their %d, the slot for the image number; the second name is
// the first with Pop in front.
constexpr InteriorItem kInterior[] = {
    {11001, 47, "Floor", "FIT1HDFloor%d.png", "PopFIT1HDFloor%d.png"},
    {11002, 42, "Column", "FIT1HDPiller%d.png", "PopFIT1HDPiller%d.png"},
    {11003, 15, "Fireplace", "FIT1HDFirePlace%d.png", "PopFIT1HDFirePlace%d.png"},
    {11004, 20, "Dining Table", "FIT1HDDinningTable%d.png", "PopFIT1HDDinningTable%d.png"},
    {11005, 25, "Stairs", "FIT1HDStair%d.png", "PopFIT1HDStair%d.png"},
    {11006, 5, "Carpet", "FIT1HDCarpet%d.png", "PopFIT1HDCarpet%d.png"},
    {11007, 1, "Flower Pot", "FIT1HDFlowerPot%d.png", "PopFIT1HDFlowerPot%d.png"},
    {11008, 35, "Lamp", "FIT1HDLight%d.png", "PopFIT1HDLight%d.png"},
    {11009, 10, "Plant Decoration", "FIT1HDPlant%d.png", "PopFIT1HDPlant%d.png"},
    {11010, 30, "Stool", "FIT1HDStool%d.png", "PopFIT1HDStool%d.png"},
};

// Index 0 is level 1, and the row ends mark the tens. The values fall at two points, from 348 to
// 343 at level 15 and from 1740 to 1717 at level 45.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   57,   63,   84,   105,  132,  162,  // to level 10
    232,  258,  285,  348,  343,  358,  418,  423,  452,  493,  // to level 20
    555,  590,  624,  716,  754,  777,  864,  916,  959,  1033, // to level 30
    1072, 1118, 1179, 1248, 1298, 1327, 1392, 1444, 1495, 1548, // to level 40
    1578, 1632, 1685, 1740, 1717, 1727, 1737, 1748, 1758, 1768, // to level 50
};

} // namespace

// The tip groups differ from those of the other restaurants here: tipAmount lists 11009 and 11010
// twice to fill its four places, and tipTime repeats the four items of extraCustomers. Designated
// initializers must follow the order in which Restaurant declares its members, so a new field
// cannot go just anywhere.
constinit const Restaurant kFinlandCatalogue{
    .truck = 18,
    .code = "FIT1H",
    .internalName = "FINLANDT1",
    .configuredFlag = "setFIT1HInitOnce",
    .sheetCount = 3,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 510,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11009, 11010},
                       .tipTime = {11001, 11002, 11003, 11004}},
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

/*
 * Describes one restaurant as constant tables, plus one choice made while the game runs. Most
 * dishes with a topping point to a plain base through variantOf, but the soups are separate dishes
 * tied together by a variant rule. That rule holds a function, which asks which soups are
 * available and answers with a single dish id. The catalogue object at the end hands out the rule
 * with the tables, so the lookup happens only when the rule is used and can follow the player's
 * progress.
 */
#include "catalogue/restaurants/catalogues.h"

#include "catalogue/dish_variants.h"

namespace quillan {
namespace {

// Item 59 is the only ingredient with upgrades, because the soups name it as their cookItem in
// place of an appliance. Its additions open later and separately: bread, 61, at 26 with dish 510,
// and veggies, 60, at 29 with dishes 511 and 512.
constexpr KitchenItem kIngredients[] = {
    {51, 11, "Raw Coxinha", "UPBRT1RCoxinhaRaw.png"},
    {52, 17, "Cream", "UPBRT1RWhiteChutney.png"},
    {53, 1, "Meat", "UPBRT1RMeatRaw.png"},
    {54, 23, "Sausage", "UPBRT1RSausageRaw.png"},
    {55, 14, "Raw Feijoada", "UPBRT1RFeijoadaRaw.png"},
    {56, 5, "Acaraje Dough", "UPBRT1RAcarajeRaw.png"},
    {57, 20, "Stuff N Prawns", "UPBRT1RPrawnTopping.png"},
    {58, 2, "Glass", "UPBRT1RCaipirinhaGlass.png"},
    {59, 8, "Soup Pot", "UPBRT1RSoupBowl.png", kRicherAndQuicker},
    {60, 29, "Veggies", "UPBRT1RVegBowl.png"},
    {61, 26, "Bread", "UPBRT1RBreadPlate.png"},
};

// Each cooking appliance opens with its earliest dish: the Frying Pan opens at 5 for dish 506, and
// dish 505 joins it at 14. The three appliances with extra burners are the ones whose base dishes
// have a burnt picture; the Drink Bottle gains servings instead, and its dish cannot show as
// burnt.
constexpr KitchenItem kAppliances[] = {
    {1001, 11, "Karahi", "UPBRT1RKarahi.png", kOneMoreBurner},
    {1002, 1, "BBQ Fire Pit", "UPBRT1RGrill.png", kTwoMoreBurners},
    {1003, 5, "Frying Pan", "UPBRT1RFryingPan.png", kTwoMoreBurners},
    {1004, 2, "Drink Bottle", "UPBRT1RBottle.png", kOneMoreServing},
    {1005, 10, "Storage", "BRT1RStorage0.png", kStorageUpgrades},
};

// Dishes 502 and 507 are variants in the usual way, with the base recipe first and variantOf set.
// The four soups leave variantOf at its default although they share ingredient 59 and the same
// cookItem. Dish 512 differs from the other soups: it has no page pictures, is not among the keys
// of the variant rule, and its id lies above lastFinalDish. Ids are referred to from the rule and
// from richestSoup, so renumbering a soup means changing those places too.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 11,
     .name = "Coxinha",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "BRT1RFFCoxinha.png",
     .burntPicture = "BRT1RFFCoxinhaBurn.png",
     .page = {"BRT1RRTCoxinha.png", "BRT1RRTCoxinhaOnly.png", "BRT1RRTMCoxinha.png"}},
    {.id = 502,
     .opensAt = 17,
     .name = "Coxinha",
     .recipe = {51, 52},
     .cookItem = 1001,
     .variantOf = 501,
     .picture = "BRT1RFFCoxinhaTopping.png",
     .page = {"BRT1RRTCoxinha.png", "BRT1RRTCoxinhaOnlyWhite.png", "BRT1RRTMCoxinhaWhite.png"}},
    {.id = 503,
     .opensAt = 1,
     .name = "Churrasco De Picanha",
     .recipe = {53},
     .cookItem = 1002,
     .picture = "BRT1RFFMeat.png",
     .burntPicture = "BRT1RFFMeatBurn.png",
     .page = {"BRT1RRTMeat.png", "BRT1RRTMeat.png", "BRT1RRTMMeat.png"}},
    {.id = 504,
     .opensAt = 23,
     .name = "Linguica Toscana",
     .recipe = {54},
     .cookItem = 1002,
     .picture = "BRT1RFFSausage.png",
     .burntPicture = "BRT1RFFSausageBurn.png",
     .page = {"BRT1RRTSausage.png", "BRT1RRTSausage.png", "BRT1RRTMSausage.png"}},
    {.id = 505,
     .opensAt = 14,
     .name = "Feijoada",
     .recipe = {55},
     .cookItem = 1003,
     .picture = "BRT1RFFFeijoada.png",
     .burntPicture = "BRT1RFFFeijoadaBurn.png",
     .page = {"BRT1RRTFeijoada.png", "BRT1RRTFeijoada.png", "BRT1RRTMFeijoada.png"}},
    {.id = 506,
     .opensAt = 5,
     .name = "Acaraje",
     .recipe = {56},
     .cookItem = 1003,
     .picture = "BRT1RFFAcaraje.png",
     .burntPicture = "BRT1RFFAcarajeBurn.png",
     .page = {"BRT1RRTAcaraje.png", "BRT1RRTAcarajeOnly.png", "BRT1RRTMAcaraje.png"}},
    {.id = 507,
     .opensAt = 20,
     .name = "Acaraje",
     .recipe = {56, 57},
     .cookItem = 1003,
     .variantOf = 506,
     .picture = "BRT1RFFAcarajePrawn.png",
     .page = {"BRT1RRTAcaraje.png", "BRT1RRTAcarajeOnlyPrawn.png", "BRT1RRTMAcarajePrawn.png"}},
    {.id = 508,
     .opensAt = 2,
     .name = "Caipirinha",
     .recipe = {58},
     .cookItem = 1004,
     .picture = "BRT1RFFCaipirinha.png",
     .page = {"BRT1RRTCaipirinha.png", "BRT1RRTCaipirinha.png", "BRT1RRTMCaipirinha.png"}},
    {.id = 509,
     .opensAt = 8,
     .name = "Sopa De Olla",
     .recipe = {59},
     .cookItem = 59,
     .picture = "BRT1RFFSoup.png",
     .page = {"BRT1RRTSoup.png", "BRT1RRTSoupOnly.png", "BRT1RRTMSoupOnly.png", 2}},
    {.id = 510,
     .opensAt = 26,
     .name = "Sopa De Olla",
     .recipe = {59, 61},
     .cookItem = 59,
     .picture = "BRT1RFFSoupBread.png",
     .page = {"BRT1RRTSoup.png", "BRT1RRTSoupBread.png", "BRT1RRTMSoupBread.png", 2}},
    {.id = 511,
     .opensAt = 29,
     .name = "Sopa De Olla",
     .recipe = {59, 60, 61},
     .cookItem = 59,
     .picture = "BRT1RFFSoupVegBread.png",
     .page = {"BRT1RRTSoup.png", "BRT1RRTSoupVegBread.png", "BRT1RRTMSoupVegBread.png", 2}},
    {.id = 512,
     .opensAt = 29,
     .name = "Sopa De Olla",
     .recipe = {59, 60},
     .cookItem = 59,
     .picture = "BRT1RFFSoupVeg.png"},
};

// The order of the rows follows the ids, while the second number jumps about, from 1 for the Name
// Board to 47 for the Relaxing Chairs. Each picture pattern has one %d for a number, so the
// matching pictures must exist for each number that is filled in.
constexpr InteriorItem kInterior[] = {
    {11001, 35, "Beach Chairs", "BRT1RBeachChair%d.png", "PopBRT1RBeachChair%d.png"},
    {11002, 30, "Hanging Bed", "BRT1RHangingBed%d.png", "PopBRT1RHangingBed%d.png"},
    {11003, 47, "Relaxing Chairs", "BRT1RRelexingChair%d.png", "PopBRT1RRelexingChair%d.png"},
    {11004, 10, "Stool", "BRT1RStool%d.png", "PopBRT1RStool%d.png"},
    {11005, 20, "Floor", "BRT1RFloor%d.png", "PopBRT1RFloor%d.png"},
    {11006, 25, "Dining Table", "BRT1RDinningTable%d.png", "PopBRT1RDinningTable%d.png"},
    {11007, 42, "Surfing Board", "BRT1RSurfingBoard%d.png", "PopBRT1RSurfingBoard%d.png"},
    {11008, 15, "Floor Decoration", "BRT1RFloorDecoration%d.png", "PopBRT1RFloorDecoration%d.png"},
    {11009, 1, "Name Board", "BRT1RNameBoard%d.png", "PopBRT1RNameBoard%d.png"},
    {11010, 5, "Flower Pot", "BRT1RFlowerPot%d.png", "PopBRT1RFlowerPot%d.png"},
};

// Level n is at index n minus one, so level 20 reads 630. The values never fall up to level 44,
// but then they waver: 2447, 2416, 2511, 2448, 2499, 2445 and 2395. The peak is thus at level 46,
// not at the end.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   43,   55,   66,   82,   111,  130,  159,  // to level 10
    191,  216,  243,  284,  314,  334,  428,  467,  506,  630,  // to level 20
    659,  708,  756,  807,  858,  961,  1019, 1077, 1252, 1318, // to level 30
    1359, 1505, 1578, 1649, 1786, 1834, 1910, 2008, 2085, 2164, // to level 40
    2211, 2290, 2368, 2447, 2416, 2511, 2448, 2499, 2445, 2395, // to level 50
};

/// The three soups are drawn as three dishes, but only the richest one available is ordered.
std::vector<int> richestSoup() {
    // The ids are passed with the plain soup first, so that the last one left is the richer: a
    // result of {509, 511} gives 511, and {509} gives 509. The empty check comes first because
    // back() on an empty vector is undefined, and 509 is then the fallback. The braces in the
    // return build a vector holding that one id; with round brackets the number would be taken as
    // a size.
    const std::vector<int> soups = availableDishes({509, 511});
    return {soups.empty() ? 509 : soups.back()};
}

// All three keys lead to the same function, so the answer does not depend on which soup was asked
// for. The table can be constexpr because it stores only the address of the function, which is
// called later.
constexpr VariantRule kVariantRules[] = {{.keys = {509, 510, 511}, .candidates = richestSoup}};

} // namespace

// Here lastFinalDish is 511 although the dish table goes on to 512, so it must not be worked out
// from the last row. Leaving out variantRules would cut the link between the soups, since their
// rows hold no variantOf. The decor groups use 11004, 11005, 11006, 11007, 11009 and 11010 twice
// and the other four once, which fills the sixteen places.
constinit const Restaurant kBrazilCatalogue{
    .truck = 15,
    .code = "BRT1R",
    .internalName = "BRAZILT1Rio",
    .configuredFlag = "setBRT1RInitOnce",
    .sheetCount = 3,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .cardPictures = {.food = 100, .kitchen = 115},
    .dishes = kDishes,
    .lastFinalDish = 511,
    .variantRules = kVariantRules,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11006, 11007, 11004, 11010},
                       .customerPatience = {11005, 11009, 11008, 11002},
                       .tipAmount = {11001, 11003, 11006, 11007},
                       .tipTime = {11004, 11010, 11005, 11009}},
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

/*
 * Describes one restaurant as constant tables and replaces the lemon versions of its steamed
 * dishes when candidates are drawn. Recipes and cookItem values point by id into the ingredient
 * and appliance tables, and the Restaurant object at the end ties all the tables together. The one
 * piece of logic is withoutLemon, reached through the variant rules: it takes the available dishes
 * of a family and rewrites the lemon ones as plain or sauced. It depends on the order of the dish
 * ids, so the dish table, the rules and the function must change together.
 */
#include "catalogue/restaurants/catalogues.h"

#include "catalogue/dish_variants.h"
#include "engine/random.h"

namespace quillan {
namespace {

// Recipes refer to these rows by the first number, so changing an id means changing each recipe
// that uses it. The second number is the level that dish levels must respect: Hairy Crab has 17
// here, and the plain crab dish 511 opens at 17. Ids have a meaning only within one restaurant,
// since the tables of other restaurants start again at 51.
constexpr KitchenItem kIngredients[] = {
    {51, 32, "Oysters", "UPCHT1SOystersRaw.png"},           {52, 8, "Raw Kebabs", "UPCHT1SKababRaw.png"},
    {53, 20, "Calamari", "UPCHT1SCalamariRaw.png"},         {54, 11, "Lemon N Coriande", "UPCHT1SLemonTopping.png"},
    {55, 1, "Soup Dumplings", "UPCHT1SXiaolongbaoRaw.png"}, {56, 17, "Hairy Crab", "UPCHT1SHairyCrabRaw.png"},
    {57, 26, "Black Bean Sauce", "UPCHT1SBrownSauce.png"},  {58, 2, "Meat", "UPCHT1SHangingDuckStorage.png"},
    {59, 14, "Duck Dumpling", "UPCHT1SDuckDumpling.png"},   {60, 5, "Panda Dumpling", "UPCHT1SPandaDumpling.png"},
    {61, 29, "Pig Dumpling", "UPCHT1SPigDumpling.png"},     {62, 23, "Tea Cup", "UPCHT1SYellowTeaStorage.png"},
};

// A dish names its appliance through cookItem. Each appliance opens no later than the first dish
// that needs it: the grill at 8 with dish 503, the steamer at 1 with 507, the oven at 2 with 515
// and the tea pot at 23 with 519. Storage is named by no dish, so its level of 10 holds back no
// recipe.
constexpr KitchenItem kAppliances[] = {
    {1001, 8, "Grill", "UPCHT1SCommonGrill.png", kTwoMoreBurners},
    {1002, 1, "Steamer", "UPCHT1S1BoilingStove.png", kTwoMoreBurners},
    {1003, 2, "Oven", "UPCHT1SDuckOven.png", kTwoMoreServings},
    {1004, 23, "Tea Pot", "UPCHT1SYellowTea.png", kTwoMoreServings},
    {1005, 10, "Storage", "UPCHT1SStorage.png", kStorageUpgrades},
};

// A variant's recipe starts with the recipe of the dish in variantOf and adds toppings, so the
// order is base first, not ascending id. No dish opens before its ingredients, but some open
// later: kebabs have level 8 and lemon 11, yet dish 504 waits until 12. Dishes 516 to 518 give
// their own ingredient as cookItem instead of an appliance, which works because ingredient and
// appliance ids do not overlap. Designated initializers must follow the member order of Dish, and
// members left out keep their defaults.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 32,
     .name = "Grilled Oysters",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "CHT1SFFOysters.png",
     .burntPicture = "CHT1SFFOystersBurn.png",
     .page = {"CHT1SRTOysters.png", "CHT1SRTOystersOnly.png", "CHT1SRTMOystersOnly.png", 2}},
    {.id = 502,
     .opensAt = 33,
     .name = "Grilled Oysters",
     .recipe = {51, 54},
     .cookItem = 1001,
     .variantOf = 501,
     .picture = "CHT1SFFOystersLemon.png",
     .page = {"CHT1SRTOysters.png", "CHT1SRTOystersLemon.png", "CHT1SRTMOystersLemon.png", 2}},
    {.id = 503,
     .opensAt = 8,
     .name = "BBQ Kebabs",
     .recipe = {52},
     .cookItem = 1001,
     .picture = "CHT1SFFKabab.png",
     .burntPicture = "CHT1SFFKababBurn.png",
     .page = {"CHT1SRTKabab.png", "CHT1SRTKababOnly.png", "CHT1SRTMKababOnly.png", 2}},
    {.id = 504,
     .opensAt = 12,
     .name = "BBQ Kebabs",
     .recipe = {52, 54},
     .cookItem = 1001,
     .variantOf = 503,
     .picture = "CHT1SFFKababLemon.png",
     .page = {"CHT1SRTKabab.png", "CHT1SRTKababLemon.png", "CHT1SRTMKababLemon.png", 2}},
    {.id = 505,
     .opensAt = 20,
     .name = "BBQ Calamari",
     .recipe = {53},
     .cookItem = 1001,
     .picture = "CHT1SFFCalamari.png",
     .burntPicture = "CHT1SFFCalamariBurn.png",
     .page = {"CHT1SRTCalamari.png", "CHT1SRTCalamariOnly.png", "CHT1SRTMCalamariOnly.png", 2}},
    {.id = 506,
     .opensAt = 21,
     .name = "BBQ Calamari",
     .recipe = {53, 54},
     .cookItem = 1001,
     .variantOf = 505,
     .picture = "CHT1SFFCalamariLemon.png",
     .page = {"CHT1SRTCalamari.png", "CHT1SRTCalamariLemon.png", "CHT1SRTMCalamariLemon.png", 2}},
    {.id = 507,
     .opensAt = 1,
     .name = "Xiao Long Bao",
     .recipe = {55},
     .cookItem = 1002,
     .picture = "CHT1SFFXiaolongbao.png",
     .burntPicture = "CHT1SFFXiaolongbaoBurn.png",
     .page = {"CHT1SRTXiaolongbao.png", "CHT1SRTXiaolongbaoOnly.png", "CHT1SRTMXiaolongbaoOnly.png", 2}},
    {.id = 508,
     .opensAt = 11,
     .name = "Xiao Long Bao",
     .recipe = {55, 54},
     .cookItem = 1002,
     .variantOf = 507,
     .neverTaught = true,
     .picture = "CHT1SFFXiaolongbaoLemon.png",
     .page = {"CHT1SRTXiaolongbao.png", "CHT1SRTXiaolongbaoLemon.png", "CHT1SRTMXiaolongbaoLemon.png", 2}},
    {.id = 509,
     .opensAt = 26,
     .name = "Xiao Long Bao",
     .recipe = {55, 57},
     .cookItem = 1002,
     .variantOf = 507,
     .picture = "CHT1SFFXiaolongbaoBrownSauce.png",
     .page = {"CHT1SRTXiaolongbao.png", "CHT1SRTXiaolongbaoBrownSauce.png", "CHT1SRTMXiaolongbaoBrownSauce.png", 2}},
    {.id = 510,
     .opensAt = 27,
     .name = "Xiao Long Bao",
     .recipe = {55, 54, 57},
     .cookItem = 1002,
     .variantOf = 507,
     .neverTaught = true,
     .picture = "CHT1SFFXiaolongbaoBrownSauceLemon.png",
     .page = {"CHT1SRTXiaolongbao.png", "CHT1SRTXiaolongbaoLemonWithBrownSauce.png",
              "CHT1SRTMXiaolongbaoLemonWithBrownSauce.png", 2}},
    {.id = 511,
     .opensAt = 17,
     .name = "Hairy Crab",
     .recipe = {56},
     .cookItem = 1002,
     .picture = "CHT1SFFCrab.png",
     .burntPicture = "CHT1SFFCrabBurn.png",
     .page = {"CHT1SRTHairyCrab.png", "CHT1SRTHairyCrabOnly.png", "CHT1SRTMHairyCrabOnly.png", 2}},
    {.id = 512,
     .opensAt = 18,
     .name = "Hairy Crab",
     .recipe = {56, 54},
     .cookItem = 1002,
     .variantOf = 511,
     .neverTaught = true,
     .picture = "CHT1SFFCrabLemon.png",
     .page = {"CHT1SRTHairyCrab.png", "CHT1SRTHairyCrabLemon.png", "CHT1SRTMHairyCrabLemon.png", 2}},
    {.id = 513,
     .opensAt = 28,
     .name = "Hairy Crab",
     .recipe = {56, 57},
     .cookItem = 1002,
     .variantOf = 511,
     .picture = "CHT1SFFCrabBrownSauce.png",
     .page = {"CHT1SRTHairyCrab.png", "CHT1SRTHairyCrabBrown.png", "CHT1SRTMHairyCrabBrown.png", 2}},
    {.id = 514,
     .opensAt = 30,
     .name = "Hairy Crab",
     .recipe = {56, 54, 57},
     .cookItem = 1002,
     .variantOf = 511,
     .neverTaught = true,
     .picture = "CHT1SFFCrabBrownSauceLemon.png",
     .page = {"CHT1SRTHairyCrab.png", "CHT1SRTHairyCrabBrownLemon.png", "CHT1SRTMHairyCrabBrownLemon.png", 2}},
    {.id = 515,
     .opensAt = 2,
     .name = "Roast Duck",
     .recipe = {58},
     .cookItem = 1003,
     .picture = "CHT1SFFHangingDuck.png",
     .burntPicture = "CHT1SFFHangingDuckBurn.png",
     .page = {"CHT1SRTHangingDuck.png", "CHT1SRTHangingDuckOnly.png", "CHT1SRTMHangingDuckOnly.png"}},
    {.id = 516,
     .opensAt = 14,
     .name = "Duck Dumpling",
     .recipe = {59},
     .cookItem = 59,
     .picture = "CHT1SFFDuckdumpling.png",
     .page = {"CHT1SRTDuckDumpling.png", "CHT1SRTDuckDumplingOnly.png", "CHT1SRTMDuckDumplingOnly.png"}},
    {.id = 517,
     .opensAt = 5,
     .name = "Panda Dumpling",
     .recipe = {60},
     .cookItem = 60,
     .picture = "CHT1SFFPandadumpling.png",
     .page = {"CHT1SRTPandaDumpling.png", "CHT1SRTPandaDumplingOnly.png", "CHT1SRTMPandaDumplingOnly.png"}},
    {.id = 518,
     .opensAt = 29,
     .name = "Pig Dumpling",
     .recipe = {61},
     .cookItem = 61,
     .picture = "CHT1SFFPigdumpling.png",
     .page = {"CHT1SRTPigDumpling.png", "CHT1SRTPigDumplingOnly.png", "CHT1SRTMPigDumplingOnly.png"}},
    {.id = 519,
     .opensAt = 23,
     .name = "Chinese Tea",
     .recipe = {62},
     .cookItem = 1004,
     .picture = "CHT1SFFYellowTea.png",
     .page = {"CHT1SRTYellowTea.png", "CHT1SRTYellowTeaOnly.png", "CHT1SRTMYellowTeaOnly.png"}},
};

// Both picture names are printf-style patterns with a single %d, so they need one integer filled
// in before they name a file. The second numbers do not rise with the ids, for example 47 for
// 11008 but 20 for 11009, so the row order must not be read as the order of those numbers.
constexpr InteriorItem kInterior[] = {
    {11001, 1, "Floor", "CHT1SDeFloor%d.png", "PopCHT1SDeFloor%d.png"},
    {11002, 5, "Gate", "CHT1SDeGate%d.png", "PopCHT1SDeGate%d.png"},
    {11003, 10, "Exterior Decoration", "CHT1SDeHomeDecor%d.png", "PopCHT1SDeHomeDecor%d.png"},
    {11004, 15, "Dining Table", "CHT1SDeDinningTable%d.png", "PopCHT1SDeDinningTable%d.png"},
    {11005, 30, "Flower Pot", "CHT1SDeFlowerPot%d.png", "PopCHT1SDeFlowerPot%d.png"},
    {11006, 35, "Floor Mat", "CHT1SDeCarpet%d.png", "PopCHT1SDeCarpet%d.png"},
    {11007, 25, "Fountain", "CHT1SDeFountain%d.png", "PopCHT1SDeFountain%d.png"},
    {11008, 47, "Greenery", "CHT1SDePartition%d.png", "PopCHT1SDePartition%d.png"},
    {11009, 20, "Sitting", "CHT1SDeCushion%d.png", "PopCHT1SDeCushion%d.png"},
    {11010, 42, "Lamps", "CHT1SDeLightDecor%d.png", "PopCHT1SDeLightDecor%d.png"},
};

// Entry 0 belongs to level 1, so level 20 is at index 19 with 555. The values are not strictly
// rising: levels 1 and 2 share 25, and level 45 drops from 1953 to 1927, which is passed again
// only at level 48 with 1961. Code that searches this table must not rely on sorted order.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   57,   63,   84,   105,  132,  162,  // to level 10
    232,  264,  292,  335,  365,  381,  434,  474,  507,  555,  // to level 20
    586,  623,  670,  708,  746,  827,  922,  969,  1021, 1120, // to level 30
    1148, 1215, 1264, 1315, 1422, 1454, 1508, 1599, 1656, 1714, // to level 40
    1771, 1832, 1891, 1953, 1927, 1939, 1950, 1961, 1973, 1984, // to level 50
};

/// A steamed dish comes plain, with lemon, with sauce, or with both. Nobody orders the lemon: those chances go to the
/// other two.
std::vector<int> withoutLemon(int plain) {
    // The offsets rest on consecutive ids in the dish table: plain, then lemon, sauce and both.
    // For 507 that gives 509 with sauce and 510 with both; for 511 it gives 513 and 514. A dish
    // inserted inside either family would silently shift these meanings.
    const int withSauce = plain + 2;
    std::vector<int> dishes = availableDishes({plain, plain + 3});
    for (int& dish : dishes) {
        // Plain and sauced entries stay as they are, and each other entry is decided separately.
        // The availability test comes first, so without sauce no random number is drawn and the
        // entry becomes plain. With 507 and 508 on the list before sauce opens, the result is 507
        // twice. With all four dishes, 508 and 510 each turn into 509 or 507.
        if (dish != plain && dish != withSauce)
            dish = isDishAvailable(withSauce) && randomBelow(2) == 0 ? withSauce : plain;
    }
    // The list keeps its length and may hold duplicates on purpose: a repeated id carries the
    // share of the lemon dish it replaced, so removing duplicates would change the odds. An empty
    // list comes back empty.
    return dishes;
}

// The keys are the plain and the two lemon dishes of each steamed family; the sauced dishes 509
// and 513 are not keys. Each lambda runs withoutLemon again when called, so the replacements are
// drawn anew and follow the dishes available at that moment. The lambdas capture nothing, which
// lets the table stay constexpr; the family id is therefore written into each body.
constexpr VariantRule kVariantRules[] = {
    {.keys = {507, 508, 510}, .candidates = [] { return withoutLemon(507); }},
    {.keys = {511, 512, 514}, .candidates = [] { return withoutLemon(511); }},
};

} // namespace

// constinit demands an initializer known at compile time, so this object is ready before any
// dynamic initialization runs, and a runtime call in the tables would fail to build. lastFinalDish
// has to follow the dish table, whose last row is 519. The four interior groups have sixteen
// places for ten items: 11001 to 11006 appear in two groups each, 11007 to 11010 in one.
constinit const Restaurant kShanghaiCatalogue{
    .truck = 11,
    .code = "CHT1S",
    .internalName = "CHINAT1Shanghai",
    .configuredFlag = "setCHT1SInitOnce",
    .sheetCount = 5,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 519,
    .variantRules = kVariantRules,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .expectedIncome = kExpectedIncome,
};

} // namespace quillan

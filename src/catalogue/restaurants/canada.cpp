/*
 * Holds the Toronto restaurant as compile-time tables and joins them in one Restaurant object,
 * truck 5. Plain id numbers tie the tables together: a dish names its ingredients, appliance and
 * base dish by id, and the interior groups name interior items the same way, so an id changed in
 * one table must be changed in the others. Beyond the data, two routines adjust stored item levels
 * for ice cream. The catalogue lists them as data updates, and the granting one can also be called
 * from outside through canada.h.
 */
#include "catalogue/restaurants/canada.h"

#include <algorithm>

#include "catalogue/restaurants/catalogues.h"
#include "records/items.h"

namespace quillan {
namespace {

// The second number is the opening level, and it agrees with the first dish that needs the
// ingredient: Pepperoni (60) has 19, as does dish 502. A dish with several ingredients waits for
// the latest: 513 uses 55, 56 and 58, which open at 14, 16 and 28, so it opens at 28. Change both
// tables together.
constexpr KitchenItem kIngredients[] = {
    {51, 22, "Coffee Cup", "UPCNT1TCoffee.png"},
    {52, 39, "Marshmallow Cubes", "UPCNT1TCoffeeSugar.png"},
    {53, 5, "Cone", "UPCNT1TCreamCone.png"},
    {54, 36, "Cup", "UPCNT1TCreamCup.png"},
    {55, 14, "Donut", "UPCNT1TStorage.png"},
    {56, 16, "Chocolate Flavour", "UPCNT1TChocolateFlavor.png"},
    {57, 34, "Strawberry Flavour", "UPCNT1TstrawberryFlavor.png"},
    {58, 28, "Toppings", "UPCNT1TDonutTopping.png"},
    {59, 1, "Pizza", "UPCNT1TPizza.png"},
    {60, 19, "Pepperoni", "UPCNT1TPizzaTopping.png"},
    {61, 31, "Basil", "UPCNT1TPizzaSpinch.png"},
    {62, 2, "Liqueur Glass", "UPCNT1TDrink.png"},
    {63, 8, "Meat", "UPCNT1TBBQRaw.png"},
    {64, 25, "Lemon N Sauce", "UST2SmokeBBQCabbage.png"},
};

// An appliance opens with the earliest dish cooked on it, such as level 5 for the Ice Cream
// Machine and dish 505; Storage cooks nothing. The Oven has the effects of kOneMoreBurner with the
// last two pairs in reverse order, and the Ice Cream Machine joins an extra portion to a slower
// burn, which no shared path does, so both are written out.
constexpr KitchenItem kAppliances[] = {
    {1001, 22, "Coffee Maker", "UPCNT1TCoffeeMachine.png", kTwoMoreServings},
    {1002,
     5,
     "Ice Cream Machine",
     "UPCNT1TIcecreamMachine.png",
     {{kExtraPortion, kQuicker}, {kExtraPortion, kSlowerBurn}, {kQuicker, kSlowerBurn}}},
    {1003, 14, "Deep Fryer", "UPCNT1TDonutFryer.png", kOneMoreBurner},
    {1004,
     1,
     "Oven",
     "UPCNT1TPizzaOven.png",
     {{kExtraPortion, kQuicker}, {kSlowerBurn, kQuicker}, {kSlowerBurn, kQuicker}}},
    {1005, 2, "Malort Liqueur", "UPCNT1TBeerMachine.png", kTwoMoreServings},
    {1006, 10, "Storage", "UST2Storage.png", kStorageUpgrades},
};

// variantOf always points at the plain dish, never at another variant: 513 is chocolate with
// toppings, yet its base is 510, not 511. The Smoke BBQ dishes name no cookItem and give a
// fixedCookTime instead. 520 and 521 are the empty cone and cup; they have no name or page, and
// their ids must stay above lastFinalDish.
constexpr Dish kDishes[] = {
    {.id = 501,
     .opensAt = 1,
     .name = "Pizza",
     .recipe = {59},
     .cookItem = 1004,
     .picture = "CNT1FinalFood_PizzaPlain.png",
     .burntPicture = "CNT1FinalFood_PizzaPlainBurned.png",
     .page = {"CNT1TRTPizza.png", "CNT1TRTPizzaPlain.png", "CNT1TRTMPizzaPlain.png", 2}},
    {.id = 502,
     .opensAt = 19,
     .name = "Pizza",
     .recipe = {59, 60},
     .cookItem = 1004,
     .variantOf = 501,
     .picture = "CNT1FinalFood_PizzaWithMeat.png",
     .burntPicture = "CNT1FinalFood_PizzaPlainBurned.png",
     .page = {"CNT1TRTPizza.png", "CNT1TRTPizzaMeat.png", "CNT1TRTMPizzaMeat.png", 2}},
    {.id = 503,
     .opensAt = 31,
     .name = "Pizza",
     .recipe = {59, 61},
     .cookItem = 1004,
     .variantOf = 501,
     .picture = "CNT1FinalFood_PizzaWithSpinch.png",
     .burntPicture = "CNT1FinalFood_PizzaPlainBurned.png",
     .page = {"CNT1TRTPizza.png", "CNT1TRTPizzSpinch.png", "CNT1TRTMPizzSpinch.png", 2}},
    {.id = 504,
     .opensAt = 2,
     .name = "Malort Liqueur",
     .recipe = {62},
     .cookItem = 1005,
     .picture = "CNT1FinalFood_MalortDrink.png",
     .page = {"CNT1TRTDrink.png", "CNT1TRTDrink.png", "CNT1TRTMDrink.png"}},
    {.id = 505,
     .opensAt = 5,
     .name = "Ice Cream",
     .recipe = {53},
     .cookItem = 1002,
     .picture = "CNT1FinalFood_ConeWithBlueFlavour.png",
     .page = {"CNT1TRTCone.png", "CNT1TRTConeWithBlueFlavour.png", "CNT1TRTMConeWithBlueFlavour.png"}},
    {.id = 506,
     .opensAt = 11,
     .name = "Ice Cream",
     .recipe = {53},
     .cookItem = 1002,
     .variantOf = 505,
     .picture = "CNT1FinalFood_ConeWithPinkFlavour.png",
     .page = {"CNT1TRTCone.png", "CNT1TRTConeWithPinkFlavour.png", "CNT1TRTMConeWithPinkFlavour.png"}},
    {.id = 507,
     .opensAt = 41,
     .name = "Ice Cream",
     .recipe = {53},
     .cookItem = 1002,
     .variantOf = 505,
     .picture = "CNT1FinalFood_ConeWithYellowFlavour.png",
     .page = {"CNT1TRTCone.png", "CNT1TRTConeWithYellowFlavour.png", "CNT1TRTMConeWithYellowFlavour.png"}},
    {.id = 508,
     .opensAt = 8,
     .name = "Smoke BBQ",
     .recipe = {63},
     .fixedCookTime = 2,
     .picture = "CNT1FinalFood_BBqMeat.png",
     .page = {"CNT1TRTBBQ.png", "CNT1TRTBBQMeat.png", "CNT1TRTMBBQMeat.png", 2}},
    {.id = 509,
     .opensAt = 25,
     .name = "Smoke BBQ",
     .recipe = {63, 64},
     .fixedCookTime = 2,
     .variantOf = 508,
     .picture = "CNT1FinalFood_BBqMeatWithLemon.png",
     .page = {"CNT1TRTBBQ.png", "CNT1TRTBBQMeatLemon.png", "CNT1TRTMBBQMeatLemon.png", 2}},
    {.id = 510,
     .opensAt = 14,
     .name = "Donut",
     .recipe = {55},
     .cookItem = 1003,
     .picture = "CNT1FinalFood_DonutPlain.png",
     .burntPicture = "CNT1FinalFood_DonutPlainBurned.png",
     .page = {"CNT1TRTDonut.png", "CNT1TRTDonutPlain.png", "CNT1TRTMDonutPlain.png", 2}},
    {.id = 511,
     .opensAt = 16,
     .name = "Donut",
     .recipe = {55, 56},
     .cookItem = 1003,
     .variantOf = 510,
     .picture = "CNT1FinalFood_DonutWithChocolate.png",
     .page = {"CNT1TRTDonut.png", "CNT1TRTDonutChocolate.png", "CNT1TRTMDonutChocolate.png", 2}},
    {.id = 512,
     .opensAt = 34,
     .name = "Donut",
     .recipe = {55, 57},
     .cookItem = 1003,
     .variantOf = 510,
     .picture = "CNT1FinalFood_DonutWithStrawberry.png",
     .page = {"CNT1TRTDonut.png", "CNT1TRTDonutStrwberry.png", "CNT1TRTMDonutStrwberry.png", 2}},
    {.id = 513,
     .opensAt = 28,
     .name = "Donut",
     .recipe = {55, 56, 58},
     .cookItem = 1003,
     .variantOf = 510,
     .picture = "CNT1FinalFood_DonutWithChocolateAndTopping.png",
     .page = {"CNT1TRTDonut.png", "CNT1TRTDonutChocolateToping.png", "CNT1TRTMDonutChocolateToping.png", 2}},
    {.id = 514,
     .opensAt = 34,
     .name = "Donut",
     .recipe = {55, 57, 58},
     .cookItem = 1003,
     .variantOf = 510,
     .picture = "CNT1FinalFood_DonutWithStrawberryAndTopping.png",
     .page = {"CNT1TRTDonut.png", "CNT1TRTDonutStrwberryToping.png", "CNT1TRTMDonutStrwberryToping.png", 2}},
    {.id = 515,
     .opensAt = 22,
     .name = "Coffee",
     .recipe = {51},
     .cookItem = 1001,
     .picture = "CNT1FinalFood_Coffee.png",
     .page = {"CNT1TRTCoffee.png", "CNT1TRTCoffeePlain.png", "CNT1TRTMCoffeePlain.png", 2}},
    {.id = 516,
     .opensAt = 39,
     .name = "Coffee",
     .recipe = {51, 52},
     .cookItem = 1001,
     .variantOf = 515,
     .picture = "CNT1FinalFood_CoffeeWithSugur.png",
     .page = {"CNT1TRTCoffee.png", "CNT1TRTCoffeeSugar.png", "CNT1TRTMCoffeeSugar.png", 2}},
    {.id = 517,
     .opensAt = 36,
     .name = "Ice Cream",
     .recipe = {54},
     .cookItem = 1002,
     .picture = "CNT1FinalFood_CupWithBlueFlavour.png",
     .page = {"CNT1TRTCup.png", "CNT1TRTCupWithBlueFlavour.png", "CNT1TRTMCupWithBlueFlavour.png"}},
    {.id = 518,
     .opensAt = 37,
     .name = "Ice Cream",
     .recipe = {54},
     .cookItem = 1002,
     .variantOf = 517,
     .picture = "CNT1FinalFood_CupWithPinkFlavour.png",
     .page = {"CNT1TRTCup.png", "CNT1TRTCupWithPinkFlavour.png", "CNT1TRTMCupWithPinkFlavour.png"}},
    {.id = 519,
     .opensAt = 42,
     .name = "Ice Cream",
     .recipe = {54},
     .cookItem = 1002,
     .variantOf = 517,
     .picture = "CNT1FinalFood_CupWithYellowFlavour.png",
     .page = {"CNT1TRTCup.png", "CNT1TRTCupWithYellowFlavour.png", "CNT1TRTMCupWithYellowFlavour.png"}},
    {.id = 520, .opensAt = 5, .recipe = {53}, .cookItem = 1002, .picture = "CNT1FinalFood_ConeEmpty.png"},
    {.id = 521, .opensAt = 36, .recipe = {54}, .cookItem = 1002, .picture = "CNT1FinalFood_CupEmpty1.png"},
};

// The %d in each picture name is a printf-style slot, so one entry stands for a numbered set of
// images. The ids are what interiorGroups refers to.
constexpr InteriorItem kInterior[] = {
    {11001, 47, "Stage Grill", "CNT1TDecStageGrill%d.png", "PopCNT1TDecStageGrill%d.png"},
    {11002, 40, "Title", "CNT1TDecTitle%d.png", "PopCNT1TDecTitle%d.png"},
    {11003, 15, "Wall Frame", "CNT1TDecWallFrame%d.png", "PopCNT1TDecWallFrame%d.png"},
    {11004, 20, "Lamp", "CNT1TDecLamp%d.png", "PopCNT1TDecLamp%d.png"},
    {11005, 25, "Music Instrument", "CNT1TDecMusic%d.png", "PopCNT1TDecMusic%d.png"},
    {11006, 10, "Stool", "CNT1TDecStool%d.png", "PopCNT1TDecStool%d.png"},
    {11007, 45, "Display Board", "CNT1TDecDisplayBoard%d.png", "PopCNT1TDecDisplayBoard%d.png"},
    {11008, 1, "Floor Mat", "CNT1TDecMate%d.png", "PopCNT1TDecMate%d.png"},
    {11009, 35, "Flower Pot", "CNT1TDecFlowerPot%d.png", "PopCNT1TDecFlowerPot%d.png"},
    {11010, 5, "Dining Table", "CNT1TDecDinningTable%d.png", "PopCNT1TDecDinningTable%d.png"},
};

// Level n sits at index n - 1, so level 11 is 202, at index 10. A value left out would shift all
// later levels. The figures are not sorted: level 35 has 1408 and level 36 has 1373.
constexpr int kExpectedIncome[] = {
    25,   25,   35,   42,   57,   63,   84,   105,  132,  162,  // to level 10
    202,  224,  248,  285,  310,  327,  384,  413,  476,  527,  // to level 20
    545,  561,  623,  658,  748,  770,  809,  955,  1001, 1045, // to level 30
    1119, 1167, 1216, 1354, 1408, 1373, 1418, 1471, 1542, 1638, // to level 40
    1641, 1685, 1760, 1817, 1855, 1866, 1877, 1899, 1910, 1921, // to level 50
};

// These three repeat ids from kIngredients and kAppliances, and nothing checks that they still
// agree.
constexpr int kCone = 53;
constexpr int kCup = 54;
constexpr int kIceCreamMachine = 1002;
// Has to hold the dishes whose recipe is the cone, the empty one (520) included. A flavour added
// to kDishes but not here would not bring its owner the cone and the machine.
constexpr ShortList kConeDishes{520, 505, 506, 507};
constexpr ShortList kCupDishes{521, 517, 518, 519};

// Picks the ice creams by their appliance, so there is no list to extend; 505 to 507 and 517 to
// 521 match. The recipe alone could not give these levels: 505, 506 and 507 all use just the cone,
// which opens at 5, yet they open at 5, 11 and 41.
void storeIceCreamLevels(int truck) {
    for (const Dish& dish : kDishes) {
        if (dish.cookItem == kIceCreamMachine)
            setItemUnlockLevel(truck, truck, dish.id, dish.opensAt);
    }
}

/// Whoever owns an ice cream must also own what it is made with.
void grantIceCreamTools(int truck, ShortList dishes, int holder) {
    const auto owned = [truck](int id) { return getItemLevel(truck, truck, id) >= 1; };
    // One owned dish is enough to go on, whichever it is. An empty list also ends here, since
    // none_of is true for it.
    if (std::none_of(dishes.begin(), dishes.end(), owned))
        return;
    for (int id : {holder, kIceCreamMachine}) {
        // Only a missing item is set, so a machine already upgraded to level 3 is not put back to
        // 1.
        if (!owned(id))
            setItemLevel(truck, truck, id, 1);
    }
}

// The strings extend configuredFlag with U1 and U2. grantConesAndCups is defined further down, so
// this table can name it only because canada.h declares it.
constexpr DataUpdate kDataUpdates[] = {
    {"setCNT1TInitOnceU1", DataUpdate::Timing::AfterItemsOpen, storeIceCreamLevels},
    {"setCNT1TInitOnceU2", DataUpdate::Timing::AfterItemsOpen, grantConesAndCups},
};

} // namespace

// Cones and cups are checked apart. A player who owns only dish 506 gets the cone (53) and the
// machine (1002), but no cup (54).
void grantConesAndCups(int truck) {
    grantIceCreamTools(truck, kConeDishes, kCone);
    grantIceCreamTools(truck, kCupDishes, kCup);
}

// constinit makes the compiler reject any initializer that would have to run at startup, so the
// catalogue is complete before dynamic initialization begins. lastFinalDish is 519 because 520 and
// 521 are only stages of an ice cream.
constinit const Restaurant kCanadaCatalogue{
    .truck = 5,
    .code = "CNT1T",
    .internalName = "CANADAT1Toronto",
    .configuredFlag = "setCNT1TInitOnce",
    .sheetCount = 5,
    .ingredients = kIngredients,
    .appliances = kAppliances,
    .dishes = kDishes,
    .lastFinalDish = 519,
    .interior = kInterior,
    .interiorGroups = {.extraCustomers = {11001, 11002, 11003, 11004},
                       .customerPatience = {11005, 11006, 11007, 11008},
                       .tipAmount = {11009, 11010, 11001, 11002},
                       .tipTime = {11003, 11004, 11005, 11006}},
    .expectedIncome = kExpectedIncome,
    .dataUpdates = kDataUpdates,
};

} // namespace quillan

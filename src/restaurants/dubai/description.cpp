/*
 * Describes one food truck as constant tables plus a setup function, and gathers them in
 * kDescription. The tables are joined by identity: a place in a group is the group's first
 * identity plus an index, and steps, hints and behaviours use the same numbers. When the play area
 * is set up, buildKitchen creates the scenery and the stations, and the install calls then say
 * which raw food cooks where, what a topping turns a dish into and which pots refill themselves.
 * An identity, slot count or sound name changed here has to be changed in the drawing code too.
 */
#include "restaurants/dubai/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/assembly.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::dubai {
namespace {

// The lambda runs at compile time because kRules is constexpr, so it can use nothing but constant
// expressions.
constexpr HouseRules kRules = amend(kFirstGeneration, [](HouseRules& rules) {
    rules.dustbinLine = 141;
    rules.dimsPressedCustomerAbove = 354;
    rules.toppingAlwaysSounds = true;
    rules.stationsKeepHint = true;
    rules.leavers = Leavers::AwaitedUnlessLost;
    rules.practiceWaitsForAll = false;
});

// Where a group has one step in the walk-throughs, the later places point back to the first
// through step: kKhurmaCup + 2 is 33 and its step is 31. The storage plates are no walk-through
// step and so carry none. Groups sit close together, with baskets at 18 and 19, ovens at 20 to 22
// and serving plates from 23, so a further basket or oven would run into the next group. The ovens
// take no taps, since their food leaves for the serving plates.
constexpr StationRow kStations[] = {
    {.id = kKhurmaCup + 2, .chef = {337, 44}, .tick = {37, 300}, .bar = {23, 326}, .step = kKhurmaCup},
    {.id = kKhurmaCup + 1, .chef = {337, 44}, .tick = {113, 311}, .bar = {118, 291}, .step = kKhurmaCup},
    {.id = kKhurmaCup, .chef = {337, 44}, .tick = {154, 358}, .bar = {141, 359}},
    {.id = kDryFruits, .chef = {337, 44}, .tick = {262, 335}},
    {.id = kSaffron, .chef = {337, 44}, .tick = {247, 282}},
    {.id = kQahwaCup + 2, .chef = {657, -20}, .tick = {905, 48}, .bar = {902, 44}, .step = kQahwaCup},
    {.id = kQahwaCup + 1, .chef = {657, -20}, .tick = {859, 87}, .bar = {847, 83}, .step = kQahwaCup},
    {.id = kQahwaCup, .chef = {657, -20}, .tick = {955, 86}, .bar = {947, 85}},
    {.id = kRawFalafel, .chef = {328, -20}, .tap = OnTap::Direct},
    {.id = kBasket, .chef = {328, 5}, .tick = {79, 187}, .bar = {89, 154}, .squashes = false},
    {.id = kBasket + 1, .chef = {328, 5}, .tick = {177, 216}, .bar = {217, 200}, .step = kBasket, .squashes = false},
    {.id = kLemon, .chef = {328, -20}, .tick = {284, 84}},
    {.id = kRawKebabs, .chef = {657, -20}, .tap = OnTap::Direct},
    {.id = kGrillPlace, .chef = {368, -20}, .tick = {366, 85}, .bar = {387, 106}},
    {.id = kGrillPlace + 1, .chef = {486, -20}, .tick = {486, 85}, .bar = {492, 105}, .step = kGrillPlace},
    {.id = kKabsaPot, .chef = {657, -20}, .tick = {766, 49}, .bar = {785, 69}},
    {.id = kVegetables, .chef = {657, 5}, .tap = OnTap::Direct},
    {.id = kZaatar, .chef = {657, 5}, .tap = OnTap::Direct},
    {.id = kDoughPlate, .chef = {657, 5}, .tap = OnTap::Direct},
    {.id = kServingPlate, .chef = {657, 5}, .tick = {807, 335}},
    {.id = kServingPlate + 1, .chef = {657, 5}, .tick = {942, 335}, .step = kServingPlate},
    {.id = kServingPlate + 2, .chef = {657, 5}, .tick = {1074, 335}, .step = kServingPlate},
    {.id = kFirstStoragePlate, .chef = {352, 38}, .tick = {407, 322}},
    {.id = kFirstStoragePlate + 1, .chef = {429, 38}, .tick = {530, 322}},
    {.id = kFirstStoragePlate + 2, .chef = {547, 38}, .tick = {661, 322}},
    {.id = kDustbin, .chef = {650, 38}, .tick = {622, 187}},
    {.id = kOven, .chef = {657, 5}, .bar = {831, 257}, .tap = OnTap::None},
    {.id = kOven + 1, .chef = {657, 5}, .bar = {960, 257}, .tap = OnTap::None},
    {.id = kOven + 2, .chef = {657, 5}, .bar = {1090, 257}, .tap = OnTap::None},
};

// Each row lists the stations to visit in order and ends with kServeStep. Manakish goes from the
// dough plate straight to the serving plate, because the oven between them takes no taps. Kabsa,
// qahwa and khurma begin at the finished food, as their pots refill without a raw ingredient.
constexpr WalkThrough kWalkThroughs[] = {
    {kKabsa, {kKabsaPot, kServeStep}},
    {kFalafel, {kRawFalafel, kBasket, kServeStep}},
    {kLemonFalafel, {kRawFalafel, kBasket, kLemon, kServeStep}},
    {kVegetableManakish, {kVegetables, kDoughPlate, kServingPlate, kServeStep}},
    {kZaatarManakish, {kZaatar, kDoughPlate, kServingPlate, kServeStep}},
    {kQahwa, {kQahwaCup, kServeStep}},
    {kKhurma, {kKhurmaCup, kServeStep}},
    {kFruitKhurma, {kKhurmaCup, kDryFruits, kServeStep}},
    {kSaffronKhurma, {kKhurmaCup, kSaffron, kServeStep}},
    {kFullKhurma, {kKhurmaCup, kDryFruits, kSaffron, kServeStep}},
    {kKebab, {kRawKebabs, kGrillPlace, kServeStep}},
    {kLemonKebab, {kRawKebabs, kGrillPlace, kLemon, kServeStep}},
};

// Looked up by step, so one row serves a whole group: the three khurma cups share the row of
// kKhurmaCup. Each step used in kWalkThroughs has its row here.
constexpr HintRow kHints[] = {
    {kServeStep, "Tap To Serve"},
    {kRawFalafel, "Tap To Fry Falafel"},
    {kLemon, "Put Lemon & Curd"},
    {kVegetables, "Add The Ingredients"},
    {kZaatar, "Put On Zaatar"},
    {kDoughPlate, "Tap To Bake Manakish"},
    {kDryFruits, "Add Dry Fruits"},
    {kSaffron, "Add Saffron"},
    {kRawKebabs, "Put The Seekh Kabab On Grill"},
    {kKabsaPot, "Take The Chicken Kabsa Bowl", {0, 40}},
    {kBasket, "Tap On The Deep Fryer"},
    {kServingPlate, "Take The Recipe"},
    {kQahwaCup, "Take The Qahwa Glass Cup", {0, 30}},
    {kKhurmaCup, "Take Sheer Khurma Bowl", {-12, 17}},
    {kGrillPlace, "Take The Seekh Kababs", {0, 40}},
};

// The names must match, letter for letter, those given to the stations below and to the pouring
// animations. The two spaces after "sevaiya" are part of the file name.
constexpr const char* kSounds[] = {
    "sevaiya  pour_uae dubai truck_UAT1.mp3",
    "juice pour_uae dubai truck_UAT1.mp3",
    "sevaiya  bowl take_uae dubai truck_UAT1.mp3",
    "chatni add.mp3",
    "chatni add_uae dubai truck_UAT1.mp3",
    "juice cup take_uae dubai truck_UAT1.mp3",
    "deep fry plate take_uae dubai truck_UAT1.mp3",
    "bbq plate take_uae dubai truck_UAT1.mp3",
    "rice bowl take_uae dubai truck_UAT1.mp3",
    "pizza veg add_uae dubai truck_UAT1.mp3",
    "pizza sprinkle_uae dubai truck_UAT1.mp3",
    "pizza plate take_uae dubai truck_UAT1.mp3",
    "dustbin throw.mp3",
    "deep fry_uae dubai truck_UAT1.mp3",
    "bbq_uae dubai truck_UAT1.mp3",
    "rice boil_uae dubai truck_UAT1.mp3",
    "pizza fire_uae dubai truck_UAT1.mp3",
};

// Each cooker joins a raw-food station to the slots it cooks in. The machine is also what hasSlot
// is asked about when the baskets and grill places are drawn, so the slots here and the stations
// drawn there have to agree in number and order.
void installCookers(Kitchen& kitchen) {
    const Cooker fryer{
        .machine = kFryer,
        .slots = {kBasket, kBasket + 1},
        .sources = {{kRawFalafel, kFalafel, {"deep fry_uae dubai truck_UAT1.mp3"}}},
        .noSpaceAt = {133, 195},
        .takeSound = "deep fry plate take_uae dubai truck_UAT1.mp3",
    };
    const Cooker grill{
        .machine = kGrill,
        .slots = {kGrillPlace, kGrillPlace + 1},
        .sources = {{kRawKebabs, kKebab, {"bbq_uae dubai truck_UAT1.mp3"}}},
        .noSpaceAt = {430, 50},
        .takeSound = "bbq plate take_uae dubai truck_UAT1.mp3",
    };
    install(kitchen, fryer);
    install(kitchen, grill);
}

/// The dough takes one topping, bakes in the first free oven and comes out onto a serving plate.
void installManakish(Kitchen& kitchen) {
    // The topping decides the dish: vegetables make kVegetableManakish and zaatar makes
    // kZaatarManakish on the same plate.
    const Assembly dough{
        .plates = {kDoughPlate},
        .parts = {{.identity = kVegetables,
                   .makes = kVegetableManakish,
                   .sound = "pizza veg add_uae dubai truck_UAT1.mp3"},
                  {.identity = kZaatar, .makes = kZaatarManakish, .sound = "pizza sprinkle_uae dubai truck_UAT1.mp3"}},
    };
    // The source names no dish, because the dough plate already holds one of two. There are as
    // many shelves as ovens, and both open by the same kOvens slot index. Burnt bread moves to a
    // shelf as well, which is why the serving plate has a charred picture.
    const HoldingOven ovens{
        .oven = {.machine = kOvens,
                 .slots = {kOven, kOven + 1, kOven + 2},
                 .sources = {{.identity = kDoughPlate, .sound = {"pizza fire_uae dubai truck_UAT1.mp3"}}},
                 .noSpaceAt = {909, 219}},
        .shelves = {kServingPlate, kServingPlate + 1, kServingPlate + 2},
        .shelvesBurntFood = true,
        .shelfSound = "pizza plate take_uae dubai truck_UAT1.mp3",
    };
    install(kitchen, dough);
    install(kitchen, ovens);
}

void installPots(Kitchen& kitchen) {
    // Builds a group of three from its first identity, so kQahwaCup, 27, gives slots 27, 28 and
    // 29. No cooking sound is set: the pouring animation plays it, once for the group.
    const auto cups = [](int first, int dish, const char* takeSound) {
        return SelfRefiller{.slots = {first, first + 1, first + 2},
                            .dish = dish,
                            .takeSound = takeSound,
                            .takesAnyReady = true,
                            .takesOthersQuietly = true,
                            .takesOthersAtAnyStep = true};
    };
    install(kitchen, cups(kKhurmaCup, kKhurma, "sevaiya  bowl take_uae dubai truck_UAT1.mp3"));
    // A single pot has no other to take from, so the options for taking from others stay unset.
    // Its boiling sound is given here since no pouring animation plays one.
    install(kitchen, SelfRefiller{.slots = {kKabsaPot},
                                  .dish = kKabsa,
                                  .sound = {"rice boil_uae dubai truck_UAT1.mp3"},
                                  .takeSound = "rice bowl take_uae dubai truck_UAT1.mp3"});
    install(kitchen, cups(kQahwaCup, kQahwa, "juice cup take_uae dubai truck_UAT1.mp3"));
}

// buildKitchen goes first, because the behaviours installed after it refer to its stations by
// identity.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installManakish(kitchen);
    installPots(kitchen);
    install(kitchen,
            Topping{kLemon, {{kFalafel, kLemonFalafel}, {kKebab, kLemonKebab}}, "chatni add_uae dubai truck_UAT1.mp3"});
    // Together with the saffron below, this lets the two toppings go on in either order. Plain
    // khurma, 507, becomes 508 with dry fruits and then 510 with saffron; saffron first gives 509
    // and then the same 510. A topping has no pair for a dish that already holds it, so a second
    // helping matches nothing.
    install(kitchen, Topping{kDryFruits, {{kKhurma, kFruitKhurma}, {kSaffronKhurma, kFullKhurma}}, "chatni add.mp3"});
    install(kitchen, Topping{kSaffron, {{kKhurma, kSaffronKhurma}, {kFruitKhurma, kFullKhurma}}, "chatni add.mp3"});
}

} // namespace

// constinit makes the compiler reject any value that would need code at start-up, so other static
// objects can read this whatever the order of initialisation.
constinit const Description kDescription{
    .rules = kRules,
    .chefStart = {519, 8},
    .servingPoints = {{{352, 38}, {429, 38}, {539, 38}, {663, 38}}},
    .stations = kStations,
    .walkThroughs = kWalkThroughs,
    .hints = kHints,
    .sounds = kSounds,
    .setupPlayArea = setupPlayArea,
};

} // namespace quillan::dubai

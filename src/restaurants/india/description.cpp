/*
 * Describes a restaurant by amended house rules, constant tables and a setup function, collected
 * in kDescription. The tables share station identities, so a walk-through step has its words among
 * the hints and its points among the station rows. setupPlayArea builds the kitchen and then
 * installs cookers, self-filling drinks, the roti line, toppings and a dispenser. Cooked food goes
 * from a raw source to a cooking slot and may get a topping; rotis come by way of a rolling board.
 */
#include "restaurants/india/description.h"

#include "restaurants/india/roti_line.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::india {
namespace {

// amend starts from the first generation's rules and changes six of them. The rest follow that
// base, so a change to kFirstGeneration reaches this restaurant too. The lambda runs at compile
// time and must stay a constant expression.
constexpr HouseRules kRules = amend(kFirstGeneration, [](HouseRules& rules) {
    rules.dustbinLine = 111;
    rules.toppingAlwaysSounds = true;
    rules.dustbinHintLift = 0;
    rules.leavers = Leavers::NotAwaited;
    rules.practiceWaitsForAll = false;
    rules.stepGate = StepGate::NoStation;
});

// Stations tapped directly have no tick, and among them the rolling boards alone have a bar.
// kDoughPlate takes no tap of its own: the walk-throughs for roti begin at the board.
constexpr StationRow kStations[] = {
    {.id = kSamosaPlate, .chef = {298, -20}, .tap = OnTap::Direct},
    {.id = kFryingKadai, .chef = {310, 16}, .tick = {81, 240}, .bar = {147, 246}, .squashes = false},
    {.id = kGreenChutney, .chef = {298, -20}, .tick = {207, 180}},
    {.id = kRedChutney, .chef = {298, -20}, .tick = {236, 236}},
    {.id = kPotatoDish, .chef = {298, -20}, .tap = OnTap::Direct},
    {.id = kPaanPlate, .chef = {333, 38}, .tick = {254, 303}},
    {.id = kJalebiBatter, .chef = {298, -20}, .tap = OnTap::Direct},
    {.id = kCarrots, .chef = {575, -20}, .tap = OnTap::Direct},
    {.id = kStoveKadai, .chef = {383, -20}, .tick = {328, 73}, .bar = {346, 123}, .squashes = false},
    {.id = kStoveKadai + 1, .chef = {383, -20}, .tick = {449, 73}, .bar = {480, 108}, .squashes = false},
    {.id = kRollingBoard, .chef = {670, -20}, .bar = {752, 71}, .tap = OnTap::Direct},
    {.id = kRollingBoard + 1, .chef = {670, -20}, .bar = {883, 73}, .tap = OnTap::Direct},
    {.id = kGriddle, .chef = {679, 16}, .tick = {779, 295}, .bar = {796, 307}},
    {.id = kGriddle + 1, .chef = {679, 16}, .tick = {807, 180}, .bar = {825, 219}},
    {.id = kDustbin, .chef = {650, 38}, .tick = {586, 181}},
    {.id = kTeaCup, .chef = {333, 38}, .tick = {51, 331}, .bar = {41, 320}},
    {.id = kTeaCup + 1, .chef = {333, 38}, .tick = {106, 328}, .bar = {102, 321}},
    {.id = kTeaCup + 2, .chef = {333, 38}, .tick = {148, 370}, .bar = {148, 360}},
    {.id = kLassiGlass, .chef = {673, 38}, .tick = {998, 329}, .bar = {999, 350}},
    {.id = kLassiGlass + 1, .chef = {673, 38}, .tick = {1048, 294}, .bar = {1034, 322}},
    {.id = kLassiGlass + 2, .chef = {673, 38}, .tick = {1105, 304}, .bar = {1091, 333}},
    {.id = kRawFish, .chef = {670, -20}, .tap = OnTap::Direct},
    {.id = kGrillPlace, .chef = {679, 16}, .tick = {940, 267}, .bar = {940, 292}, .keepsHint = true},
    {.id = kGrillPlace + 1, .chef = {679, 16}, .tick = {980, 199}, .bar = {978, 235}, .keepsHint = true},
    {.id = kSalad, .chef = {670, -20}, .tick = {940, 145}},
    {.id = kCurd, .chef = {670, -20}, .tick = {705, 144}},
    {.id = kFirstStoragePlate, .chef = {352, 38}, .tick = {381, 297}},
    {.id = kFirstStoragePlate + 1, .chef = {429, 38}, .tick = {511, 297}},
    {.id = kFirstStoragePlate + 2, .chef = {547, 38}, .tick = {638, 297}},
    {.id = kDoughPlate, .chef = {670, -20}, .tap = OnTap::None},
};

// One kadai fries samosas and potatoes alike, so kFryingKadai is the second step of six dishes,
// and the first step tells the two kinds apart.
constexpr WalkThrough kWalkThroughs[] = {
    {kSamosa, {kSamosaPlate, kFryingKadai, kServeStep}},
    {kRedSamosa, {kSamosaPlate, kFryingKadai, kRedChutney, kServeStep}},
    {kGreenSamosa, {kSamosaPlate, kFryingKadai, kGreenChutney, kServeStep}},
    {kPotatoes, {kPotatoDish, kFryingKadai, kServeStep}},
    {kRedPotatoes, {kPotatoDish, kFryingKadai, kRedChutney, kServeStep}},
    {kGreenPotatoes, {kPotatoDish, kFryingKadai, kGreenChutney, kServeStep}},
    {kFish, {kRawFish, kGrillPlace, kServeStep}},
    {kFishWithSalad, {kRawFish, kGrillPlace, kSalad, kServeStep}},
    {kRoti, {kRollingBoard, kGriddle, kServeStep}},
    {kRotiWithCurd, {kRollingBoard, kGriddle, kCurd, kServeStep}},
    {kJalebi, {kJalebiBatter, kStoveKadai, kServeStep}},
    {kHalwa, {kCarrots, kStoveKadai, kServeStep}},
    {kPaan, {kPaanPlate, kServeStep}},
    {kLassi, {kLassiGlass, kServeStep}},
    {kTea, {kTeaCup, kServeStep}},
};

// Rows that set the look name all their fields, because C++ does not let one initialiser mix named
// and positional values.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve The Customer"},
    {.step = kSamosaPlate, .text = "Take Samosas", .offset = {0, 10}, .look = {.spotScale = 0.6f}},
    {kRedChutney, "Add The Red Chutney"},
    {kGreenChutney, "Add The Green Chutney"},
    {.step = kPotatoDish, .text = "Get The Potatoes", .offset = {0, 20}, .look = {.spotScale = 0.6f}},
    {kRawFish, "Take The Fish", {-11, 26}}, // the middle of the display
    {kSalad, "Get The Salad"},
    {kDoughPlate, "Take The Dough"},
    {kCurd, "Add The Curd"},
    {kJalebiBatter, "Get The Jalebi Paste"},
    {kCarrots, "Get The Carrot"},
    {kPaanPlate, "Get The Paan"},
    {kTeaCup, "Get The Cup Of Tea"},
    {kFryingKadai, "Put Them In Deep Fryer"},
    {kGrillPlace, "Put It On Grill"},
    {kGriddle, "Put It On The Stove"},
    {kRollingBoard, "Put On Rolling Board", {0, 30}},
    {kStoveKadai, "Tap On The Kadai"},
    {kLassiGlass, "Get The Lassi Glass", {0, 20}},
};

// Lists the sounds that the installers below use and further ones, such as the rolling pin's, that
// they do not name.
constexpr const char* kSounds[] = {
    "cake plate put.mp3",
    "chatni add.mp3",
    "chutney bowl put.mp3",
    "INT1P_samosa plate.mp3",
    "INT1P_jalebi plate.mp3",
    "pasta plate put.mp3",
    "INT1P_fish plate.mp3",
    "dustbin throw.mp3",
    "INT1P_deep fry.mp3",
    "INT1P_deep fry_jalebi.mp3",
    "INT1P_carrot scraping.mp3",
    "buttermilk bowl put.mp3",
    "INT1P_buttermilk stir.mp3",
    "INT1P_rolling pin.mp3",
    "roti_pan.mp3",
    "INT1P_bbq.mp3",
};

// Fried food is ready when the skimmer has lifted it out, a moment before its bar would be full.
void installKadais(Kitchen& kitchen) {
    // Both sources end in one slot, so samosas and potatoes compete for it. The figures are shares
    // of the cooking time: for 5 seconds the food is ready at 0.96 * 5 = 4.8, and the sound lasts
    // 4 seconds for samosas but 2.5 for potatoes.
    const Cooker fryer{
        .machine = kFryer,
        .slots = {kFryingKadai},
        .sources = {{kSamosaPlate, kSamosa, {.name = "INT1P_deep fry.mp3", .lasting = {0.8f}}, {0.96f}},
                    {kPotatoDish, kPotatoes, {.name = "INT1P_deep fry.mp3", .lasting = {0.5f}}, {0.96f}}},
        .noSpaceAt = {91, 213},
        .takeSound = "INT1P_samosa plate.mp3",
    };
    // Jalebi and carrots share both slots. For carrots the sound waits for half of the cooking
    // time and fills the other half, while for jalebi it has no such delay and lasts 0.8 of the
    // time.
    const Cooker stove{
        .machine = kStove,
        .slots = {kStoveKadai, kStoveKadai + 1},
        .sources =
            {{kJalebiBatter, kJalebi, {.name = "INT1P_deep fry_jalebi.mp3", .lasting = {0.8f}}, {0.98f}},
             {kCarrots, kHalwa, {.name = "INT1P_deep fry_jalebi.mp3", .after = {0.5f}, .lasting = {0.5f}}, {0.98f}}},
        .noSpaceAt = {386, 71},
        .takeSound = "INT1P_jalebi plate.mp3",
    };
    install(kitchen, fryer);
    install(kitchen, stove);
}

void installGrillAndGriddles(Kitchen& kitchen) {
    const Cooker grill{
        .machine = kRoaster,
        .slots = {kGrillPlace, kGrillPlace + 1},
        .sources = {{kRawFish, kFish, {"INT1P_bbq.mp3"}}},
        .noSpaceAt = {950, 246},
        .takeSound = "INT1P_fish plate.mp3",
    };
    // The sources are the two boards and not the dough, and either board gives the same dish. This
    // cooker is not installed by itself but handed to RotiLine below, together with the dough and
    // the point used when no board is free; a separate install would set up the griddles a second
    // time.
    const Cooker griddles{
        .machine = kPan,
        .slots = {kGriddle, kGriddle + 1},
        .sources = {{kRollingBoard, kRoti, {"roti_pan.mp3"}}, {kRollingBoard + 1, kRoti, {"roti_pan.mp3"}}},
        .noSpaceAt = {798, 250},
        .takeSound = "pasta plate put.mp3",
    };
    install(kitchen, grill);
    install(kitchen, RotiLine{.griddles = griddles, .dough = kDoughPlate, .noBoardAt = {837, 53}});
}

void installDrinks(Kitchen& kitchen) {
    // The three slots of a drink are interchangeable, so a tap may take one that is ready. The
    // stirring sound loops and can therefore outlast its recording.
    install(kitchen, SelfRefiller{.slots = {kLassiGlass, kLassiGlass + 1, kLassiGlass + 2},
                                  .dish = kLassi,
                                  .sound = {.name = "INT1P_buttermilk stir.mp3", .loops = true},
                                  .takesAnyReady = true});
    install(kitchen, SelfRefiller{.slots = {kTeaCup, kTeaCup + 1, kTeaCup + 2},
                                  .dish = kTea,
                                  .takeSound = "cake plate put.mp3",
                                  .takesAnyReady = true});
}

// The chutneys start from the plain dishes, so a samosa with red chutney matches no pair of the
// green one and cannot carry both. A new fried dish needs a pair under each chutney to take
// either.
void installToppings(Kitchen& kitchen) {
    install(kitchen, Topping{kRedChutney, {{kSamosa, kRedSamosa}, {kPotatoes, kRedPotatoes}}, "chatni add.mp3"});
    install(kitchen, Topping{kGreenChutney, {{kSamosa, kGreenSamosa}, {kPotatoes, kGreenPotatoes}}, "chatni add.mp3"});
    install(kitchen, Topping{kSalad, {{kFish, kFishWithSalad}}});
    install(kitchen, Topping{kCurd, {{kRoti, kRotiWithCurd}}, "chutney bowl put.mp3"});
}

// buildKitchen runs before the installers, which refer to stations by identity. Paan needs no
// cooking, so its plate hands out the finished dish.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installKadais(kitchen);
    installDrinks(kitchen);
    installGrillAndGriddles(kitchen);
    installToppings(kitchen);
    install(kitchen, Dispenser{.stations = {kPaanPlate}, .item = kPaan});
}

} // namespace

// customerPoints is not set and keeps the default of Description. The fields follow the order of
// their declaration, as designated initialisers require.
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

} // namespace quillan::india

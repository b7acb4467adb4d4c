/*
 * Describes one restaurant as constant tables and a set-up function, gathered in kDescription. The
 * tables place the chef and the marks for each station, list the stations a dish passes through
 * and give the hint for each step. setupPlayArea builds the kitchen and then installs the
 * behaviour of its stations. Station identities tie all of this together, so one identity has to
 * mean the same station in the tables, the installers and buildKitchen.
 */
#include "restaurants/bangkok/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::bangkok {
namespace {

// Takes the shared second-generation rules and changes a single value. The lambda runs at compile
// time, so further changes made in it must be constant expressions too.
constexpr HouseRules kRules = amend(kSecondGeneration, [](HouseRules& rules) { rules.dustbinLine = 122; });

// Units of one machine share the chef's spot and differ in tick and bar: both woks use {762, 7}.
// Rows with OnTap::Direct give no chef spot, while the jug, which is DirectAndWalk, has one. Two
// of the glasses name kGlass as their step because the juice walk-through lists the glasses under
// that one identity.
constexpr StationRow kStations[] = {
    {.id = kRiceCakeBox, .chef = {356, -15}, .tick = {185, 91}, .bar = {193, 117}, .keepsHint = true},
    {.id = kSoupPot, .chef = {356, -15}, .tick = {55, 122}, .bar = {81, 144}, .keepsHint = true},
    {.id = kSausageTray, .tap = OnTap::Direct},
    {.id = kIsawTray, .tap = OnTap::Direct},
    {.id = kGrillSlot,
     .chef = {529, -10},
     .tick = {590, 105},
     .bar = {610, 146},
     .answers = Answers::Always,
     .squashes = false,
     .hintDelay = 0.2f},
    {.id = kGrillSlot + 1,
     .chef = {529, -10},
     .tick = {510, 105},
     .bar = {508, 146},
     .answers = Answers::Always,
     .squashes = false},
    {.id = kEggTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kEggCooker, .chef = {762, 7}, .tick = {1046, 190}, .bar = {1076, 217}, .squashes = false, .hintDelay = 0.2f},
    {.id = kEggCooker + 1, .chef = {762, 7}, .tick = {1010, 265}, .bar = {1036, 293}, .squashes = false},
    {.id = kJug, .chef = {376, 61}, .tap = OnTap::DirectAndWalk, .squashes = false, .hintDelay = 1},
    {.id = kGlass + 2, .chef = {356, 36}, .tick = {159, 216}, .bar = {139, 208}, .step = kGlass},
    {.id = kGlass + 1, .chef = {356, 36}, .tick = {226, 245}, .bar = {205, 237}, .step = kGlass},
    {.id = kGlass, .chef = {356, 36}, .tick = {243, 300}, .bar = {223, 299}},
    {.id = kFishCakeTray, .tap = OnTap::Direct},
    {.id = kWok, .chef = {762, 7}, .tick = {896, 177}, .bar = {924, 207}, .hintDelay = 0.2f},
    {.id = kWok + 1, .chef = {762, 7}, .tick = {869, 257}, .bar = {889, 287}},
    {.id = kCabbageBowl, .chef = {742, 58}, .tick = {901, 347}},
    {.id = kDustbin, .chef = {604, -5}, .tick = {672, 180}},
    {.id = kFirstStoragePlate, .chef = {380, 67}, .tick = {393, 302}},
    {.id = kFirstStoragePlate + 1, .chef = {541, 67}, .tick = {555, 302}},
    {.id = kFirstStoragePlate + 2, .chef = {698, 67}, .tick = {715, 309}},
};

// Steps stand in the order of play and end with kServeStep. A dressed dish repeats the path of its
// plain form with kCabbageBowl put in before serving. Rice cake and soup have no raw tray, so they
// begin at the finished food.
constexpr WalkThrough kWalkThroughs[] = {
    {kSausage, {kSausageTray, kGrillSlot, kServeStep}},
    {kDressedSausage, {kSausageTray, kGrillSlot, kCabbageBowl, kServeStep}},
    {kIsaw, {kIsawTray, kGrillSlot, kServeStep}},
    {kDressedIsaw, {kIsawTray, kGrillSlot, kCabbageBowl, kServeStep}},
    {kRiceCake, {kRiceCakeBox, kServeStep}},
    {kQuailEggs, {kEggTray, kEggCooker, kServeStep}},
    {kFishCake, {kFishCakeTray, kWok, kServeStep}},
    {kDressedFishCake, {kFishCakeTray, kWok, kCabbageBowl, kServeStep}},
    {kTomYum, {kSoupPot, kServeStep}},
    {kJuice, {kJug, kGlass, kServeStep}},
};

/// From the first slot to the spot on the grill that the walk-through shows.
constexpr Vec2 kOnGrill{-16, -23};

// kGrillSlot has two rows: the first is limited to the two ISAW dishes, the second has no dish
// list and serves the sausages. With the first slot at {602, 102}, kOnGrill moves both hints to
// {586, 79}.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kGrillSlot, "Now Get The ISAW", kOnGrill, 0, {kIsaw, kDressedIsaw}},
    {kGrillSlot, "Now Get The Northern Thai Sausage", kOnGrill},
    {kSausageTray, "Tap On The Sausage"},
    {kIsawTray, "Tap On The ISAW"},
    {kCabbageBowl, "Add Sauce N Cabbage"},
    {kRiceCakeBox, "Get The Rice Cake", {}, 0.5f},
    {kEggCooker, "Now Get The Quail Eggs"},
    {kEggTray, "Tap On The Eggs"},
    {kWok, "Now Get The Fish Cake"},
    {kFishCakeTray, "Tap On The Raw Fish Cake"},
    {kSoupPot, "Get The Tom Yum Goong", {}, 0.5f},
    {kJug, "Tap On The Juice Jug", {-30, 40}},
    {kGlass, "Now Take The Herb N Flower Juice", {}, 0.5f},
};

// The sounds named by the installers below appear here with exactly the same spelling, so renaming
// a file means changing both places.
constexpr const char* kSounds[] = {
    "bbq plate pick_thailand bangkok.mp3",
    "lettuce add_thailand bangkok.mp3",
    "egg plate pick_thailand bangkok.mp3",
    "patty plate pick_thailand bangkok.mp3",
    "juice glass pick_thailand bangkok.mp3",
    "dustbin throw.mp3",
    "bbq_thailand bangkok.mp3",
    "cake bake_thailand bangkok.mp3",
    "egg fry_thailand bangkok.mp3",
    "patty fry_thailand bangkok.mp3",
    "soup boil_thailand bangkok.mp3",
    "juice pour_thailand bangkok.mp3",
};

void installCookers(Kitchen& kitchen) {
    const CookingSound grilling{"bbq_thailand bangkok.mp3"};
    // One cooker with two sources: sausage and isaw compete for the same two slots. `noSpaceAt`
    // lies about midway between them, at 548 across where the slots stand at 602 and 496.
    install(kitchen, Cooker{
                         .machine = kGrill,
                         .slots = {kGrillSlot, kGrillSlot + 1},
                         .sources = {{kSausageTray, kSausage, grilling}, {kIsawTray, kIsaw, grilling}},
                         .noSpaceAt = {548, 130},
                         .takeSound = "bbq plate pick_thailand bangkok.mp3",
                     });
    install(kitchen, Cooker{
                         .machine = kQuailEggCooker,
                         .slots = {kEggCooker, kEggCooker + 1},
                         .sources = {{kEggTray, kQuailEggs, {"egg fry_thailand bangkok.mp3", {0.15f, 0.05f}, {0.8f}}}},
                         .noSpaceAt = {1033, 227},
                         .takeSound = "egg plate pick_thailand bangkok.mp3",
                     });
    install(kitchen, Cooker{
                         .machine = kKarahi,
                         .slots = {kWok, kWok + 1},
                         .sources = {{kFishCakeTray, kFishCake, {"patty fry_thailand bangkok.mp3"}}},
                         .noSpaceAt = {883, 221},
                         .takeSound = "patty plate pick_thailand bangkok.mp3",
                     });
}

// buildKitchen comes first because it adds the stations, and the installers refer to them by
// identity.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    install(kitchen, SelfRefiller{{kRiceCakeBox}, kRiceCake, {"cake bake_thailand bangkok.mp3"}});
    install(kitchen, SelfRefiller{{kSoupPot}, kTomYum, {"soup boil_thailand bangkok.mp3"}});
    // One round in the jug serves all three glasses. The juice cooks in the pot but the bars
    // belong to the glasses, which is why kStations gives each glass a bar and the jug none.
    install(kitchen, BatchFiller{
                         .pot = kJug,
                         .bowls = {kGlass, kGlass + 1, kGlass + 2},
                         .dish = kJuice,
                         .sound = {"juice pour_thailand bangkok.mp3", {0.3f}, {0.5f}},
                         .takeSound = "juice glass pick_thailand bangkok.mp3",
                         .noSpaceAt = {213, 215},
                         .cooks = BatchFiller::Cooks::InPot,
                         .barsOnBowls = true,
                     });
    // Each pair leads from a plain dish to its dressed form. Rice cake, quail eggs, soup and juice
    // have no pair and so no dressed form.
    install(kitchen, Topping{kCabbageBowl,
                             {{kSausage, kDressedSausage}, {kIsaw, kDressedIsaw}, {kFishCake, kDressedFishCake}},
                             "lettuce add_thailand bangkok.mp3"});
}

} // namespace

// constinit makes the compiler reject any initialiser that would have to run at start-up, so other
// static objects can read this without depending on initialisation order.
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

} // namespace quillan::bangkok

/*
 * Defines how the Finnish kitchen plays: its rules, its tables of stations, recipes, hints and
 * sounds, and the behaviour installed on its stations. kDescription gathers all of this, and its
 * setupPlayArea first has buildKitchen create the stations and then installs cookers, fillers and
 * toppings on them. Station identities tie the parts together, so a changed identity or an added
 * slot has to be carried through the tables, the installs and the sprites alike.
 */
#include "restaurants/finland/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::finland {
namespace {

// Takes kThirdGeneration as the base and replaces just these four values, so a change to the base
// also reaches this restaurant in the other rules.
constexpr HouseRules kRules = amend(kThirdGeneration, [](HouseRules& rules) {
    rules.directTapDelay = 0.3f;
    rules.hintDelay = 0;
    rules.arrivalNeedsOwnStep = true;
    rules.announcesStorage = true;
});

// The walk-throughs and hints name only the first slot of a kind, so the row of a second slot
// points back to it with step. The second pan, identity 10, thus counts as the step kPan, which is
// 9. A further slot would need its own row with the same step.
constexpr StationRow kStations[] = {
    {.id = kBreadBasket, .chef = {695, 0}, .tick = {1067, 189}},
    {.id = kSoupPot, .chef = {674, 34}, .tick = {1023, 371}, .bar = {1020, 397}},
    {.id = kSoupStove, .tap = OnTap::None},
    {.id = kCookiePlate, .chef = {323, 48}, .tick = {67, 155}},
    {.id = kGlass, .chef = {323, 48}, .tick = {194, 241}, .bar = {194, 213}},
    {.id = kGlass + 1, .chef = {323, 48}, .tick = {234, 332}, .bar = {243, 316}, .step = kGlass},
    {.id = kWinePot, .tap = OnTap::Direct},
    {.id = kKarahi, .chef = {674, 34}, .tick = {919, 245}, .bar = {934, 272}},
    {.id = kKarahi + 1, .chef = {674, 83}, .tick = {886, 331}, .bar = {900, 355}, .step = kKarahi},
    {.id = kPan, .chef = {674, 34}, .tick = {795, 251}, .bar = {814, 270}},
    {.id = kPan + 1, .chef = {674, 83}, .tick = {770, 336}, .bar = {786, 363}, .step = kPan},
    {.id = kOven, .chef = {558, 0}, .tick = {559, 50}, .bar = {557, 87}, .squashes = false},
    {.id = kOven + 1, .chef = {415, 0}, .tick = {425, 50}, .bar = {413, 89}, .step = kOven, .squashes = false},
    {.id = kNoodleBowl, .chef = {695, 0}, .tick = {933, 154}},
    {.id = kChipsTray, .chef = {695, 0}, .tick = {820, 142}},
    {.id = kMeatTray, .tap = OnTap::Direct},
    {.id = kChickenTray, .tap = OnTap::Direct},
    {.id = kPieTray, .tap = OnTap::Direct},
    {.id = kWhitefishTray, .tap = OnTap::Direct},
    {.id = kDustbin, .chef = {537, 14}, .tick = {610, 205}},
    {.id = kFirstStoragePlate, .chef = {353, 50}, .tick = {360, 320}},
    {.id = kFirstStoragePlate + 1, .chef = {495, 50}, .tick = {510, 320}},
    {.id = kFirstStoragePlate + 2, .chef = {625, 70}, .tick = {645, 320}},
};

// Each row lists a dish's stations in the order they are tapped and ends with kServeStep. For
// kChickenWithChips that is the tray 11, the pan 9, the chips 12, then serving. Each step used
// here has its text in kHints.
constexpr WalkThrough kWalkThroughs[] = {
    {kPie, {kPieTray, kOven, kServeStep}},
    {kWhitefish, {kWhitefishTray, kOven, kServeStep}},
    {kChicken, {kChickenTray, kPan, kServeStep}},
    {kChickenWithChips, {kChickenTray, kPan, kChipsTray, kServeStep}},
    {kMeat, {kMeatTray, kKarahi, kServeStep}},
    {kMeatWithNoodles, {kMeatTray, kKarahi, kNoodleBowl, kServeStep}},
    {kSoup, {kSoupPot, kServeStep}},
    {kSoupWithBread, {kSoupPot, kBreadBasket, kServeStep}},
    {kWine, {kWinePot, kGlass, kServeStep}},
    {kWineWithCookies, {kWinePot, kGlass, kCookiePlate, kServeStep}},
};

// The player knows the chicken as fish, its pans as deep fryers and the karahis as frying pans.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kPan, "Now Tap On Deep Fryer"},
    {kChickenTray, "Tap On Fish"},
    {kChipsTray, "Add Finger Chips"},
    {kKarahi, "Now Tap On Frying Pan"},
    {kMeatTray, "Tap On Meat", {0, 20}},
    {kNoodleBowl, "Add Noodles"},
    {kSoupPot, "Tap On Soup Pot"},
    {kBreadBasket, "Now Add Bread"},
    {kOven, "Now Tap On Oven"},
    {kPieTray, "Tap On Raw Pie"},
    {kWhitefishTray, "Tap On Whitefish"},
    {kWinePot, "Tap On Wine Pot"},
    {kGlass, "Get The Wine Glass"},
    {kCookiePlate, "Now Add Cookies"},
};

constexpr const char* kSounds[] = {
    "pitayas pick_maxico guadalajara.mp3", "oven pick_maxico guadalajara.mp3",      "bbq pick_maxico guadalajara.mp3",
    "tejuino pick_maxico guadalajara.mp3", "extra item add_maxico guadalajara.mp3", "dustbin throw.mp3",
    "saussages fry_sheffield england.mp3", "waffle machine_sheffield england.mp3",  "oven run_maxico guadalajara.mp3",
    "oven door_maxico guadalajara.mp3",    "tejuino pour_maxico guadalajara.mp3",
};

void installCookers(Kitchen& kitchen) {
    install(kitchen,
            Cooker{
                .machine = kFryingPan,
                .slots = {kPan, kPan + 1},
                .sources = {{kChickenTray, kChicken, soundFrom(kSoundLag, "saussages fry_sheffield england.mp3")}},
                .noSpaceAt = {825, 45},
                .takeSound = "oven pick_maxico guadalajara.mp3",
            });
    install(kitchen, Cooker{
                         .machine = kKarahiMachine,
                         .slots = {kKarahi, kKarahi + 1},
                         .sources = {{kMeatTray, kMeat, soundFrom(kSoundLag, "waffle machine_sheffield england.mp3")}},
                         .noSpaceAt = {950, 40},
                         .takeSound = "oven pick_maxico guadalajara.mp3",
                     });
    const CookingSound baking = soundFrom(kSoundLag, "oven run_maxico guadalajara.mp3");
    // Two trays share these two slots, so the place of the no-space notice belongs to each source
    // instead of the cooker. It lies close to the tray concerned: x is 271 for the pie tray at
    // 276, and 702 for the whitefish tray at 703.
    install(
        kitchen,
        Cooker{
            .machine = kOvenMachine,
            .slots = {kOven, kOven + 1},
            .sources = {{.identity = kPieTray, .dish = kPie, .sound = baking, .noSpaceAt = Vec2{271, 72}},
                        {.identity = kWhitefishTray, .dish = kWhitefish, .sound = baking, .noSpaceAt = Vec2{702, 72}}},
            .takeSound = "bbq pick_maxico guadalajara.mp3",
        });
}

void installSoupAndWine(Kitchen& kitchen) {
    // The pot has no source tray, which is why the soup's walk-through begins at the pot itself.
    install(kitchen, SelfRefiller{.slots = {kSoupPot},
                                  .dish = kSoup,
                                  .takeSound = "pitayas pick_maxico guadalajara.mp3",
                                  .startsFull = true});
    install(kitchen, BatchFiller{
                         .pot = kWinePot,
                         .bowls = {kGlass, kGlass + 1},
                         .dish = kWine,
                         .sound = soundFrom(kSoundLag, "tejuino pour_maxico guadalajara.mp3"),
                         .takeSound = "tejuino pick_maxico guadalajara.mp3",
                         .noSpaceAt = {92, 334},
                     });
}

void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_maxico guadalajara.mp3";
    // Each pair gives the dish before and after the topping: chips turn kChicken into
    // kChickenWithChips. Pie and whitefish appear in no pair, so they have no topped form.
    install(kitchen, Topping{kChipsTray, {{kChicken, kChickenWithChips}}, sound});
    install(kitchen, Topping{kNoodleBowl, {{kMeat, kMeatWithNoodles}}, sound});
    install(kitchen, Topping{kBreadBasket, {{kSoup, kSoupWithBread}}, sound});
    install(kitchen, Topping{kCookiePlate, {{kWine, kWineWithCookies}}, sound});
}

void setupPlayArea(Kitchen& kitchen) {
    // Has to run first, because the installs below refer by identity to stations that it creates.
    buildKitchen(kitchen);
    installCookers(kitchen);
    installSoupAndWine(kitchen);
    installToppings(kitchen);
}

} // namespace

// constinit guarantees that this is ready before any dynamic initialisation, so a truck
// constructed from another source file can't meet it half built.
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

} // namespace quillan::finland

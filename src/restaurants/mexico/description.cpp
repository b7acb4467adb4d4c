/*
 * Describes the Mexico kitchen to the shared restaurant code as constant tables plus one function
 * that sets the play area up. The tables are joined by station identity: a walk-through lists
 * identities as steps, a hint row gives the text for a step, and a station row says where the chef
 * and the tick go. The install functions configure general appliances with the same identities and
 * with the dishes they turn out. kDescription at the end gathers it all and is the only thing here
 * that other code can reach.
 */
#include "restaurants/mexico/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::mexico {
namespace {

// Slots of one kind are numbered upwards from their first identity: kBunShelf is 30, so the
// shelves are 30 to 32 and kMeatBowl starts at 33. Adding a slot means moving the identities after
// it. Where a row names a step, the station counts as that one, so all three bun shelves answer to
// the single step kBunShelf in the walk-throughs.
constexpr StationRow kStations[] = {
    {.id = kMixtureCups, .tap = OnTap::Direct, .squashes = false},
    {.id = kStrawberryBowl, .chef = {663, 10}, .tick = {818, 135}},
    {.id = kPasteTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kCeleryBoard, .chef = {310, 10}, .tick = {198, 135}},
    {.id = kBunShelf + 2, .chef = {665, -5}, .tick = {960, 148}, .step = kBunShelf},
    {.id = kBunShelf + 1, .chef = {665, -5}, .tick = {960, 148}, .step = kBunShelf},
    {.id = kBunShelf, .chef = {665, -5}, .tick = {960, 148}},
    {.id = kElectricOven,
     .chef = {665, -5},
     .tick = {960, 46},
     .bar = {1003, 76},
     .tap = OnTap::DirectUnlessBurnt,
     .squashes = false},
    {.id = kMeatBowl, .chef = {670, 24}, .tick = {941, 228}},
    {.id = kOnionBowl, .chef = {670, 24}, .tick = {897, 318}},
    {.id = kBirriaPot, .tap = OnTap::Direct},
    fillingVessel(kBirriaDish, 0, {670, 24}, {1072, 211}, {1030, 182}),
    fillingVessel(kBirriaDish, 1, {670, 24}, {1035, 273}, {1001, 246}),
    fillingVessel(kBirriaDish, 2, {670, 24}, {996, 336}, {965, 310}),
    {.id = kOvenShelf, .chef = {499, -10}, .tick = {499, 137}},
    {.id = kOvenShelf + 1, .chef = {371, -10}, .tick = {359, 137}, .step = kOvenShelf},
    {.id = kOvenShelf + 2, .chef = {642, -10}, .tick = {639, 137}, .step = kOvenShelf},
    stillSlot(kFireOven, 0, {499, -10}, {494, 41}, {477, 76}),
    stillSlot(kFireOven, 1, {371, -10}, {326, 46}, {306, 76}),
    stillSlot(kFireOven, 2, {642, -10}, {667, 46}, {656, 76}),
    {.id = kPitayaBoard,
     .chef = {670, 17},
     .tick = {796, 260},
     .bar = {810, 247},
     .squashes = false,
     .keepsHint = true},
    glassInLine(kGlass, 0, {326, 20}, {175, 236}, {185, 226}),
    glassInLine(kGlass, 1, {326, 20}, {205, 288}, {209, 267}),
    glassInLine(kGlass, 2, {326, 20}, {227, 341}, {230, 317}),
    {.id = kJug, .tap = OnTap::Direct},
    {.id = kLemonBowl, .chef = {326, 20}, .tick = {65, 239}},
    {.id = kDustbin, .chef = {519, 8}, .tick = {616, 199}},
    {.id = kFirstStoragePlate, .chef = {379, 40}, .tick = {366, 309}},
    {.id = kFirstStoragePlate + 1, .chef = {475, 40}, .tick = {499, 309}},
    {.id = kFirstStoragePlate + 2, .chef = {565, 40}, .tick = {637, 309}},
};

// Steps are in the order in which the player takes them, and each row ends with kServeStep. kBun
// and kOnionTorta have no row, since they are stages on the way to a torta. The full torta is
// taught with meat first, though the toppings accept either order.
constexpr WalkThrough kWalkThroughs[] = {
    {kTejuino, {kJug, kGlass, kServeStep}},
    {kLemonTejuino, {kJug, kGlass, kLemonBowl, kServeStep}},
    {kPitaya, {kPitayaBoard, kServeStep}},
    {kJericalla, {kMixtureCups, kOvenShelf, kServeStep}},
    {kStrawberryJericalla, {kMixtureCups, kOvenShelf, kStrawberryBowl, kServeStep}},
    {kPaste, {kPasteTray, kOvenShelf, kServeStep}},
    {kCeleryPaste, {kPasteTray, kOvenShelf, kCeleryBoard, kServeStep}},
    {kBirria, {kBirriaPot, kBirriaDish, kServeStep}},
    {kMeatTorta, {kElectricOven, kBunShelf, kMeatBowl, kServeStep}},
    {kFullTorta, {kElectricOven, kBunShelf, kMeatBowl, kOnionBowl, kServeStep}},
};

// Every step used in kWalkThroughs has a row here, so a new step wants one too. kOvenShelf has
// two, because jericallas and pastes share the shelves: the row limited to the jericalla dishes
// stands before the general one, which speaks of the paste.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kJug, "Tap On Jug"},
    {kGlass, "Get The Tejuino"},
    {kLemonBowl, "Add Lemons", {}, 0.5f},
    {kPitayaBoard, "Get The Pitaya"},
    {.step = kOvenShelf, .text = "Get The Jericalla", .dishes = {kJericalla, kStrawberryJericalla}},
    {kOvenShelf, "Get The Paste"},
    {kMixtureCups, "Tap On Jericalla Mixture", {-35, 0}, 0.5f},
    {kPasteTray, "Tap On Raw Paste", {0, 20}},
    {kStrawberryBowl, "Add Some Strawberries", {}, 0.5f},
    {kCeleryBoard, "Add Celery", {}, 0.5f},
    {kBirriaPot, "Tap On Birria Pot"},
    {kBirriaDish, "Get The Birria"},
    {kElectricOven, "Tap On Oven"},
    {kBunShelf, "Tap On Bun"},
    {kMeatBowl, "Tap On Meat"},
    {kOnionBowl, "Now Add Extra Ingredients"},
};

// Every sound named by the install functions below is listed here as well. The strings are file
// names and must agree to the letter, including the spelling "maxico".
constexpr const char* kSounds[] = {
    "tejuino pick_maxico guadalajara.mp3", "pitayas pick_maxico guadalajara.mp3",
    "oven pick_maxico guadalajara.mp3",    "bbq pick_maxico guadalajara.mp3",
    "birria pick_maxico guadalajara.mp3",  "extra item add_maxico guadalajara.mp3",
    "sauce_maxico guadalajara.mp3",        "dustbin throw.mp3",
    "birria pour_maxico guadalajara.mp3",  "tejuino pour_maxico guadalajara.mp3",
    "bbq_maxico guadalajara.mp3",          "oven door_maxico guadalajara.mp3",
    "oven run_maxico guadalajara.mp3",
};

void installOvens(Kitchen& kitchen) {
    const CookingSound fire{"bbq_maxico guadalajara.mp3", {0, 0.05f}, {0.95f}};
    // Both raw goods compete for the same three slots and the same three shelves, so jericallas
    // and pastes can stand side by side. The walk-throughs go straight from the raw goods to
    // kOvenShelf and have no step for the oven slots.
    install(kitchen, HoldingOven{
                         .oven = {.machine = kFireOvenMachine,
                                  .slots = {kFireOven, kFireOven + 1, kFireOven + 2},
                                  .sources = {{kMixtureCups, kJericalla, fire}, {kPasteTray, kPaste, fire}},
                                  .noSpaceAt = {497, 87},
                                  .noSpaceIsWrong = true},
                         .shelves = {kOvenShelf, kOvenShelf + 1, kOvenShelf + 2},
                         .shelfSound = "bbq pick_maxico guadalajara.mp3",
                     });
    // The oven is its own source: kElectricOven is both the slot and the station that is tapped to
    // start a batch. One batch of buns serves all three shelves, unlike the fire oven, where
    // fillsAllShelves is not set.
    install(kitchen,
            HoldingOven{
                .oven = {.machine = kElectricOvenMachine,
                         .slots = {kElectricOven},
                         .sources = {{kElectricOven, kBun, soundFrom(0.08f, "oven run_maxico guadalajara.mp3")}}},
                .shelves = {kBunShelf, kBunShelf + 1, kBunShelf + 2},
                .fillsAllShelves = true,
                .shelfSound = "oven pick_maxico guadalajara.mp3",
            });
}

// Both pourers follow the same scheme and timing, and fill one of three vessels from one pot or
// jug. Their identities must be the ones under which createTejuino() and createBirria() add the
// stations.
void installPourers(Kitchen& kitchen) {
    install(kitchen, Pourer{
                         .jug = kJug,
                         .glasses = {kGlass, kGlass + 1, kGlass + 2},
                         .dish = kTejuino,
                         .sound = {"tejuino pour_maxico guadalajara.mp3", {0.4f}, {0.5f}},
                         .takeSound = "tejuino pick_maxico guadalajara.mp3",
                         .noSpaceAt = {204, 314},
                         .leadIn = 0.3f,
                         .pouring = {0.8f},
                     });
    install(kitchen, Pourer{
                         .jug = kBirriaPot,
                         .glasses = {kBirriaDish, kBirriaDish + 1, kBirriaDish + 2},
                         .dish = kBirria,
                         .sound = {"birria pour_maxico guadalajara.mp3", {0}, {0.5f}},
                         .takeSound = "birria pick_maxico guadalajara.mp3",
                         .noSpaceAt = {1083, 145},
                         .leadIn = 0.3f,
                         .pouring = {0.8f},
                     });
}

// There is no source to tap: the board refills itself. The pause of 0.35 seconds is a little
// longer than the knife's swing after a half is taken, which lasts 0.05 + 3 × 0.09 = 0.32.
void installPitaya(Kitchen& kitchen) {
    install(kitchen, SelfRefiller{
                         .slots = {kPitayaBoard},
                         .dish = kPitaya,
                         .takeSound = "pitayas pick_maxico guadalajara.mp3",
                         .pause = 0.35f,
                     });
}

void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_maxico guadalajara.mp3";
    // Each pair reads from the dish before to the dish after. No pair starts from kLemonTejuino,
    // so a second helping of lemon has nothing to turn into; the same holds for the other
    // toppings.
    install(kitchen, Topping{kLemonBowl, {{kTejuino, kLemonTejuino}}, sound});
    install(kitchen, Topping{kStrawberryBowl, {{kJericalla, kStrawberryJericalla}}, sound});
    install(kitchen, Topping{kCeleryBoard, {{kPaste, kCeleryPaste}}, sound});
    // Meat and onion can go on in either order. Meat first gives kBun, kMeatTorta, kFullTorta;
    // onion first gives kBun, kOnionTorta, kFullTorta. A change to one list must be matched in the
    // other, or one of the two routes stops halfway.
    install(kitchen, Topping{kMeatBowl, {{kBun, kMeatTorta}, {kOnionTorta, kFullTorta}}, sound});
    install(kitchen,
            Topping{kOnionBowl, {{kBun, kOnionTorta}, {kMeatTorta, kFullTorta}}, "sauce_maxico guadalajara.mp3"});
}

void setupPlayArea(Kitchen& kitchen) {
    // Comes first, because it adds the stations that the appliances below refer to by identity.
    buildKitchen(kitchen);
    installOvens(kitchen);
    installPourers(kitchen);
    installPitaya(kitchen);
    installToppings(kitchen);
}

} // namespace

// With constinit the compiler rejects an initialiser that would have to run at start-up, so static
// objects elsewhere can read this whatever the order in which they are built. The tables must
// therefore stay constexpr.
constinit const Description kDescription{
    .rules = kThirdGeneration,
    .chefStart = {519, 8},
    .servingPoints = {{{352, 38}, {429, 38}, {539, 38}, {663, 38}}},
    .stations = kStations,
    .walkThroughs = kWalkThroughs,
    .hints = kHints,
    .sounds = kSounds,
    .setupPlayArea = setupPlayArea,
};

} // namespace quillan::mexico

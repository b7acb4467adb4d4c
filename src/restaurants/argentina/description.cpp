/*
 * Describes the Buenos Aires truck as constant tables and wires up its stations. The tables say
 * where the chef and the marks go for a station, which steps lead to a dish, what each hint reads
 * and which sounds are used. The install functions give the stations their behaviour: cookers,
 * pots, toppings and a dispenser. kDescription gathers the tables together with setupPlayArea,
 * which builds the kitchen and then runs the installers. Tables and installers are linked only by
 * identities, dishes and file names, so a change in one usually needs its match in the others.
 */
#include "restaurants/argentina/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::argentina {
namespace {

// The second fryer and the second grill name the first as their step, because walk-throughs and
// hints mention only kFryer and kGrill. Rows with plain OnTap::Direct give no place for the chef
// or the tick. The oven gives both, since its tap is direct only until its food is ready.
constexpr StationRow kStations[] = {
    {.id = kFryer, .chef = {662, 0}, .tick = {1035, 252}, .bar = {1073, 269}, .squashes = false},
    {.id = kFryer + 1, .chef = {654, 52}, .tick = {990, 345}, .bar = {1025, 361}, .step = kFryer, .squashes = false},
    {.id = kBeefTray, .tap = OnTap::Direct},
    {.id = kFriesTray, .chef = {662, 0}, .tick = {796, 228}},
    {.id = kLeekTray, .chef = {662, 0}, .tick = {887, 228}},
    {.id = kLocroPot, .chef = {662, 0}, .tick = {859, 138}, .bar = {898, 131}},
    {.id = kGrill, .chef = {428, 0}, .tick = {424, 109}, .bar = {454, 147}, .squashes = false},
    {.id = kGrill + 1, .chef = {564, 0}, .tick = {562, 109}, .bar = {572, 147}, .step = kGrill, .squashes = false},
    {.id = kAlfajoresTray, .chef = {654, 52}, .tick = {805, 318}},
    {.id = kBaguetteTray, .tap = OnTap::Direct},
    {.id = kSteakTray, .tap = OnTap::Direct},
    {.id = kSausageTray, .chef = {345, 0}, .tick = {195, 195}},
    {.id = kChimichurriBowl, .chef = {345, 0}, .tick = {74, 200}},
    {.id = kOven, .chef = {345, 0}, .tick = {148, 62}, .bar = {181, 84}, .tap = OnTap::DirectUnlessReady},
    fillingVessel(kMateBowl, 0, {358, 53}, {240, 280}, {247, 273}),
    fillingVessel(kMateBowl, 1, {358, 53}, {262, 340}, {267, 325}),
    {.id = kMatePot, .tap = OnTap::Direct},
    {.id = kDustbin, .chef = {549, 9}, .tick = {621, 203}},
    {.id = kFirstStoragePlate, .chef = {382, 52}, .tick = {376, 318}},
    {.id = kFirstStoragePlate + 1, .chef = {506, 52}, .tick = {508, 318}},
    {.id = kFirstStoragePlate + 2, .chef = {628, 52}, .tick = {638, 318}},
};

// Each row lists the steps to a dish in order and ends with kServeStep. The oven comes twice
// running, once to load it and once to take the empanadas out. A topped dish repeats the steps of
// the plain one and adds the topping before serving. The steps must agree with the sources and
// toppings installed below.
constexpr WalkThrough kWalkThroughs[] = {
    {kYerbaMate, {kMatePot, kMateBowl, kServeStep}},
    {kEmpanadas, {kOven, kOven, kServeStep}},
    {kToppedEmpanadas, {kOven, kOven, kChimichurriBowl, kServeStep}},
    {kSteak, {kSteakTray, kGrill, kServeStep}},
    {kToppedSteak, {kSteakTray, kGrill, kChimichurriBowl, kServeStep}},
    {kBaguette, {kBaguetteTray, kGrill, kServeStep}},
    {kSausageBaguette, {kBaguetteTray, kGrill, kSausageTray, kServeStep}},
    {kLocro, {kLocroPot, kServeStep}},
    {kLeekLocro, {kLocroPot, kLeekTray, kServeStep}},
    {kAlfajores, {kAlfajoresTray, kServeStep}},
    {kMilanesa, {kBeefTray, kFryer, kServeStep}},
    {kMilanesaWithFries, {kBeefTray, kFryer, kFriesTray, kServeStep}},
};

// Every step named in the walk-throughs has a row here, so a new step needs one as well. The empty
// braces in some rows only fill the third place, so that 0.5 can be given as the fourth.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kMatePot, "Tap On Yerba Mate Pot", {}, 0.5f},
    {kMateBowl, "Tap On Yerba Mate Bowl", {}, 0.5f},
    {kOven, "Tap On Oven"},
    {kGrill, "Tap On Grill", {0, 30}},
    {kSteakTray, "Tap On Steak Raw"},
    {kChimichurriBowl, "Tap On Chimichurry"},
    {kBaguetteTray, "Tap On  Baguette Raw"},
    {kSausageTray, "Tap On Sausage"},
    {kLocroPot, "Tap On Locro Pot"},
    {kLeekTray, "Tap On Leek"},
    {kAlfajoresTray, "Tap On Alfajores", {}, 0.5f},
    {kFryer, "Tap On Fryer"},
    {kBeefTray, "Tap On Beef Tenderloin"},
    {kFriesTray, "Tap On French Fries"},
};

// These are the file names that the installers below pass on, and the spelling must match exactly.
// A name does not tell which station uses it: the "oven pick" sound is played for the grill, while
// the oven has "birria pick".
constexpr const char* kSounds[] = {
    "ice cream cone pick_itally restaurant.mp3",
    "birria pick_maxico guadalajara.mp3",
    "oven pick_maxico guadalajara.mp3",
    "pitayas pick_maxico guadalajara.mp3",
    "gas_spanish_barcelona.mp3",
    "sweet pick_china food truck.mp3",
    "extra item add_south africa.mp3",
    "sauce_maxico guadalajara.mp3",
    "soup boil_australia melborn.mp3",
    "rice boil_uae dubai truck_UAT1.mp3",
    "bbq_maxico guadalajara.mp3",
    "birria boil_maxico guadalajara.mp3",
    "saussages fry_sheffield england.mp3",
};

void installCookers(Kitchen& kitchen) {
    // The oven is both slot and source: there is no tray to load it from, so a tap on the oven
    // itself starts the empanadas.
    install(kitchen, Cooker{
                         .machine = kOvenMachine,
                         .slots = {kOven},
                         .sources = {{kOven, kEmpanadas, soundFrom(kSoundLag, "rice boil_uae dubai truck_UAT1.mp3")}},
                         .takeSound = "birria pick_maxico guadalajara.mp3",
                     });
    // One sound serves both sources, as steak and baguettes share the two grills.
    const CookingSound grilling = soundFrom(kSoundLag, "bbq_maxico guadalajara.mp3");
    install(kitchen, Cooker{
                         .machine = kGrillMachine,
                         .slots = {kGrill, kGrill + 1},
                         .sources = {{kSteakTray, kSteak, grilling}, {kBaguetteTray, kBaguette, grilling}},
                         .noSpaceAt = {493, 109},
                         .takeSound = "oven pick_maxico guadalajara.mp3",
                     });
    // The place for the no-space notice is halfway between the two slots' ticks: 1035 and 990 give
    // 1012, and 252 and 345 give 298. The grill follows the same rule, with 424 and 562 giving
    // 493. If the ticks move, move these too.
    install(kitchen,
            Cooker{
                .machine = kDeepFryer,
                .slots = {kFryer, kFryer + 1},
                .sources = {{kBeefTray, kMilanesa, soundFrom(kSoundLag, "saussages fry_sheffield england.mp3")}},
                .noSpaceAt = {1012, 298},
                .takeSound = "pitayas pick_maxico guadalajara.mp3",
            });
}

void installPots(Kitchen& kitchen) {
    // One pot fills both bowls, and mate is served from a bowl. This is why its walk-through has a
    // step between pot and customer, while locro goes straight from its pot.
    install(kitchen, BatchFiller{
                         .pot = kMatePot,
                         .bowls = {kMateBowl, kMateBowl + 1},
                         .dish = kYerbaMate,
                         .sound = soundFrom(kSoundLag, "soup boil_australia melborn.mp3"),
                         .takeSound = "ice cream cone pick_itally restaurant.mp3",
                         .noSpaceAt = {246, 326},
                     });
    // Locro has no source to tap: the pot refills itself and starts full, so it can be served from
    // the outset.
    install(kitchen, SelfRefiller{
                         .slots = {kLocroPot},
                         .dish = kLocro,
                         .sound = soundFrom(kSoundLag, "birria boil_maxico guadalajara.mp3"),
                         .takeSound = "gas_spanish_barcelona.mp3",
                         .startsFull = true,
                     });
}

void installToppings(Kitchen& kitchen) {
    // Each pair turns a plain dish into its topped form. Chimichurri has two pairs, because it
    // goes on steak and on empanadas. No topped dish stands on the left of a pair, so none leads
    // on to a second topping.
    install(kitchen, Topping{kChimichurriBowl,
                             {{kSteak, kToppedSteak}, {kEmpanadas, kToppedEmpanadas}},
                             "sauce_maxico guadalajara.mp3"});
    const char* sound = "extra item add_south africa.mp3";
    install(kitchen, Topping{kSausageTray, {{kBaguette, kSausageBaguette}}, sound});
    install(kitchen, Topping{kLeekTray, {{kLocro, kLeekLocro}}, sound});
    install(kitchen, Topping{kFriesTray, {{kMilanesa, kMilanesaWithFries}}, sound});
}

void setupPlayArea(Kitchen& kitchen) {
    // The kitchen is built before anything is installed, because the installers refer to its
    // stations by identity.
    buildKitchen(kitchen);
    installCookers(kitchen);
    installPots(kitchen);
    installToppings(kitchen);
    install(kitchen, Dispenser{{kAlfajoresTray}, kAlfajores, "sweet pick_china food truck.mp3"});
}

} // namespace

// constinit makes the compiler refuse anything here that would need work at start-up, so the
// tables must stay constant expressions. setupPlayArea is local to its namespace and is reached
// through the pointer kept here.
constinit const Description kDescription{
    .rules = kFourthGeneration,
    .chefStart = {519, 8},
    .servingPoints = {{{352, 38}, {429, 38}, {539, 38}, {663, 38}}},
    .stations = kStations,
    .walkThroughs = kWalkThroughs,
    .hints = kHints,
    .sounds = kSounds,
    .setupPlayArea = setupPlayArea,
};

} // namespace quillan::argentina

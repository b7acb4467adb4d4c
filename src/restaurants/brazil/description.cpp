/*
 * Lays out the Brazil restaurant as constant tables and wires its stations to the dishes they
 * make. The tables say where the chef stands at each station, which stations a dish's walk-through
 * visits and what each step's hint reads, while the install functions tie raw trays, slots and
 * toppings to dishes. Both halves, and the sprites made by buildKitchen, find a station by the
 * same identity number from the header. kDescription gathers the tables and points to
 * setupPlayArea, which creates the stations first and gives them their behaviour second.
 */
#include "restaurants/brazil/description.h"

#include "core/sounds.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/topping.h"

namespace quillan::brazil {
namespace {

// Starts from kThirdGeneration and sets a single rule on top, all at compile time, so whatever the
// lambda calls must be usable in a constant expression.
constexpr HouseRules kRules = amend(kThirdGeneration, [](HouseRules& rules) { rules.arrivalNeedsOwnStep = true; });

// Builds a pan's row as stillSlot does and then adds the tap sound, so that the three pans cannot
// differ in it.
constexpr StationRow panRow(int index, Vec2 chef, Vec2 tick, Vec2 bar) {
    StationRow row = stillSlot(kPan, index, chef, tick, bar);
    row.tapSound = Sound_TapSound;
    return row;
}

// Slots of one kind take consecutive identities: kSpike is 15, so the spikes are 15, 16 and 17,
// and kAcarajeTray follows at 18. A fourth spike would run into that tray unless the enum is
// renumbered. The bottle and the raw trays are tapped InTurn and name no chef position, tick or
// bar; those members keep their defaults. The coxinha tray turns squashes off and gets a pulse of
// its own in kitchen.cpp.
constexpr StationRow kStations[] = {
    stillSlot(kSpike, 0, {396, 2}, {472, 101}, {466, 142}),
    stillSlot(kSpike, 1, {396, 2}, {379, 101}, {373, 142}),
    stillSlot(kSpike, 2, {396, 2}, {298, 101}, {287, 142}),
    {.id = kBottle, .tap = OnTap::InTurn},
    fillingVessel(kGlass, 0, {341, 1}, {78, 238}, {95, 217}),
    fillingVessel(kGlass, 1, {341, 1}, {47, 179}, {65, 149}),
    {.id = kSoupPot, .chef = {653, 44}},
    {.id = kVeggieBowl, .chef = {653, 44}},
    {.id = kBreadPlate, .chef = {653, 44}},
    panRow(0, {671, 39}, {790, 249}, {812, 267}),
    panRow(1, {673, 9}, {822, 157}, {841, 186}),
    panRow(2, {673, 9}, {942, 157}, {971, 184}),
    {.id = kPrawnBowl, .chef = {672, 1}},
    {.id = kAcarajeTray, .tap = OnTap::InTurn},
    {.id = kFeijoadaTray, .tap = OnTap::InTurn},
    {.id = kSausageTray, .tap = OnTap::InTurn},
    {.id = kMeatTray, .tap = OnTap::InTurn},
    {.id = kCoxinhaTray, .tap = OnTap::InTurn, .squashes = false},
    {.id = kCreamBowl, .chef = {353, 1}, .tick = {54, 59}},
    stillSlot(kKarahi, 0, {357, 31}, {205, 229}, {254, 229}),
    stillSlot(kKarahi, 1, {367, 82}, {246, 337}, {286, 329}),
    {.id = kDustbin, .chef = {560, 0}, .tick = {645, 185}},
    {.id = kFirstStoragePlate, .chef = {386, 40}, .tick = {392, 305}},
    {.id = kFirstStoragePlate + 1, .chef = {513, 25}, .tick = {522, 305}},
    {.id = kFirstStoragePlate + 2, .chef = {644, 25}, .tick = {652, 305}},
};

// The stations to visit for a dish, in order, closing with kServeStep. A group of slots is named
// by its first identity, so kPan stands for all three pans. Soup with both extras shows veggies
// before bread, though the toppings below accept either order.
constexpr WalkThrough kWalkThroughs[] = {
    {kCoxinha, {kCoxinhaTray, kKarahi, kServeStep}},
    {kCoxinhaWithCream, {kCoxinhaTray, kKarahi, kCreamBowl, kServeStep}},
    {kChurrasco, {kMeatTray, kSpike, kServeStep}},
    {kSausage, {kSausageTray, kSpike, kServeStep}},
    {kFeijoada, {kFeijoadaTray, kPan, kServeStep}},
    {kAcaraje, {kAcarajeTray, kPan, kServeStep}},
    {kAcarajeWithPrawns, {kAcarajeTray, kPan, kPrawnBowl, kServeStep}},
    {kCaipirinha, {kBottle, kGlass, kServeStep}},
    {kSoup, {kSoupPot, kServeStep}},
    {kSoupWithBread, {kSoupPot, kBreadPlate, kServeStep}},
    {kSoupWithBoth, {kSoupPot, kVeggieBowl, kBreadPlate, kServeStep}},
    {kSoupWithVeggies, {kSoupPot, kVeggieBowl, kServeStep}},
};

// Each step that appears in kWalkThroughs has its text here, looked up by the same identity. A new
// step there needs a row here too.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kCoxinhaTray, "Tap On Raw Coxinha"},
    {kKarahi, "Now Tap On Karahi"},
    {kCreamBowl, "Add Some Cream"},
    {kMeatTray, "Tap On Meat"},
    {kSausageTray, "Tap On Sausage"},
    {kSpike, "Tap On BBQ Fire Pit"},
    {kAcarajeTray, "Tap On Acaraje Dough"},
    {kFeijoadaTray, "Tap On Raw Feijoada"},
    {kPan, "Now Tap On Frying Pan"},
    {kPrawnBowl, "Add Some Stuff & Prawns"},
    {kBottle, "Tap On Drink Bottle"},
    {kGlass, "Tap On Drink Glass"},
    {kSoupPot, "Tap On Soup Pot"},
    {kVeggieBowl, "Now Add Some Veggies"},
    {kBreadPlate, "Add Bread Slice"},
};

// Apart from the dustbin's, these names are repeated letter for letter in the installers below or
// in the pans' Taken handler in kitchen.cpp. To swap a sound, change it in both places.
constexpr const char* kSounds[] = {
    "deep fry pick_sheffield england.mp3",  "waffle pick_sheffield england.mp3",    "steam pick_china food truck.mp3",
    "cake pick_sheffield england.mp3",      "tea pick_china food truck.mp3",        "cream add_sheffield england.mp3",
    "extra item add_sheffield england.mp3", "roti pick_sheffield england.mp3",      "dustbin throw.mp3",
    "deep fry_sheffield england.mp3",       "waffle machine_sheffield england.mp3", "roti fry_sheffield england.mp3",
    "steam_china food truck.mp3",           "tea pour_china food truck.mp3",
};

// Ties each machine's slots to the trays that feed them. A source names the tray tapped and the
// dish that results, so meat from kMeatTray becomes kChurrasco on a spike. The pans give noSpaceAt
// for each source, because their two trays stand far apart, near x 775 and x 1071.
void installCookers(Kitchen& kitchen) {
    install(kitchen,
            Cooker{
                .machine = kKarahiMachine,
                .slots = {kKarahi, kKarahi + 1},
                .sources = {{kCoxinhaTray, kCoxinha, {.name = "deep fry_sheffield england.mp3", .after = {0, 0.1f}}}},
                .noSpaceAt = {228, 292},
                .takeSound = "deep fry pick_sheffield england.mp3",
            });
    // Meat and sausage share the spikes and also this one sound, so a change here is heard for
    // both.
    const CookingSound grilling{"waffle machine_sheffield england.mp3"};
    install(kitchen, Cooker{
                         .machine = kFirePit,
                         .slots = {kSpike, kSpike + 1, kSpike + 2},
                         .sources = {{kMeatTray, kChurrasco, grilling}, {kSausageTray, kSausage, grilling}},
                         .noSpaceAt = {383, 121},
                         .takeSound = "waffle pick_sheffield england.mp3",
                     });
    // What is heard at a pick-up depends on the dish, so the pans' looks play it.
    install(kitchen, Cooker{
                         .machine = kFryingPan,
                         .slots = {kPan, kPan + 1, kPan + 2},
                         .sources = {{.identity = kAcarajeTray,
                                      .dish = kAcaraje,
                                      .sound = {"roti fry_sheffield england.mp3"},
                                      .noSpaceAt = Vec2{780, 323}},
                                     {.identity = kFeijoadaTray,
                                      .dish = kFeijoada,
                                      .sound = {"steam_china food truck.mp3"},
                                      .noSpaceAt = Vec2{1068, 179}}},
                     });
}

void installSoupAndCaipirinha(Kitchen& kitchen) {
    install(kitchen, Dispenser{{kSoupPot}, kSoup, "roti pick_sheffield england.mp3"});
    // The two glasses are listed in the order in which kitchen.cpp adds the bottle's stops. No
    // machine is named here; the glasses are opened there by hasSlot(kDrinkMachine, index).
    install(kitchen, Pourer{
                         .jug = kBottle,
                         .glasses = {kGlass, kGlass + 1},
                         .dish = kCaipirinha,
                         .sound = {.name = "tea pour_china food truck.mp3", .after = {0.1f}, .lasting = {0.59f}},
                         .takeSound = "tea pick_china food truck.mp3",
                         .noSpaceAt = {65, 218},
                         .leadIn = 0.3f,
                         .restartsOnTap = true,
                     });
}

// Each pair reads as the dish before and the dish after the topping. A dish that is not on the
// left of any pair for a station has no result there: coxinha that already has cream is not listed
// for the cream bowl.
void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_sheffield england.mp3";
    install(kitchen, Topping{kCreamBowl, {{kCoxinha, kCoxinhaWithCream}}, "cream add_sheffield england.mp3"});
    install(kitchen, Topping{kPrawnBowl, {{kAcaraje, kAcarajeWithPrawns}}, sound});
    // Together with the bread pairs below, this lets the extras go on in either order. Soup plus
    // veggies gives kSoupWithVeggies, and bread then gives kSoupWithBoth; bread first gives
    // kSoupWithBread, and veggies then lead to the same dish.
    install(kitchen, Topping{kVeggieBowl, {{kSoup, kSoupWithVeggies}, {kSoupWithBread, kSoupWithBoth}}, sound});
    install(kitchen, Topping{kBreadPlate, {{kSoup, kSoupWithBread}, {kSoupWithVeggies, kSoupWithBoth}}, sound});
}

// buildKitchen creates the stations, and the installers refer to them by identity alone, so it has
// to come first.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installSoupAndCaipirinha(kitchen);
    installToppings(kitchen);
}

} // namespace

// The compiler rejects constinit if the initialiser needs code at run time, so this object is
// ready before any dynamic initialisation. The extern declaration in the header gives the const
// object external linkage; without it the name would stay private to this source file.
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

} // namespace quillan::brazil

/*
 * Describes the Polish restaurant as constant tables and one set-up function, gathered in
 * kDescription. The tables place the stations, list the steps to each dish, word the hint for each
 * step and name the sounds. setupPlayArea then installs the cookers, fillers and toppings that
 * work on those stations. Station ids and dishes tie the parts together, so a new dish has to
 * agree across the stations, walk-throughs, hints and installers.
 */
#include "restaurants/poland/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/topping.h"

namespace quillan::poland {
namespace {

// The lambda changes a copy while compiling, so kFourthGeneration itself keeps its values for
// whoever else uses it.
constexpr HouseRules kRules = amend(kFourthGeneration, [](HouseRules& rules) { rules.mournsLostCustomer = true; });

// Stations of one kind have consecutive ids, so kGlass must leave kGlass + 1 and kGlass + 2 free.
// The second steamer, pan and grill slot name the first as their step, because the walk-throughs
// and hints mention only the first id: a step of kPan covers kPan + 1 too. Rows tapped directly
// give no chef or tick position, and the cookers' slots are the ones that write out a bar
// position.
constexpr StationRow kStations[] = {
    fillingVessel(kGlass, 0, {668, 71}, {950, 321}, {944, 283}),
    fillingVessel(kGlass, 1, {668, 71}, {1005, 316}, {1023, 307}),
    fillingVessel(kGlass, 2, {668, 71}, {927, 367}, {940, 386}),
    {.id = kBeerJug, .tap = OnTap::Direct, .answers = Answers::UnlessBusy},
    {.id = kZurekPot, .tap = OnTap::Direct},
    {.id = kZurekToppingTray, .chef = {665, 19}, .tick = {1055, 160}},
    fillingVessel(kZurekBowl, 0, {665, 19}, {1000, 234}, {1011, 257}),
    fillingVessel(kZurekBowl, 1, {665, 19}, {1090, 234}, {1090, 266}),
    {.id = kSteamer, .chef = {665, 19}, .tick = {800, 200}, .bar = {820, 228}},
    {.id = kSteamer + 1, .chef = {665, 19}, .tick = {785, 285}, .bar = {804, 313}, .step = kSteamer},
    {.id = kPierogiToppingTray, .chef = {665, 19}, .tick = {912, 171}},
    {.id = kGolabkiToppingTray, .chef = {665, 19}, .tick = {883, 261}},
    {.id = kPierogiTray, .tap = OnTap::Direct},
    {.id = kGolabkiTray, .tap = OnTap::Direct},
    {.id = kPan, .chef = {564, 0}, .tick = {568, 116}, .bar = {598, 153}},
    {.id = kPan + 1, .chef = {420, 0}, .tick = {418, 116}, .bar = {448, 153}, .step = kPan},
    {.id = kFasolkaTray, .tap = OnTap::Direct},
    {.id = kBigosTray, .tap = OnTap::Direct},
    {.id = kGrillSlot, .chef = {331, 11}, .tick = {189, 180}, .bar = {229, 178}, .squashes = false},
    {.id = kGrillSlot + 1,
     .chef = {331, 11},
     .tick = {77, 180},
     .bar = {100, 178},
     .step = kGrillSlot,
     .squashes = false},
    {.id = kOscypekTray, .tap = OnTap::Direct},
    {.id = kRolmopsyTray, .tap = OnTap::Direct},
    fillingVessel(kSoupBowl, 0, {374, 43}, {227, 268}, {257, 274}),
    fillingVessel(kSoupBowl, 1, {374, 43}, {255, 337}, {281, 326}),
    {.id = kBreadBasket, .chef = {374, 43}, .tick = {100, 259}},
    {.id = kSoupPot, .tap = OnTap::Direct},
    {.id = kDustbin, .chef = {566, 16}, .tick = {645, 196}},
    {.id = kFirstStoragePlate, .chef = {374, 57}, .tick = {380, 320}},
    {.id = kFirstStoragePlate + 1, .chef = {505, 57}, .tick = {511, 320}},
    {.id = kFirstStoragePlate + 2, .chef = {610, 57}, .tick = {640, 320}},
};

// Each row runs from the source through the slot or vessel to kServeStep, in the order the player
// taps. A topped dish repeats the plain dish's steps and adds its topping just before serving:
// kPierogi takes tray, steamer, serve, and kToppedPierogi takes tray, steamer, topping, serve. The
// source and slot have to match the pair joined in the installers below.
constexpr WalkThrough kWalkThroughs[] = {
    {kSoup, {kSoupPot, kSoupBowl, kServeStep}},
    {kSoupWithBread, {kSoupPot, kSoupBowl, kBreadBasket, kServeStep}},
    {kOscypek, {kOscypekTray, kGrillSlot, kServeStep}},
    {kRollmops, {kRolmopsyTray, kGrillSlot, kServeStep}},
    {kBigos, {kBigosTray, kPan, kServeStep}},
    {kFasolka, {kFasolkaTray, kPan, kServeStep}},
    {kPierogi, {kPierogiTray, kSteamer, kServeStep}},
    {kToppedPierogi, {kPierogiTray, kSteamer, kPierogiToppingTray, kServeStep}},
    {kGolabki, {kGolabkiTray, kSteamer, kServeStep}},
    {kToppedGolabki, {kGolabkiTray, kSteamer, kGolabkiToppingTray, kServeStep}},
    {kBeer, {kBeerJug, kGlass, kServeStep}},
    {kZurek, {kZurekPot, kZurekBowl, kServeStep}},
    {kToppedZurek, {kZurekPot, kZurekBowl, kZurekToppingTray, kServeStep}},
};

constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kSoupPot, "Tap On Soup Pot", {}, 0.5f},
    {kBreadBasket, "Add Bread"},
    {kSoupBowl, "Get The Soup", {}, 0.5f},
    {kGrillSlot, "Tap On Grill"},
    {kOscypekTray, "Tap On Oscypek Raw"},
    {kRolmopsyTray, "Tap On Rolmopsy Raw", {0, 20}},
    {kPan, "Tap On Frying Pan"},
    {kBigosTray, "Tap On Bigos Raw"},
    {kFasolkaTray, "Tap On Fasolka Raw"},
    {kSteamer, "Tap On Steam Cooker", {}, 0.5f},
    {kPierogiTray, "Tap On Pierogi Raw"},
    {kGolabkiTray, "Tap On Golabki Raw"},
    {kPierogiToppingTray, "Now Add Topping"},
    {kGolabkiToppingTray, "Now Add Topping"},
    {kBeerJug, "Tap On Beer Pot"},
    {kGlass, "Get The Beer"},
    {kZurekPot, "Tap On Zurek Pot", {0, 40}},
    {kZurekToppingTray, "Tap On Zurek Topping"},
    {kZurekBowl, "Get The Zurek", {}, 0.5f},
};

// The installers below repeat these names as literals, so a renamed file has to be changed in both
// places, letter for letter. A sound newly used by an installer belongs in this list too.
constexpr const char* kSounds[] = {
    "tejuino pick_maxico guadalajara.mp3",
    "birria pick_maxico guadalajara.mp3",
    "oven pick_maxico guadalajara.mp3",
    "pitayas pick_maxico guadalajara.mp3",
    "gas_spanish_barcelona.mp3",
    "ice cream cone pick_itally restaurant.mp3",
    "extra item add_sheffield england.mp3",
    "dustbin throw.mp3",
    "food give tap.mp3",
    "tea pour_china food truck.mp3",
    "bbq_china food truck.mp3",
    "soup boil_thailand bangkok.mp3",
    "soup boil_australia melborn.mp3",
    "steam release_china food truck.mp3",
    "soup boil_korea food truck.mp3",
};

// Each cooker shares its two slots between two sources, so bigos in both pans leaves no pan for
// fasolka until one is emptied. Both sources of a machine use the same cooking sound.
void installCookers(Kitchen& kitchen) {
    const CookingSound grilling = soundFrom(kSoundLag, "bbq_china food truck.mp3");
    // The noSpaceAt point lies close to the middle of the two slots: their ticks stand at x 189
    // and 77, whose middle is 133, against 135 here. The pans give 493 against 495, so moving a
    // slot's row calls for a new point as well.
    install(kitchen, Cooker{
                         .machine = kGrill,
                         .slots = {kGrillSlot, kGrillSlot + 1},
                         .sources = {{kOscypekTray, kOscypek, grilling}, {kRolmopsyTray, kRollmops, grilling}},
                         .noSpaceAt = {135, 182},
                         .takeSound = "birria pick_maxico guadalajara.mp3",
                     });
    const CookingSound stewing = soundFrom(kSoundLag, "soup boil_thailand bangkok.mp3");
    install(kitchen, Cooker{
                         .machine = kFryingPan,
                         .slots = {kPan, kPan + 1},
                         .sources = {{kBigosTray, kBigos, stewing}, {kFasolkaTray, kFasolka, stewing}},
                         .noSpaceAt = {495, 127},
                         .takeSound = "oven pick_maxico guadalajara.mp3",
                     });
    const CookingSound steaming = soundFrom(kSoundLag, "soup boil_australia melborn.mp3");
    install(kitchen, Cooker{
                         .machine = kSteamCooker,
                         .slots = {kSteamer, kSteamer + 1},
                         .sources = {{kPierogiTray, kPierogi, steaming}, {kGolabkiTray, kGolabki, steaming}},
                         .noSpaceAt = {793, 257},
                         .takeSound = "pitayas pick_maxico guadalajara.mp3",
                     });
}

// Soup and zurek each fill a pair of bowls from a pot, while beer is poured from a jug into three
// glasses. The bowls and glasses listed must be the ids that have rows in kStations.
void installSoupsAndBeer(Kitchen& kitchen) {
    install(kitchen, BatchFiller{
                         .pot = kSoupPot,
                         .bowls = {kSoupBowl, kSoupBowl + 1},
                         .dish = kSoup,
                         .sound = soundFrom(kSoundLag, "tea pour_china food truck.mp3"),
                         .takeSound = "tejuino pick_maxico guadalajara.mp3",
                         .noSpaceAt = {241, 311},
                     });
    install(kitchen, BatchFiller{
                         .pot = kZurekPot,
                         .bowls = {kZurekBowl, kZurekBowl + 1},
                         .dish = kZurek,
                         .sound = soundFrom(kSoundLag, "soup boil_korea food truck.mp3"),
                         .takeSound = "ice cream cone pick_itally restaurant.mp3",
                         .noSpaceAt = {1045, 235},
                     });
    // The beer shares its sound file with the soup but sets its own timing, a start at 0.05 and a
    // length of 0.8, where the soup takes kSoundLag through soundFrom.
    install(kitchen, Pourer{
                         .jug = kBeerJug,
                         .glasses = {kGlass, kGlass + 1, kGlass + 2},
                         .dish = kBeer,
                         .sound = {.name = "tea pour_china food truck.mp3", .after = {0.05f}, .lasting = {0.8f}},
                         .takeSound = "gas_spanish_barcelona.mp3",
                         .noSpaceAt = {997, 369},
                         .returnSeconds = 0.205f,
                     });
}

// Each pair reads from the plain dish to the topped one. The plain side must be a dish that a
// cooker or filler above produces: the steamer makes kPierogi, and its topping tray turns that
// into kToppedPierogi. Each tray lists a single pair, so the pierogi topping has no entry for
// golabki.
void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_sheffield england.mp3";
    install(kitchen, Topping{kBreadBasket, {{kSoup, kSoupWithBread}}, sound});
    install(kitchen, Topping{kPierogiToppingTray, {{kPierogi, kToppedPierogi}}, sound});
    install(kitchen, Topping{kGolabkiToppingTray, {{kGolabki, kToppedGolabki}}, sound});
    install(kitchen, Topping{kZurekToppingTray, {{kZurek, kToppedZurek}}, sound});
}

// The kitchen is built before the installers run, since they refer to its stations by id. Among
// themselves the installers pass nothing on; they share only the kitchen.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installSoupsAndBeer(kitchen);
    installToppings(kitchen);
}

} // namespace

// With constinit the build fails unless this can be initialised at compile time, so the
// description is ready before any start-up code in another source file could read it. Each table
// or function added above takes effect only through a field here or through setupPlayArea.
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

} // namespace quillan::poland

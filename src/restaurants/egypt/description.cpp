/*
 * Describes another food truck as constant tables and a setup function, collected in kDescription.
 * Most dishes start at a tray or pot that is tapped to fill a free slot, and the slot is then
 * tapped to take the food, with toppings turning one dish into another on the way. Stations,
 * walk-through steps, hints and behaviours are joined by identity, with base plus index for the
 * places of a group. setupPlayArea builds the kitchen and then installs the cookers, the omali and
 * coffee, and the toppings.
 */
#include "restaurants/egypt/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/topping.h"

namespace quillan::egypt {
namespace {

constexpr HouseRules kRules = amend(kThirdGeneration, [](HouseRules& rules) { rules.arrivalNeedsOwnStep = true; });

// The helper rows take a group's first identity and an index, so the two cups, two oven slots and
// three omali bowls are told apart by index alone. These have to stay in step with the slots
// listed in the install functions.
constexpr StationRow kStations[] = {
    fillingVessel(kCoffeeCup, 0, {335, 0}, {150, 54}, {165, 42}),
    fillingVessel(kCoffeeCup, 1, {335, 10}, {249, 54}, {266, 42}),
    {.id = kCoffeeJug, .tap = OnTap::InTurn},
    {.id = kHawawshiTray, .tap = OnTap::InTurn},
    {.id = kSimitTray, .tap = OnTap::InTurn, .squashes = false},
    {.id = kCeleryBowl, .chef = {337, 51}, .tick = {217, 343}},
    {.id = kStrawberryBowl, .chef = {337, 51}, .tick = {117, 343}},
    stillSlot(kOvenSlot, 0, {335, 0}, {206, 251}, {180, 286}),
    stillSlot(kOvenSlot, 1, {335, 0}, {97, 251}, {70, 286}),
    {.id = kRotiTray, .tap = OnTap::InTurn},
    {.id = kFulPot, .chef = {609, 0}},
    stillSlot(kRotiStove, 0, {401, 0}, {330, 144}, {361, 158}),
    stillSlot(kRotiStove, 1, {401, 0}, {472, 145}, {508, 158}),
    stillSlot(kHamamStove, 0, {689, 0}, {914, 196}, {939, 232}),
    stillSlot(kHamamStove, 1, {683, 58}, {856, 327}, {892, 339}),
    {.id = kHamamTray, .tap = OnTap::InTurn},
    stillSlot(kOmaliBowl, 0, {689, 0}, {1071, 202}, {1087, 228}),
    stillSlot(kOmaliBowl, 1, {683, 58}, {1031, 273}, {1046, 296}),
    stillSlot(kOmaliBowl, 2, {683, 58}, {991, 345}, {999, 363}),
    {.id = kOmaliPot, .tap = OnTap::InTurn},
    {.id = kDustbin, .chef = {549, 0}, .tick = {631, 190}},
    {.id = kFirstStoragePlate, .chef = {359, 25}, .tick = {364, 310}},
    {.id = kFirstStoragePlate + 1, .chef = {504, 25}, .tick = {508, 310}},
    {.id = kFirstStoragePlate + 2, .chef = {641, 25}, .tick = {645, 309}},
};

// A group is named by its first place, whichever slot the food really went into. Ful is the
// longest way round: a tortilla from the tray is baked on the stove and becomes ful only at the
// bean pot, so roti has no row of its own.
constexpr WalkThrough kWalkThroughs[] = {
    {kSimit, {kSimitTray, kOvenSlot, kServeStep}},
    {kSimitWithStrawberries, {kSimitTray, kOvenSlot, kStrawberryBowl, kServeStep}},
    {kHawawshi, {kHawawshiTray, kOvenSlot, kServeStep}},
    {kHawawshiWithCelery, {kHawawshiTray, kOvenSlot, kCeleryBowl, kServeStep}},
    {kHamamMashi, {kHamamTray, kHamamStove, kServeStep}},
    {kOmali, {kOmaliPot, kOmaliBowl, kServeStep}},
    {kCoffee, {kCoffeeJug, kCoffeeCup, kServeStep}},
    {kFul, {kRotiTray, kRotiStove, kFulPot, kServeStep}},
};

// The empty braces hold the place of the third value so that the fourth can be given, since these
// rows are filled by position. Each step used in kWalkThroughs has a row.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kSimitTray, "Tap On Raw Simit", {}, 0.5f},
    {kHawawshiTray, "Tap On Hawawshi Roller", {}, 0.5f},
    {kOvenSlot, "Tap On Oven", {-12, 14}},
    {kStrawberryBowl, "Add Some Strawberries"},
    {kCeleryBowl, "Add Some Celery"},
    {kRotiTray, "Tap On Tortilla", {}, 0.5f},
    {kRotiStove, "Tap On Tortilla Maker", {}, 0.5f},
    {kFulPot, "Add Some Beans Recipe", {}, 0.5f},
    {kHamamTray, "Tap On Chicken", {}, 0.5f},
    {kHamamStove, "Tap On Fryer"},
    {kOmaliPot, "Tap On Om Ali Pot", {}, 0.5f},
    {kOmaliBowl, "Tap On Om Ali Bowl", {}, 0.5f},
    {kCoffeeJug, "Tap On Coffee Jug", {20, -8}},
    {kCoffeeCup, "Tap On Coffee Cup", {}, 0.5f},
};

// Go by where a sound is used rather than by its name: the chicken sounds belong to the tortillas
// and the deep-fry ones to hamam. The text has to match the names used below exactly.
constexpr const char* kSounds[] = {
    "sweet pick_china food truck.mp3",
    "deep fry pick_sheffield england.mp3",
    "chicken pick_china food truck.mp3",
    "extra item add_maxico guadalajara.mp3",
    "bbq pick_maxico guadalajara.mp3",
    "tea pick_china food truck.mp3",
    "dustbin throw.mp3",
    "sweet process_china food truck.mp3",
    "deep fry_sheffield england.mp3",
    "chicken bake_china food truck.mp3",
    "bbq_maxico guadalajara.mp3",
    "tea pour_china food truck.mp3",
};

// Gives the oven, the tortilla maker, the fryer and the omali the same timing, so a change here
// reaches all four. Coffee sets its own.
constexpr CookingSound applianceSound(const char* name) {
    return {.name = name, .after = {0, 0.05f}, .lasting = {0.95f}};
}

void installCookers(Kitchen& kitchen) {
    const CookingSound baking = applianceSound("bbq_maxico guadalajara.mp3");
    // One oven with two sources: either slot can take simit or hawawshi, and the tray tapped
    // decides which dish it holds. Both share one baking sound.
    install(kitchen, Cooker{
                         .machine = kOven,
                         .slots = {kOvenSlot, kOvenSlot + 1},
                         .sources = {{kSimitTray, kSimit, baking}, {kHawawshiTray, kHawawshi, baking}},
                         .noSpaceAt = {146, 256},
                         .takeSound = "bbq pick_maxico guadalajara.mp3",
                     });
    // Roti is a halfway product that turns into ful at the bean pot, so its cooking time is taken
    // from kFul through timedAs.
    install(kitchen, Cooker{
                         .machine = kRotiMaker,
                         .slots = {kRotiStove, kRotiStove + 1},
                         .sources = {{.identity = kRotiTray,
                                      .dish = kRoti,
                                      .sound = applianceSound("chicken bake_china food truck.mp3"),
                                      .timedAs = kFul}},
                         .noSpaceAt = {396, 104},
                         .takeSound = "chicken pick_china food truck.mp3",
                     });
    install(kitchen, Cooker{
                         .machine = kFryer,
                         .slots = {kHamamStove, kHamamStove + 1},
                         .sources = {{kHamamTray, kHamamMashi, applianceSound("deep fry_sheffield england.mp3")}},
                         .noSpaceAt = {906, 48},
                         .takeSound = "deep fry pick_sheffield england.mp3",
                     });
}

void installOmaliAndCoffee(Kitchen& kitchen) {
    // One pot serves three bowls with consecutive identities. The walk-through and the hint name
    // only the first of them.
    install(kitchen, BatchFiller{
                         .pot = kOmaliPot,
                         .bowls = {kOmaliBowl, kOmaliBowl + 1, kOmaliBowl + 2},
                         .dish = kOmali,
                         .sound = applianceSound("sweet process_china food truck.mp3"),
                         .takeSound = "sweet pick_china food truck.mp3",
                         .noSpaceAt = {1067, 58},
                     });
    // The jug and its two cups are separate stations, so pouring and taking are separate taps. The
    // sound timing is written out because a pour does not use the one in applianceSound.
    install(kitchen, Pourer{
                         .jug = kCoffeeJug,
                         .glasses = {kCoffeeCup, kCoffeeCup + 1},
                         .dish = kCoffee,
                         .sound = {.name = "tea pour_china food truck.mp3", .after = {0.1f}, .lasting = {0.5f}},
                         .takeSound = "tea pick_china food truck.mp3",
                         .noSpaceAt = {204, 66},
                         .restartsOnTap = true,
                         .leavesAtTap = true,
                     });
}

void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_maxico guadalajara.mp3";
    // A topping with a single pair works on one dish only: strawberries fit plain simit, and simit
    // that already has them finds no match.
    install(kitchen, Topping{kStrawberryBowl, {{kSimit, kSimitWithStrawberries}}, sound});
    install(kitchen, Topping{kCeleryBowl, {{kHawawshi, kHawawshiWithCelery}}, sound});
    // The bean pot is handled as a topping, and this pair is what completes ful: kRoti from the
    // tortilla maker goes in and kFul comes out.
    install(kitchen, Topping{kFulPot, {{kRoti, kFul}}, sound});
}

// The kitchen is built first because the behaviours name its stations by identity.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installOmaliAndCoffee(kitchen);
    installToppings(kitchen);
}

} // namespace

// Holds constants only, as constinit demands, so it is ready before any start-up code runs. The
// setup function is stored here as a pointer and not called.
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

} // namespace quillan::egypt

/*
 * Describes the Melbourne truck in tables of constants and plugs its cooking into the kitchen.
 * kDescription gathers the tables together with setupPlayArea, which builds the sprites and then
 * installs the cookers, batch fillers, shapers and toppings. A station is known by its identity,
 * on which the tables, the installers and buildKitchen have to agree. Toppings turn one dish into
 * another, and the walk-throughs spell out the matching route step by step.
 */
#include "restaurants/melbourne/description.h"

#include "restaurants/melbourne/shapers.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/topping.h"

namespace quillan::melbourne {
namespace {

// amend yields a changed copy at compile time; the constant kSecondGeneration itself stays as it
// is.
constexpr HouseRules kRules = amend(kSecondGeneration, [](HouseRules& rules) {
    rules.levelDoneInterval = 0.05f;
    rules.leavers = Leavers::NotAwaited;
    rules.stepComesFirst = true;
});

// Rows are keyed by id. Stations of one kind share a step: kSpaghettiPlate + 1 and + 2, which are
// 32 and 33, point back to 31, since the walk-throughs and hints name only the first of a group. A
// row with OnTap::Direct gives no place for the chef. The fryers go through stillSlot, which takes
// the slot's number within the group.
constexpr StationRow kStations[] = {
    {.id = kRoseTub, .tap = OnTap::Direct},
    {.id = kCoconutTub, .tap = OnTap::Direct},
    {.id = kSpaghettiPlate, .chef = {365, -10}, .tick = {343, 123}},
    {.id = kSpaghettiPlate + 1, .chef = {485, -10}, .tick = {503, 123}, .step = kSpaghettiPlate},
    {.id = kSpaghettiPlate + 2, .chef = {625, -10}, .tick = {653, 123}, .step = kSpaghettiPlate},
    {.id = kSoupBowl, .chef = {357, -10}, .tick = {70, 33}, .bar = {50, 30}},
    {.id = kSoupBowl + 1, .chef = {357, -10}, .tick = {39, 80}, .bar = {20, 80}, .step = kSoupBowl},
    {.id = kSoupBowl + 2, .chef = {357, -10}, .tick = {116, 80}, .bar = {101, 80}, .step = kSoupBowl},
    {.id = kSoupPot, .tap = OnTap::Direct, .hintDelay = 1},
    {.id = kSyrupBowl, .chef = {360, 45}, .squashes = false},
    {.id = kGlassStand, .chef = {360, 45}, .tick = {172, 234}, .bar = {154, 228}},
    {.id = kGlassStand + 1, .chef = {360, 45}, .tick = {202, 290}, .bar = {181, 288}, .step = kGlassStand},
    {.id = kGlassStand + 2, .chef = {360, 45}, .tick = {227, 353}, .bar = {202, 344}, .step = kGlassStand},
    {.id = kMojitoBar, .tap = OnTap::Direct, .squashes = false, .hintDelay = 1},
    {.id = kEggStand, .chef = {641, -10}, .tick = {777, 152}},
    {.id = kHollandaiseBottle, .chef = {641, 0}, .tick = {760, 237}},
    stillSlot(kFryer, 0, {641, -10}, {939, 180}, {943, 210}),
    stillSlot(kFryer, 1, {641, -10}, {1065, 180}, {1070, 210}),
    {.id = kMuffinTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kCrabTray, .tap = OnTap::Direct},
    {.id = kDumplingPlate, .chef = {648, 37}, .tick = {914, 270}},
    {.id = kDumplingPlate + 1, .chef = {648, 37}, .tick = {871, 342}, .step = kDumplingPlate},
    {.id = kDumplingPlate + 2, .chef = {648, 37}, .tick = {1032, 267}, .step = kDumplingPlate},
    {.id = kSteamer, .bar = {993, 394}, .tap = OnTap::Direct, .hintDelay = 1},
    {.id = kBeanSauceBowl, .chef = {648, 37}, .tick = {755, 338}},
    {.id = kDustbin, .chef = {515, 5}, .tick = {594, 189}},
    {.id = kFirstStoragePlate, .chef = {380, 67}, .tick = {345, 314}},
    {.id = kFirstStoragePlate + 1, .chef = {541, 67}, .tick = {488, 302}},
    {.id = kFirstStoragePlate + 2, .chef = {698, 67}, .tick = {637, 309}},
    {.id = kShaper, .bar = {420, 102}, .tap = OnTap::None},
    {.id = kShaper + 1, .bar = {586, 102}, .tap = OnTap::None},
    {.id = kShaper + 2, .tap = OnTap::None},
};

// A route lists steps, not single stations, and ends with kServeStep. For kEggsBenedict it goes
// from the muffin tray to the fryer, the egg stand and the hollandaise, the order in which
// installToppings turns kMuffin into kEggMuffin and that into kEggsBenedict. kMuffin has no route,
// as nobody orders it.
constexpr WalkThrough kWalkThroughs[] = {
    {kDumplings, {kSteamer, kDumplingPlate, kServeStep}},
    {kSaucedDumplings, {kSteamer, kSteamer, kDumplingPlate, kBeanSauceBowl, kServeStep}},
    {kDragonSoup, {kSoupPot, kSoupBowl, kServeStep}},
    {kMojito, {kMojitoBar, kGlassStand, kServeStep}},
    {kCrab, {kCrabTray, kFryer, kServeStep}},
    {kSaucedCrab, {kCrabTray, kFryer, kBeanSauceBowl, kServeStep}},
    {kCoconutSpaghetti, {kCoconutTub, kSpaghettiPlate, kServeStep}},
    {kChocoCoconutSpaghetti, {kCoconutTub, kSpaghettiPlate, kSyrupBowl, kServeStep}},
    {kRoseSpaghetti, {kRoseTub, kSpaghettiPlate, kServeStep}},
    {kChocoRoseSpaghetti, {kRoseTub, kSpaghettiPlate, kSyrupBowl, kServeStep}},
    {kEggMuffin, {kMuffinTray, kFryer, kEggStand, kServeStep}},
    {kEggsBenedict, {kMuffinTray, kFryer, kEggStand, kHollandaiseBottle, kServeStep}},
};

// Every step used in kWalkThroughs has a text here, and a new step needs one too. kFryer has two
// rows: the first is limited to the muffin dishes, the second names no dish and has the words for
// the crab. The limited row stands first, which matters to a search that stops at the first match.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kSteamer, "Tap On Dumpling Maker", {}, 0.5f},
    {kDumplingPlate, "Get The Fish Dumplings"},
    {kBeanSauceBowl, "Add Black Bean Sauce"},
    {kSoupPot, "Tap On Soup Pot", {}, 0.5f},
    {.step = kSoupBowl,
     .text = "Get The Dragon Soup",
     .lift = 0.5f,
     .look = {.spotScale = 0.5f, .bubbleScale = 0.8f, .bubbleLift = 10}},
    {kMojitoBar, "Tap On Mojito Maker", {0, 20}},
    {kGlassStand, "Get The Mojito", {-17, 25}},
    {kFryer, "Get The Egg Benedict", {}, 0, {kEggMuffin, kEggsBenedict, kMuffin}},
    {kFryer, "Get The Fried Crab"},
    {.step = kCrabTray, .text = "Tap On Crab Container", .offset = {0, 20}, .look = {.spotScale = 0.7f}},
    {.step = kMuffinTray, .text = "Put English Muffin On Fryer", .lift = 0.5f, .look = {.spotScale = 0.7f}},
    {kEggStand, "Tap On Eggs"},
    {kHollandaiseBottle, "Apply Hollandaise Sauce On It", {}, 0.5f},
    {kSpaghettiPlate, "Get The Madame Spaghetti"},
    {.step = kRoseTub, .text = "Tap On Rose Gelato", .offset = {0, 10}, .look = {.spotScale = 0.75f}},
    {kCoconutTub, "Tap On Coconut Gelato"},
    {kSyrupBowl, "Apply Choco Syrup"},
};

// The sounds named in the install functions below are all listed here under the same spelling. Add
// a new one in both places.
constexpr const char* kSounds[] = {
    "patti and crab pick_australia melborn.mp3",
    "noodles pick_australia melborn.mp3",
    "steam pick_australia melborn.mp3",
    "extra item add_australia melborn.mp3",
    "sauce add_thailand bangkok.mp3",
    "juice glass pick_australia melborn.mp3",
    "soup pick_australia melborn.mp3",
    "dustbin throw.mp3",
    "steam_australia melborn.mp3",
    "soup boil_australia melborn.mp3",
    "drink process.mp3",
    "patti fry_australia melborn.mp3",
    "crab fry_australia melborn.mp3",
    "noodles machine_australia melborn.mp3",
};

// The two lags differ only in their second number. Steam and boiling soup use the long one, the
// fryer and the mojito maker the short one.
constexpr Timing kShortLag{0, 0.05f};
constexpr Timing kLongLag{0, 0.35f};

void installCookers(Kitchen& kitchen) {
    constexpr Vec2 kOverSteamer{984, 358};
    // kSteamer is at once the slot and the source, so there is no tray of raw dumplings to tap
    // first. One batch fills the three plates.
    install(kitchen, HoldingOven{
                         .oven = {.machine = kDumplingMaker,
                                  .slots = {kSteamer},
                                  .sources = {{kSteamer, kDumplings, {"steam_australia melborn.mp3", kLongLag}}}},
                         .shelves = {kDumplingPlate, kDumplingPlate + 1, kDumplingPlate + 2},
                         .fillsAllShelves = true,
                         .handOver = 0.32f,
                         .handOverKeepsPace = true,
                         .noShelfAt = kOverSteamer,
                         .shelfSound = "steam pick_australia melborn.mp3",
                         .stillWaitingAt = kOverSteamer,
                         .waitsForTap = true,
                     });
    // Both slots take either food, and the source decides which. A muffin comes out as kMuffin,
    // which can be ordered only after the egg stand has added its egg.
    install(kitchen, Cooker{
                         .machine = kDeepFryer,
                         .slots = {kFryer, kFryer + 1},
                         .sources = {{kCrabTray, kCrab, {"crab fry_australia melborn.mp3", kShortLag, {0.99f}}},
                                     {kMuffinTray, kMuffin, {"patti fry_australia melborn.mp3", kShortLag, {0.99f}}}},
                         .noSpaceAt = {1013, 185},
                         .takeSound = "patti and crab pick_australia melborn.mp3",
                     });
}

/// The soup pot and the mojito maker work alike: what they have made springs up in one serving after another.
void installBatch(Kitchen& kitchen, BatchFiller filler) {
    // These fields are set alike for both machines and overwrite what a caller has put there. The
    // stagger has to stay kServingGap, because the bowls and glasses in kitchen.cpp spring up with
    // the same gap: 0, 0.05 and 0.1 s.
    filler.stagger = kServingGap;
    filler.handOver = 0.3f;
    filler.potStaysBusy = true;
    filler.noSpaceWhileBusy = true;
    install(kitchen, std::move(filler));
}

void installToppings(Kitchen& kitchen) {
    const char* extra = "extra item add_australia melborn.mp3";
    const char* sauce = "sauce add_thailand bangkok.mp3";
    install(kitchen, Topping{kBeanSauceBowl, {{kDumplings, kSaucedDumplings}, {kCrab, kSaucedCrab}}, extra});
    install(kitchen, Topping{kEggStand, {{kMuffin, kEggMuffin}}, extra});
    // Takes kEggMuffin and has no pair for a plain kMuffin, so the egg has to come before the
    // hollandaise.
    install(kitchen, Topping{kHollandaiseBottle, {{kEggMuffin, kEggsBenedict}}, sauce});
    install(kitchen, Topping{kSyrupBowl,
                             {{kRoseSpaghetti, kChocoRoseSpaghetti}, {kCoconutSpaghetti, kChocoCoconutSpaghetti}},
                             sauce});
}

void setupPlayArea(Kitchen& kitchen) {
    // The stations come first, because the installers below name them only by identity.
    buildKitchen(kitchen);
    installCookers(kitchen);
    installBatch(kitchen, {
                              .pot = kSoupPot,
                              .bowls = {kSoupBowl, kSoupBowl + 1, kSoupBowl + 2},
                              .dish = kDragonSoup,
                              .sound = {"soup boil_australia melborn.mp3", kLongLag},
                              .takeSound = "soup pick_australia melborn.mp3",
                              .noSpaceAt = {77, 68},
                          });
    installBatch(kitchen, {
                              .pot = kMojitoBar,
                              .bowls = {kGlassStand, kGlassStand + 1, kGlassStand + 2},
                              .dish = kMojito,
                              .sound = {"drink process.mp3", kShortLag, {0.95f}},
                              .takeSound = "juice glass pick_australia melborn.mp3",
                              .noSpaceAt = {192, 310},
                          });
    installShapers(kitchen);
    installToppings(kitchen);
}

} // namespace

// constinit makes the compiler refuse an initialiser that needs code at start-up, so the
// description is complete before the constructor of a static object could read it.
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

} // namespace quillan::melbourne

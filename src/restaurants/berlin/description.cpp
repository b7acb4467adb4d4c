/*
 * Describes the Berlin restaurant as constant tables plus the set-up of its kitchen, gathered in
 * kDescription. Station identities tie the parts together: a row in kStations, a step in
 * kWalkThroughs and a slot in an installed behaviour mean the same station when their numbers
 * agree. setupPlayArea builds the stations and then installs how each group cooks, assembles or
 * tops food. Toppings turn one dish into another, so their pairs have to agree with the recipes in
 * kWalkThroughs.
 */
#include "restaurants/berlin/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/assembly.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::berlin {
namespace {

// Values not set here come from kFirstGeneration, so an edit to that base reaches Berlin too.
constexpr HouseRules kRules = amend(kFirstGeneration, [](HouseRules& rules) {
    rules.dustbinLine = 134;
    rules.toppingAlwaysSounds = true;
    rules.dustbinHintLift = 0;
    rules.mutesEffectsAtSetUp = true;
    rules.leavers = Leavers::AwaitedUnlessLost;
    rules.practiceEntryShare = 0.5f;
    rules.stepGate = StepGate::Toppings;
});

// Further slots of a group count up from its first identity: kBeerGlass + 2 is 11, right below
// kPastry at 12, so a fourth glass would collide with the pastry. The karahis run middle, left,
// right, as their tick positions at x 361, 241 and 481 show, and createCommonStove places them in
// that same order.
constexpr StationRow kStations[] = {
    {.id = kDustbin, .chef = {640, 3}, .tick = {614, 191}},
    {.id = kPastry,
     .chef = {316, 55},
     .tick = {266, 324},
     .bar = {229, 347},
     .answers = Answers::UnlessBusy,
     .keepsHint = true,
     .ignoredIfUnready = true},
    {.id = kBunBowl, .chef = {688, -20}, .tap = OnTap::Direct, .squashes = false},
    {.id = kMeatBowl, .chef = {689, 60}, .tick = {1047, 265}},
    {.id = kRawMeat, .chef = {262, -20}, .tap = OnTap::Direct, .squashes = false},
    {.id = kCabbage, .chef = {262, -20}, .tick = {83, 164}, .squashes = false},
    {.id = kMeatballs, .chef = {591, -20}, .tap = OnTap::Direct, .squashes = false},
    {.id = kPotatoes, .chef = {262, -20}, .tick = {173, 194}, .squashes = false},
    {.id = kCapersSauce, .chef = {325, 18}, .tick = {243, 244}},
    {.id = kDoughTray, .chef = {688, -20}, .tap = OnTap::Direct, .squashes = false, .hintDelay = 1.1f},
    {.id = kSandwichPlate, .chef = {688, -20}, .tick = {816, 255}, .answers = Answers::WhenReady},
    {.id = kSandwichPlate + 1, .chef = {688, -20}, .tick = {936, 255}, .answers = Answers::WhenReady},
    {.id = kSaladBowl, .chef = {689, 60}, .tap = OnTap::Direct},
    {.id = kKarahi, .chef = {367, -10}, .tick = {361, 154}, .bar = {415, 174}, .squashes = false},
    {.id = kKarahi + 1, .chef = {262, -20}, .tick = {241, 124}, .bar = {277, 149}, .squashes = false},
    {.id = kKarahi + 2, .chef = {496, -20}, .tick = {481, 124}, .bar = {547, 152}, .squashes = false},
    {.id = kBerlinerPlate, .chef = {688, -20}, .tick = {829, 171}},
    {.id = kBerlinerPlate + 1, .chef = {688, -20}, .tick = {937, 171}},
    {.id = kBasket, .chef = {688, -20}, .bar = {836, 75}, .tap = OnTap::Direct, .answers = Answers::WhenBurnt},
    {.id = kBasket + 1, .chef = {688, -20}, .bar = {956, 75}, .tap = OnTap::Direct, .answers = Answers::WhenBurnt},
    {.id = kBeerGlass, .chef = {316, 55}, .tick = {175, 309}, .bar = {157, 307}, .keepsHint = true},
    {.id = kBeerGlass + 1, .chef = {262, -20}, .tick = {114, 264}, .bar = {98, 265}},
    {.id = kBeerGlass + 2, .chef = {262, -20}, .tick = {34, 256}, .bar = {15, 249}},
    {.id = kFirstStoragePlate, .chef = {378, 45}, .tick = {371, 318}},
    {.id = kFirstStoragePlate + 1, .chef = {513, 45}, .tick = {504, 318}},
    {.id = kFirstStoragePlate + 2, .chef = {651, 45}, .tick = {634, 318}},
};

// Steps stand in tapping order, and a topping comes after the station whose dish it changes. For
// kFullKlopse, the karahi gives kKlopse, the sauce makes it kCapersKlopse and the potatoes make
// that kFullKlopse. kBerliner names no basket, because the fryer passes the bun on to
// kBerlinerPlate without a tap.
constexpr WalkThrough kWalkThroughs[] = {
    {kBeer, {kBeerGlass, kServeStep}},
    {kAppleCake, {kPastry, kServeStep}},
    {kSandwich, {kBunBowl, kSaladBowl, kSandwichPlate, kServeStep}},
    {kMeatSandwich, {kBunBowl, kSaladBowl, kSandwichPlate, kMeatBowl, kServeStep}},
    {kBerliner, {kDoughTray, kBerlinerPlate, kServeStep}},
    {kKlopse, {kMeatballs, kKarahi, kServeStep}},
    {kPotatoKlopse, {kMeatballs, kKarahi, kPotatoes, kServeStep}},
    {kCapersKlopse, {kMeatballs, kKarahi, kCapersSauce, kServeStep}},
    {kFullKlopse, {kMeatballs, kKarahi, kCapersSauce, kPotatoes, kServeStep}},
    {kSchnitzel, {kRawMeat, kKarahi, kServeStep}},
    {kCabbageSchnitzel, {kRawMeat, kKarahi, kCabbage, kServeStep}},
};

// Each step used in kWalkThroughs has a row here, under the first identity of its group. A new
// step needs a hint as well.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve The Customer"},
    {kBeerGlass, "Take The Beer Glass", {0, 40}},
    {kPastry, "Take The Piece Of Cake", {0, 43}},
    {kBunBowl, "Take The Bun"},
    {kSandwichPlate, "Take The Sandwich", {0, 40}},
    {kSaladBowl, "Add Tomatoes", {-15, 60}},
    {kMeatBowl, "Now Add Meat Slices"},
    {kDoughTray, "Fry The Bun"},
    {kBerlinerPlate, "Take The Berliner", {-5, -25}}, // the middle of its plate
    {kRawMeat, "Fry The Meat Piece", {0, 40}},
    {kCabbage, "Add Cabbage N Lemons"},
    {kMeatballs, "Tap On Meatballs"},
    {kPotatoes, "Add Potatoes"},
    {kCapersSauce, "Now Add Capers Sauce"},
    {kKarahi, "Tap On Karahi", {0, 40}},
};

// Holds the name of each sound that Berlin's own code plays, in the same spelling, including those
// played while the beer pours and the meat is cut. Rename a file in both places.
constexpr const char* kSounds[] = {
    "beer glass pick_germany berlin restaurant.mp3",
    "topping add_germany berlin restaurant.mp3",
    "burger pick_germany berlin restaurant.mp3",
    "chatni add_germany berlin restaurant.mp3",
    "donut deep fry pick_germany berlin restaurant.mp3",
    "manchuriyan fry pick_germany berlin restaurant.mp3",
    "dustbin throw.mp3",
    "beer pour_germany berlin restaurant.mp3",
    "meat cut_germany berlin restaurant.mp3",
    "meat deep fry_germany berlin restaurant.mp3",
    "manchuriyan fry_germany berlin restaurant.mp3",
    "donut deep fry_germany berlin restaurant.mp3",
};

// Shared by salad, meat slices, cabbage and potatoes; the capers sauce has its own sound.
constexpr const char* kToppingSound = "topping add_germany berlin restaurant.mp3";

// A sandwich grows in two steps on one plate: the bun bowl lays kBunItem, marked unfinished, and
// the salad bowl turns that into kSandwich. Salad therefore needs a bun that is already lying
// there. The intermediate state borrows an ingredient number, 53, which stays clear of the dishes
// that start at 501. Meat is a topping on the finished sandwich, not a third part.
void installSandwiches(Kitchen& kitchen) {
    const Assembly plates{
        .plates = {kSandwichPlate, kSandwichPlate + 1},
        .parts = {{.identity = kBunBowl, .makes = kBunItem, .unfinished = true},
                  {.identity = kSaladBowl,
                   .onto = kBunItem,
                   .makes = kSandwich,
                   .sound = kToppingSound,
                   .alwaysSounds = true}},
        .noSpaceAt = {950, 246},
        .takeSound = "burger pick_germany berlin restaurant.mp3",
        .needsFreeHand = true,
    };
    // Each portion is cut afresh.
    const Topping meat{
        .identity = kMeatBowl,
        .pairs = {{kSandwich, kMeatSandwich}},
        .sound = kToppingSound,
        .coolDown = {0, 1.1f},
        .startsEmpty = true,
    };
    install(kitchen, plates);
    install(kitchen, meat);
}

// Dough goes from the tray into a basket, and the fried bun then moves to a Berliner plate, where
// the customer's portion is taken. The 0.8 seconds of handOver equal the length of the flight in
// showGlazing, so change the two together.
void installBerliners(Kitchen& kitchen) {
    const HoldingOven fryer{
        .oven = {.machine = kFryer,
                 .slots = {kBasket, kBasket + 1},
                 .sources = {{.identity = kDoughTray,
                              .dish = kBerliner,
                              .sound = {.name = "donut deep fry_germany berlin restaurant.mp3", .lasting = {0.8f}},
                              .ready = {1, 0.15f},
                              .burnsFromCookTime = true}},
                 .noSpaceAt = {897, 51}},
        .shelves = {kBerlinerPlate, kBerlinerPlate + 1},
        .handOver = 0.8f,
        .noShelfAt = Vec2{886, 154},
        .shelfSound = "donut deep fry pick_germany berlin restaurant.mp3",
    };
    install(kitchen, fryer);
}

// Both foods share the three karahis, and the source tapped decides the dish. Meatballs are timed
// as kSchnitzel but have their own ready value, 0.99 against 0.89. Both values lie after the end
// of browning in frying.cpp, 0.9 and 0.8, so the food looks done before it counts as ready.
void installKarahis(Kitchen& kitchen) {
    const Cooker karahis{
        .machine = kKarahis,
        .slots = {kKarahi, kKarahi + 1, kKarahi + 2},
        .sources = {{.identity = kRawMeat,
                     .dish = kSchnitzel,
                     .sound = {.name = "meat deep fry_germany berlin restaurant.mp3", .lasting = {0.9f}},
                     .ready = {0.89f}},
                    {.identity = kMeatballs,
                     .dish = kKlopse,
                     .sound = {.name = "manchuriyan fry_germany berlin restaurant.mp3", .lasting = {0.9f}},
                     .ready = {0.99f},
                     .timedAs = kSchnitzel}},
        .noSpaceAt = {386, 71},
        .takeSound = "manchuriyan fry pick_germany berlin restaurant.mp3",
    };
    install(kitchen, karahis);
    install(kitchen, Topping{kCabbage, {{kSchnitzel, kCabbageSchnitzel}}, kToppingSound});
    // Potatoes and capers sauce can go on in either order. Each lists the plain klopse and the
    // klopse that already has the other topping, and both routes end at kFullKlopse.
    install(kitchen, Topping{kPotatoes, {{kKlopse, kPotatoKlopse}, {kCapersKlopse, kFullKlopse}}, kToppingSound});
    install(kitchen, Topping{kCapersSauce,
                             {{kKlopse, kCapersKlopse}, {kPotatoKlopse, kFullKlopse}},
                             "chatni add_germany berlin restaurant.mp3"});
}

void setupPlayArea(Kitchen& kitchen) {
    // Comes first because it adds the stations whose identities the behaviours below refer to.
    buildKitchen(kitchen);
    install(kitchen, SelfRefiller{.slots = {kBeerGlass, kBeerGlass + 1, kBeerGlass + 2},
                                  .dish = kBeer,
                                  .takeSound = "beer glass pick_germany berlin restaurant.mp3",
                                  .takesAnyReady = true,
                                  .takesOthersQuietly = true});
    install(kitchen, SelfRefiller{.slots = {kPastry}, .dish = kAppleCake});
    installSandwiches(kitchen);
    installBerliners(kitchen);
    installKarahis(kitchen);
}

} // namespace

// constinit makes the compiler reject any initialiser that would need to run at start-up, so code
// in another translation unit cannot find this object half built.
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

} // namespace quillan::berlin

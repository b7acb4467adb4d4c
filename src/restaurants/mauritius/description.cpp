/*
 * Describes one restaurant as constant tables and a function that fits out its kitchen. The tables
 * and the installers are tied together by station and dish identities: a pile feeds a machine's
 * slots, a slot yields a dish, and a topping turns that dish into another. A new dish therefore
 * touches several places at once: its station rows, its walk-through, the hints for its steps, its
 * sounds and its installer. `kDescription` gathers the tables, and its `setupPlayArea` runs the
 * installers.
 */
#include "restaurants/mauritius/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/topping.h"

namespace quillan::mauritius {
namespace {

// Worked out at compile time from `kFourthGeneration`; the rules not named here keep the values
// they have there.
constexpr HouseRules kRules = amend(kFourthGeneration, [](HouseRules& rules) {
    rules.hintDelay = 1.1f;
    rules.minimumExtraCustomers = 2;
});

// The second station of a pair of pans, shelves, karahis or steamers names the first as its
// `.step`, because the walk-throughs and hints know only the first: `kPan + 1` counts as `kPan`.
// Rows with `OnTap::Direct` give no chef, tick or bar point. Rows with `.squashes = false` go
// without the usual tap effect, which leaves room for a look such as `hopWhenTapped`. The storage
// plates need no `.step`, as no walk-through visits them.
constexpr StationRow kStations[] = {
    {.id = kPan, .chef = {663, 3}, .tick = {802, 176}, .bar = {820, 184}},
    {.id = kPan + 1, .chef = {663, 3}, .tick = {915, 176}, .bar = {932, 184}, .step = kPan},
    {.id = kRougaillePile, .tap = OnTap::Direct, .squashes = false},
    {.id = kVindayePile, .tap = OnTap::Direct, .squashes = false},
    {.id = kRougailleToppingPile, .chef = {666, 45}, .tick = {785, 260}},
    {.id = kVindayeToppingPile, .chef = {666, 45}, .tick = {897, 260}},
    {.id = kMithaiPile, .chef = {656, 83}, .tick = {814, 347}},
    {.id = kOven,
     .chef = {663, 3},
     .tick = {1060, 38},
     .bar = {1083, 73},
     .answers = Answers::Always,
     .squashes = false},
    {.id = kCakePile, .tap = OnTap::Direct, .squashes = false},
    {.id = kShelf, .chef = {651, 26}, .tick = {1022, 222}},
    {.id = kShelf + 1, .chef = {664, 56}, .tick = {983, 287}, .step = kShelf},
    {.id = kCreamBowl, .chef = {664, 46}, .tick = {1050, 304}, .squashes = false},
    {.id = kKarahi, .chef = {425, 0}, .tick = {432, 143}, .bar = {438, 165}},
    {.id = kKarahi + 1, .chef = {556, 0}, .tick = {555, 143}, .bar = {560, 165}, .step = kKarahi},
    {.id = kMineFritePile, .tap = OnTap::Direct, .squashes = false},
    {.id = kBiryaniPile, .tap = OnTap::Direct, .squashes = false},
    {.id = kSteamer, .chef = {334, 6}, .tick = {174, 74}, .bar = {191, 85}},
    {.id = kSteamer + 1, .chef = {334, 6}, .tick = {60, 74}, .bar = {60, 85}, .step = kSteamer},
    {.id = kDimsumPile, .tap = OnTap::Direct, .squashes = false},
    {.id = kBoulettePile, .tap = OnTap::Direct, .squashes = false},
    {.id = kDimsumToppingPile, .chef = {340, 41}, .tick = {205, 230}},
    {.id = kRedSauceBowl, .chef = {340, 41}, .tick = {75, 230}},
    fillingVessel(kGlass, 0, {348, 66}, {200, 368}, {212, 355}),
    fillingVessel(kGlass, 1, {348, 66}, {176, 305}, {186, 291}),
    {.id = kJug, .tap = OnTap::Direct, .answers = Answers::UnlessBusy},
    {.id = kDustbin, .chef = {568, 1}, .tick = {643, 197}},
    {.id = kFirstStoragePlate, .chef = {390, 55}, .tick = {380, 321}},
    {.id = kFirstStoragePlate + 1, .chef = {512, 55}, .tick = {513, 321}},
    {.id = kFirstStoragePlate + 2, .chef = {623, 55}, .tick = {644, 321}},
};

// The steps for each dish in order, each route ending in `kServeStep`. A topped dish repeats the
// route of its plain one with the topping put in before serving: `kBoulettes` is pile, steamer,
// serve, and `kSaucedBoulettes` is pile, steamer, sauce, serve. Cakes go from pile to shelf, with
// no step for the oven between.
constexpr WalkThrough kWalkThroughs[] = {
    {kAlouda, {kJug, kGlass, kServeStep}},
    {kBoulettes, {kBoulettePile, kSteamer, kServeStep}},
    {kSaucedBoulettes, {kBoulettePile, kSteamer, kRedSauceBowl, kServeStep}},
    {kDimsum, {kDimsumPile, kSteamer, kServeStep}},
    {kSaucedDimsum, {kDimsumPile, kSteamer, kDimsumToppingPile, kServeStep}},
    {kBiryani, {kBiryaniPile, kKarahi, kServeStep}},
    {kMineFrites, {kMineFritePile, kKarahi, kServeStep}},
    {kRougaille, {kRougaillePile, kPan, kServeStep}},
    {kRougailleRice, {kRougaillePile, kPan, kRougailleToppingPile, kServeStep}},
    {kVindaye, {kVindayePile, kPan, kServeStep}},
    {kToppedVindaye, {kVindayePile, kPan, kVindayeToppingPile, kServeStep}},
    {kMithai, {kMithaiPile, kServeStep}},
    {kCake, {kCakePile, kShelf, kServeStep}},
    {kCreamCake, {kCakePile, kShelf, kCreamBowl, kServeStep}},
};

// Each step that a walk-through names has its text here, so a new step needs a row as well.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kJug, "Tap On Jug"},
    {kGlass, "Tap On Glass"},
    {kSteamer, "Tap On Steamer"},
    {kBoulettePile, "Tap On Boulettes Raw"},
    {kDimsumPile, "Tap On Dimsum Raw"},
    {kRedSauceBowl, "Tap On Sauce"},
    {kDimsumToppingPile, "Tap On Dimsum Topping"},
    {kKarahi, "Tap On Karahi"},
    {kMineFritePile, "Tap On MineFrites Raw"},
    {kBiryaniPile, "Tap On Biryani Raw"},
    {kPan, "Tap On FryPan"},
    {kRougaillePile, "Tap On Rougaille Raw"},
    {kVindayePile, "Tap On Vindaye Raw"},
    {kRougailleToppingPile, "Tap On Rougaille Topping"},
    {kVindayeToppingPile, "Tap On Vindaye Topping"},
    {kMithaiPile, "Tap On Mithai"},
    {kOven, "Tap On Oven"},
    {kCakePile, "Tap On Cake Raw"},
    {kShelf, "Tap On Prepared Cake"},
    {kCreamBowl, "Tap On Cream & Cherry"},
};

// The sounds named by the installers below are all listed here. The two are matched by spelling
// alone, so a file that is renamed must be changed in both places.
constexpr const char* kSounds[] = {
    "juice glass pick_thailand bangkok.mp3",
    "steam pick_china food truck.mp3",
    "patty plate pick_thailand bangkok.mp3",
    "deep fry pick_south africa.mp3",
    "sweet pick_china food truck.mp3",
    "cake pick_south africa.mp3",
    "oven plate pick_korea food truck.mp3",
    "extra item add_china food truck.mp3",
    "dustbin throw.mp3",
    "food give tap.mp3",
    "tea pour_china food truck.mp3",
    "steam_china food truck.mp3",
    "steam release_china food truck.mp3",
    "rice boil_uae dubai truck_UAT1.mp3",
    "deep fry_south africa.mp3",
    "oven run_maxico guadalajara.mp3",
};

/// Of the cook time: how long after the start an appliance is heard.
constexpr float kLongSoundLag = 0.1f;

void installCookers(Kitchen& kitchen) {
    // The lag is a share of the cook time: food that steams for 5 seconds is heard after 0.5. Both
    // dishes of the machine share the sound.
    const CookingSound steaming = soundFrom(kLongSoundLag, "steam_china food truck.mp3");
    // Each source ties a pile to the dish that it becomes. `.noSpaceAt` lies between the two
    // slots: their ticks are at x 174 and 60, and 118 is about halfway.
    install(kitchen, Cooker{
                         .machine = kSteamerMachine,
                         .slots = {kSteamer, kSteamer + 1},
                         .sources = {{kBoulettePile, kBoulettes, steaming}, {kDimsumPile, kDimsum, steaming}},
                         .noSpaceAt = {118, 75},
                         .takeSound = "steam pick_china food truck.mp3",
                     });
    const CookingSound boiling = soundFrom(kLongSoundLag, "rice boil_uae dubai truck_UAT1.mp3");
    install(kitchen, Cooker{
                         .machine = kKarahiMachine,
                         .slots = {kKarahi, kKarahi + 1},
                         .sources = {{kBiryaniPile, kBiryani, boiling}, {kMineFritePile, kMineFrites, boiling}},
                         .noSpaceAt = {493, 147},
                         .takeSound = "patty plate pick_thailand bangkok.mp3",
                     });
    const CookingSound frying = soundFrom(kLongSoundLag, "deep fry_south africa.mp3");
    install(kitchen, Cooker{
                         .machine = kPanMachine,
                         .slots = {kPan, kPan + 1},
                         .sources = {{kRougaillePile, kRougaille, frying}, {kVindayePile, kVindaye, frying}},
                         .noSpaceAt = {864, 180},
                         .takeSound = "deep fry pick_south africa.mp3",
                     });
}

void installSweets(Kitchen& kitchen) {
    // Not installed by itself: it is handed to the `HoldingOven` below, which joins it to the
    // shelves. Its sound has a lag of its own, 0.11 in place of `kLongSoundLag`.
    const Cooker oven{
        .machine = kOvenMachine,
        .slots = {kOven},
        .sources = {{kCakePile, kCake, soundFrom(0.11f, "oven run_maxico guadalajara.mp3")}},
        .noSpaceAt = {1067, 55},
        .takeSound = "oven plate pick_korea food truck.mp3",
    };
    install(kitchen, HoldingOven{.oven = oven,
                                 .shelves = {kShelf, kShelf + 1},
                                 .fillsAllShelves = true,
                                 .shelfSound = "cake pick_south africa.mp3"});
    // Mithai is not cooked, so it has no slots, and its walk-through goes straight from the pile
    // to serving.
    install(kitchen, Dispenser{{kMithaiPile}, kMithai, "sweet pick_china food truck.mp3"});
    // Both glasses are filled from the one jug. The look of the jug has a `returnSeconds` of its
    // own in `PourLook`, which is set separately from this one.
    install(kitchen, Pourer{
                         .jug = kJug,
                         .glasses = {kGlass, kGlass + 1},
                         .dish = kAlouda,
                         .sound = {.name = "tea pour_china food truck.mp3", .after = {0.2f}, .lasting = {0.7f}},
                         .takeSound = "juice glass pick_thailand bangkok.mp3",
                         .noSpaceAt = {191, 352},
                         .returnSeconds = 0.205f,
                     });
}

void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_china food truck.mp3";
    // Each pair is the dish before and after the topping. Both are dishes in their own right, with
    // a walk-through each, so a customer's plain `kBoulettes` and `kSaucedBoulettes` stay
    // distinct.
    install(kitchen, Topping{kRedSauceBowl, {{kBoulettes, kSaucedBoulettes}}, sound});
    install(kitchen, Topping{kDimsumToppingPile, {{kDimsum, kSaucedDimsum}}, sound});
    install(kitchen, Topping{kRougailleToppingPile, {{kRougaille, kRougailleRice}}, sound});
    install(kitchen, Topping{kVindayeToppingPile, {{kVindaye, kToppedVindaye}}, sound});
    install(kitchen, Topping{kCreamBowl, {{kCake, kCreamCake}}, sound});
}

void setupPlayArea(Kitchen& kitchen) {
    // Goes first, because the installers refer to the stations by identity.
    buildKitchen(kitchen);
    installCookers(kitchen);
    installSweets(kitchen);
    installToppings(kitchen);
}

} // namespace

// `constinit` makes the compiler refuse any part that is not constant, so the description is
// complete before code runs at start-up and does not depend on the order in which files are
// initialised. The four serving points share one height and run from left to right.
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

} // namespace quillan::mauritius

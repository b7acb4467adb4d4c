/*
 * Defines one restaurant as constant tables plus a setup function, gathered in kDescription, which
 * France_T1 passes to its base class. Station identities tie the tables together: walk-throughs
 * list them as steps, hints give the words for a step, and station rows give the points for chef,
 * tick and bar. setupPlayArea has buildKitchen create the stations before it installs the
 * behaviours that turn a tapped source into a dish, which a topping may then change into another
 * dish.
 */
#include "restaurants/france/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::france {
namespace {

// The second slot of a machine is the first identity plus one, and its step points back to the
// first, the one that walk-throughs and hints name. kCup is 28, so the second cup is 29 and
// kCookiePlate follows at 30: a third cup would collide with the cookies.
constexpr StationRow kStations[] = {
    {.id = kCookiePlate, .chef = {635, 35}, .tick = {1024, 393}},
    // The cups share the machine's touch area. The first that is ready takes the tap, and while none is, the machine
    // keeps it and does nothing.
    {.id = kCup, .chef = {635, 35}, .tick = {1002, 299}, .bar = {1003, 281}, .answers = Answers::Always},
    {.id = kCup + 1,
     .chef = {635, 35},
     .tick = {959, 327},
     .bar = {963, 307},
     .step = kCup,
     .answers = Answers::WhenReady},
    {.id = kBrewer, .tap = OnTap::None},
    {.id = kRoundPlate, .chef = {635, 0}, .tick = {998, 181}},
    {.id = kHeartPlate, .chef = {635, 0}, .tick = {1078, 181}},
    {.id = kStrawberryBowl, .chef = {635, 0}, .tick = {847, 320}},
    {.id = kChocolateBowl, .chef = {635, 0}, .tick = {757, 320}},
    {.id = kOvenDeck, .chef = {635, 0}, .tick = {808, 155}, .bar = {863, 157}, .squashes = false},
    {.id = kOvenDeck + 1,
     .chef = {635, 0},
     .tick = {818, 210},
     .bar = {863, 207},
     .step = kOvenDeck,
     .squashes = false},
    {.id = kDoughPlate, .tap = OnTap::Direct},
    {.id = kPasteBowl, .chef = {344, 4}, .tick = {280, 123}},
    {.id = kMaker, .chef = {556, 0}, .tick = {570, 123}, .bar = {593, 157}},
    {.id = kMaker + 1, .chef = {415, 0}, .tick = {440, 123}, .bar = {463, 157}, .step = kMaker},
    {.id = kEscargotTray, .tap = OnTap::Direct},
    {.id = kFriesTray, .chef = {344, 4}, .tick = {170, 60}},
    {.id = kDuckTray, .tap = OnTap::Direct},
    {.id = kFryer, .chef = {344, 4}, .tick = {70, 192}, .bar = {90, 218}},
    {.id = kFryer + 1, .chef = {344, 4}, .tick = {190, 192}, .bar = {223, 218}, .step = kFryer},
    {.id = kGlass, .chef = {353, 47}, .tick = {180, 340}, .bar = {171, 315}},
    {.id = kGlass + 1, .chef = {353, 47}, .tick = {203, 378}, .bar = {191, 356}, .step = kGlass},
    {.id = kDrinkPot, .tap = OnTap::Direct},
    {.id = kDustbin, .chef = {548, 0}, .tick = {633, 197}},
    {.id = kFirstStoragePlate, .chef = {375, 59}, .tick = {380, 321}},
    {.id = kFirstStoragePlate + 1, .chef = {498, 59}, .tick = {510, 321}},
    {.id = kFirstStoragePlate + 2, .chef = {632, 59}, .tick = {635, 321}},
};

// A topped dish repeats the steps of its plain dish and adds the topping before kServeStep:
// kParisBrest goes dough, oven, serve, and kChocolateBrest goes dough, oven, chocolate, serve. The
// order has to agree with the sources in installCookers and the pairs in installToppings.
constexpr WalkThrough kWalkThroughs[] = {
    {kAbsinthe, {kDrinkPot, kGlass, kServeStep}},
    {kDuckConfit, {kDuckTray, kFryer, kServeStep}},
    {kDuckWithFries, {kDuckTray, kFryer, kFriesTray, kServeStep}},
    {kEscargots, {kEscargotTray, kMaker, kServeStep}},
    {kEscargotsWithPaste, {kEscargotTray, kMaker, kPasteBowl, kServeStep}},
    {kRoundMacarons, {kRoundPlate, kServeStep}},
    {kHeartMacarons, {kHeartPlate, kServeStep}},
    {kCoffee, {kCup, kServeStep}},
    {kCoffeeWithCookies, {kCup, kCookiePlate, kServeStep}},
    {kChocolateBrest, {kDoughPlate, kOvenDeck, kChocolateBowl, kServeStep}},
    {kStrawberryBrest, {kDoughPlate, kOvenDeck, kStrawberryBowl, kServeStep}},
    {kParisBrest, {kDoughPlate, kOvenDeck, kServeStep}},
};

// Both slots of a machine share one text, since the row names the first slot alone. The two drink
// rows pass an empty offset just to reach the field behind it.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kDrinkPot, "Tap On Drink Pot", {}, 0.5f},
    {kGlass, "Now Tap On Drink Glass", {}, 0.5f},
    {kFryer, "Now Tap On Deep Fryer"},
    {kDuckTray, "Tap On Duck Meat"},
    {kFriesTray, "Add French Fries"},
    {kMaker, "Now Tap On Escargots Maker"},
    {kEscargotTray, "Tap On Raw Escargots"},
    {kPasteBowl, "Add Green Paste"},
    {kDoughPlate, "Tap On Raw Dough"},
    {kOvenDeck, "Now Tap On Oven"},
    {kChocolateBowl, "Add Chocolate Flavour"},
    {kStrawberryBowl, "Add Strawberry Flavour"},
    {kRoundPlate, "Tap On Round Macarons Plate"},
    {kHeartPlate, "Tap On Heart Macarons Plate"},
    {kBrewer, "Tap On Coffee Machine"},
    {kCup, "Now Tap On Cup Dish", {-3, 22}}, // the middle of the machine
    {kCookiePlate, "Add Cookies"},
};

// Holds the sounds named by the installers below and by the oven door and piping cone in the
// scenery code, so a sound added there belongs here as well.
constexpr const char* kSounds[] = {
    "oven recipe cone_france paris.mp3",
    "falooda glass pick_singapore food truck.mp3",
    "chicken plate pick_korea food truck.mp3",
    "soup bowl pick_korea food truck.mp3",
    "oven plate pick_korea food truck.mp3",
    "bbq plate pick_korea food truck.mp3",
    "cream add_korea food truck.mp3",
    "extra food add_korea food truck.mp3",
    "sugarcane juice pour_singapore food truck.mp3",
    "chicken deep fry_korea food truck.mp3",
    "soup boil_korea food truck.mp3",
    "oven run_korea food truck.mp3",
    "oven door open close_korea food truck.mp3",
    "wine pour_korea food truck.mp3",
};

// A source names the station that is tapped, the dish that results and the sound of cooking: from
// the duck tray comes kDuckConfit, in slot 12 or 13. noSpaceAt lies between the two slots; the
// fryers stand at x 65 and 189, and their point is at 133.
void installCookers(Kitchen& kitchen) {
    install(kitchen,
            Cooker{
                .machine = kDeepFryer,
                .slots = {kFryer, kFryer + 1},
                .sources = {{kDuckTray, kDuckConfit, soundFrom(kSoundLag, "chicken deep fry_korea food truck.mp3")}},
                .noSpaceAt = {133, 200},
                .takeSound = "chicken plate pick_korea food truck.mp3",
            });
    install(kitchen,
            Cooker{
                .machine = kEscargotsMaker,
                .slots = {kMaker, kMaker + 1},
                .sources = {{kEscargotTray, kEscargots, soundFrom(kSoundLag, "soup boil_korea food truck.mp3")}},
                .noSpaceAt = {506, 123},
                .takeSound = "soup bowl pick_korea food truck.mp3",
            });
    install(kitchen, Cooker{
                         .machine = kOven,
                         .slots = {kOvenDeck, kOvenDeck + 1},
                         .sources = {{kDoughPlate, kParisBrest, soundFrom(kSoundLag, "oven run_korea food truck.mp3")}},
                         .noSpaceAt = {815, 185},
                         .takeSound = "oven plate pick_korea food truck.mp3",
                     });
}

void installDrinks(Kitchen& kitchen) {
    // One pot fills both glasses as a batch, staggered by 0.05. The 0.95 is also the share of the
    // filling time for which addPouringGlass raises its liquid, so sound and picture belong
    // together.
    install(
        kitchen,
        BatchFiller{
            .pot = kDrinkPot,
            .bowls = {kGlass, kGlass + 1},
            .dish = kAbsinthe,
            .sound = {.name = "sugarcane juice pour_singapore food truck.mp3", .after = {0, 0.25f}, .lasting = {0.95f}},
            .takeSound = "falooda glass pick_singapore food truck.mp3",
            .noSpaceAt = {199, 363},
            .ready = {1, 0.05f},
            .stagger = 0.05f,
        });
    // No source is listed, since the cups refill by themselves. They share one touch area, so a
    // tap cannot say which cup is meant; the aim settles it, in line with the answers in
    // kStations.
    install(kitchen, SelfRefiller{
                         .slots = {kCup, kCup + 1},
                         .dish = kCoffee,
                         .sound = soundFrom(0.1f, "wine pour_korea food truck.mp3"),
                         .takeSound = "bbq plate pick_korea food truck.mp3",
                         .ready = {1, 0.1f},
                         .aim = SelfRefiller::Aim::FirstReadyOrNone,
                     });
}

// Pairs read from dish to dish and start from the plain one. kParisBrest is 512 and chocolate
// makes it 510; no pair starts from 510, so neither strawberry nor more chocolate has anything to
// change on it.
void installToppings(Kitchen& kitchen) {
    const char* side = "extra food add_korea food truck.mp3";
    install(kitchen, Topping{kFriesTray, {{kDuckConfit, kDuckWithFries}}, side});
    install(kitchen, Topping{kPasteBowl, {{kEscargots, kEscargotsWithPaste}}, side});
    install(kitchen, Topping{kCookiePlate, {{kCoffee, kCoffeeWithCookies}}, side});
    const char* cream = "cream add_korea food truck.mp3";
    install(kitchen, Topping{kChocolateBowl, {{kParisBrest, kChocolateBrest}}, cream});
    install(kitchen, Topping{kStrawberryBowl, {{kParisBrest, kStrawberryBrest}}, cream});
}

void setupPlayArea(Kitchen& kitchen) {
    // The stations come first because the behaviours installed below refer to them by identity.
    buildKitchen(kitchen);
    installCookers(kitchen);
    installDrinks(kitchen);
    installToppings(kitchen);
    // Macarons need no cooking, so their plates give the finished dish directly.
    install(kitchen, Dispenser{{kRoundPlate}, kRoundMacarons});
    install(kitchen, Dispenser{{kHeartPlate}, kHeartMacarons});
}

} // namespace

// Constant-initialised, so it is complete before any dynamic initialisation runs. The extern
// declaration in the header gives this const object external linkage, without which France_T1
// could not refer to it.
constinit const Description kDescription{
    .rules = kFourthGeneration,
    .chefStart = {519, 8},
    .servingPoints = {{{352, 38}, {429, 38}, {539, 38}, {663, 38}}},
    .customerPoints = {{{135, 538}, {365, 538}, {595, 538}, {825, 538}}},
    .stations = kStations,
    .walkThroughs = kWalkThroughs,
    .hints = kHints,
    .sounds = kSounds,
    .setupPlayArea = setupPlayArea,
};

} // namespace quillan::france

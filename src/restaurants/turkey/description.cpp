/*
 * Describes the Turkish restaurant as data and ties its stations to their behaviour. Constant
 * tables place the stations, spell out the steps to each dish and hold the hints and sounds;
 * kDescription gathers them together with the function that sets up the play area. That function
 * builds the kitchen first, then installs the cookers, the coffee pourer and the toppings, which
 * refer to stations by identity. A raw tray feeds a cooker, and the cooked dish goes to a customer
 * either directly or by way of a topping.
 */
#include "restaurants/turkey/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/topping.h"

namespace quillan::turkey {
namespace {

// Rows with OnTap::Direct give neither a place for the chef nor one for the tick. Slots of one
// machine have consecutive identities, and the later rows name the first as their step, since the
// walk-throughs and hints use that one alone. The second karahi pan is 12 + 1 = 13 with step 12;
// 14 is already the köfte tray, so a third pan would collide with it.
constexpr StationRow kStations[] = {
    {.id = kVegetableTray, .chef = {336, 11}, .tick = {177, 71}},
    {.id = kKarahiPan, .chef = {336, 11}, .tick = {185, 193}, .bar = {223, 200}},
    {.id = kKarahiPan + 1, .chef = {336, 11}, .tick = {55, 193}, .bar = {91, 200}, .step = kKarahiPan},
    {.id = kCakeMixBowl, .tap = OnTap::Direct},
    {.id = kCreamTray, .chef = {341, 60}, .tick = {262, 330}},
    {.id = kFridgeShelf, .chef = {341, 60}, .tick = {141, 327}, .bar = {153, 370}},
    {.id = kKofteTray, .tap = OnTap::Direct},
    {.id = kGrillSlot, .chef = {391, 2}, .tick = {331, 115}, .bar = {351, 164}, .squashes = false},
    {.id = kGrillSlot + 1,
     .chef = {391, 2},
     .tick = {443, 115},
     .bar = {471, 164},
     .step = kGrillSlot,
     .squashes = false},
    {.id = kLambTray, .tap = OnTap::Direct},
    {.id = kKeemaTray, .tap = OnTap::Direct},
    {.id = kGravyPot, .chef = {663, 0}, .tick = {837, 60}},
    {.id = kLentilTray, .tap = OnTap::Direct},
    {.id = kFryer, .chef = {671, 63}, .tick = {805, 260}, .bar = {824, 277}},
    {.id = kFryer + 1, .chef = {671, 63}, .tick = {782, 337}, .bar = {795, 356}, .step = kFryer},
    {.id = kGarnishTray, .chef = {680, 21}, .tick = {1097, 189}},
    {.id = kOvenSlot, .chef = {680, 21}, .tick = {978, 45}, .bar = {988, 76}, .squashes = false},
    {.id = kOvenSlot + 1,
     .chef = {680, 21},
     .tick = {1077, 45},
     .bar = {1080, 76},
     .step = kOvenSlot,
     .squashes = false},
    {.id = kFlatbreadBoard, .tap = OnTap::Direct},
    fillingVessel(kCup, 0, {671, 48}, {907, 321}, {885, 288}),
    fillingVessel(kCup, 1, {671, 48}, {958, 273}, {940, 246}),
    fillingVessel(kCup, 2, {635, 35}, {1033, 273}, {1015, 246}),
    {.id = kCoffeePot, .tap = OnTap::Direct, .answers = Answers::UnlessBusy},
    {.id = kDustbin, .chef = {547, 15}, .tick = {630, 194}},
    {.id = kFirstStoragePlate, .chef = {365, 63}, .tick = {375, 315}},
    {.id = kFirstStoragePlate + 1, .chef = {505, 63}, .tick = {510, 316}},
    {.id = kFirstStoragePlate + 2, .chef = {627, 63}, .tick = {640, 321}},
};

// A topped dish repeats the steps of its plain one and puts the topping just before kServeStep.
// Coffee begins at the cup and not at the pot, because installCoffee lets the pot start at opening
// and refill when a cup is taken.
constexpr WalkThrough kWalkThroughs[] = {
    {kLentilKofte, {kLentilTray, kFryer, kServeStep}},
    {kGravyKofte, {kLentilTray, kFryer, kGravyPot, kServeStep}},
    {kCoffee, {kCup, kServeStep}},
    {kIcliKofte, {kKofteTray, kKarahiPan, kServeStep}},
    {kVegIcliKofte, {kKofteTray, kKarahiPan, kVegetableTray, kServeStep}},
    {kSeekhKebab, {kKeemaTray, kGrillSlot, kServeStep}},
    {kCagKebab, {kLambTray, kGrillSlot, kServeStep}},
    {kLahmasun, {kFlatbreadBoard, kOvenSlot, kServeStep}},
    {kGarnishedLahmasun, {kFlatbreadBoard, kOvenSlot, kGarnishTray, kServeStep}},
    {kCake, {kCakeMixBowl, kFridgeShelf, kServeStep}},
    {kRichCake, {kCakeMixBowl, kFridgeShelf, kCreamTray, kServeStep}},
};

// Each step used in kWalkThroughs has its row here, so a new step needs a new hint too. Rows stand
// for the first identity of a station, which covers its other slots through their step.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kFridgeShelf, "Now Tap On Fridge"},
    {kCakeMixBowl, "Tap On Raw Pasta Tarifi"},
    {kCreamTray, "Add Cream N Cherry"},
    {kKarahiPan, "Now Tap On Karahi"},
    {kKofteTray, "Tap On Raw Kofte"},
    {kVegetableTray, "Add Vegetables"},
    {kKeemaTray, "Tap On Keema"},
    {kLambTray, "Tap On Lamb N Veggies"},
    {kGrillSlot, "Now Tap On Grill", {17, -11.5}}, // 40 to the left of the grill's middle
    {kLentilTray, "Tap On Raw Lentil Balls"},
    {kFryer, "Now Tap On Deep Fryer"},
    {kGravyPot, "Add Gravy"},
    {kCoffeePot, "Tap On Coffee Pot"},
    {kCup, "Take Coffee Cup"},
    {kFlatbreadBoard, "Tap On Flatbread"},
    {kOvenSlot, "Take Lahmasun"},
    {kGarnishTray, "Now Add Garnishing Items"},
};

// The names must match the spelling used by the installers below and by the fridge door in
// kitchen.cpp. A sound that is swapped there has to be swapped here as well.
constexpr const char* kSounds[] = {
    "juice glass pick_thailand bangkok.mp3", "pizza plate pick_chicago restaurant.mp3",
    "egg plate pick_thailand bangkok.mp3",   "bbq plate pick_thailand bangkok.mp3",
    "patty plate pick_thailand bangkok.mp3", "oven pick_maxico guadalajara.mp3",
    "lettuce add_thailand bangkok.mp3",      "sauce add_thailand bangkok.mp3",
    "juice pour_thailand bangkok.mp3",       "pizza put_chicago restaurant.mp3",
    "egg fry_thailand bangkok.mp3",          "bbq_thailand bangkok.mp3",
    "patty fry_thailand bangkok.mp3",        "oven run_maxico guadalajara.mp3",
    "oven door_maxico guadalajara.mp3",
};

// A source links a raw tray to the dish it becomes and the sound of its cooking. A tap on the
// köfte tray (14) thus puts dish 504 into pan 12 or 13. The slots listed here must be the
// identities that kitchen.cpp gives to the pans, the grill places and the fryers.
void installHobs(Kitchen& kitchen) {
    install(kitchen, Cooker{
                         .machine = kKarahi,
                         .slots = {kKarahiPan, kKarahiPan + 1},
                         .sources = {{kKofteTray, kIcliKofte, soundFrom(kSoundLag, "patty fry_thailand bangkok.mp3")}},
                         .noSpaceAt = {123, 196},
                         .takeSound = "patty plate pick_thailand bangkok.mp3",
                     });
    // Keema and lamb share the two grill places and this sound, so either place can hold either
    // kebab; the dish tells them apart.
    const CookingSound grilling = soundFrom(kSoundLag, "bbq_thailand bangkok.mp3");
    install(kitchen, Cooker{
                         .machine = kGrill,
                         .slots = {kGrillSlot, kGrillSlot + 1},
                         .sources = {{kKeemaTray, kSeekhKebab, grilling}, {kLambTray, kCagKebab, grilling}},
                         .noSpaceAt = {388, 114},
                         .takeSound = "bbq plate pick_thailand bangkok.mp3",
                     });
    install(kitchen, Cooker{
                         .machine = kDeepFryer,
                         .slots = {kFryer, kFryer + 1},
                         .sources = {{kLentilTray, kLentilKofte, soundFrom(kSoundLag, "egg fry_thailand bangkok.mp3")}},
                         .noSpaceAt = {797, 299},
                         .takeSound = "egg plate pick_thailand bangkok.mp3",
                     });
}

// The fridge is a cooker like the others: chilling the cake mix is its cooking. It has a single
// slot, so one cake at a time, while the oven bakes two flatbreads side by side.
void installFridgeAndOven(Kitchen& kitchen) {
    install(kitchen, Cooker{
                         .machine = kFridge,
                         .slots = {kFridgeShelf},
                         .sources = {{kCakeMixBowl, kCake, soundFrom(kSoundLag, "oven run_maxico guadalajara.mp3")}},
                         .noSpaceAt = {138, 348},
                         .takeSound = "oven pick_maxico guadalajara.mp3",
                     });
    install(kitchen,
            Cooker{
                .machine = kFireOven,
                .slots = {kOvenSlot, kOvenSlot + 1},
                .sources = {{kFlatbreadBoard, kLahmasun, soundFrom(kSoundLag, "pizza put_chicago restaurant.mp3")}},
                .noSpaceAt = {1042, 75},
                .takeSound = "pizza plate pick_chicago restaurant.mp3",
            });
}

// The pot needs no tap to get going: it starts at opening and refills when a cup is taken. The
// return time of 0.305 seconds equals the pot's way back in CoffeeActionEnd, a delay of 0.205 plus
// a glide of 0.1, so the two should change together.
void installCoffee(Kitchen& kitchen) {
    install(kitchen, Pourer{
                         .jug = kCoffeePot,
                         .glasses = {kCup, kCup + 1, kCup + 2},
                         .dish = kCoffee,
                         .sound = {.name = "juice pour_thailand bangkok.mp3", .after = {0.05f}, .lasting = {0.8f}},
                         .takeSound = "juice glass pick_thailand bangkok.mp3",
                         .noSpaceAt = {936, 305},
                         .returnSeconds = 0.305f,
                         .startsAtOpening = true,
                         .refillsWhenTaken = true,
                     });
}

// Each topping here has one pair: the dish held before and the dish held after. Cream turns 510
// into 511, and since 511 starts no pair, a second helping finds nothing to change. The cool-down
// keeps its default of zero, so these toppings are not used up.
void installToppings(Kitchen& kitchen) {
    const char* sauce = "sauce add_thailand bangkok.mp3";
    install(kitchen, Topping{kCreamTray, {{kCake, kRichCake}}, sauce});
    install(kitchen, Topping{kGravyPot, {{kLentilKofte, kGravyKofte}}, sauce});
    const char* greens = "lettuce add_thailand bangkok.mp3";
    install(kitchen, Topping{kVegetableTray, {{kIcliKofte, kVegIcliKofte}}, greens});
    install(kitchen, Topping{kGarnishTray, {{kLahmasun, kGarnishedLahmasun}}, greens});
}

// buildKitchen has to come first: it adds the stations, while the installers after it know them by
// identity alone.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installHobs(kitchen);
    installFridgeAndOven(kitchen);
    installCoffee(kitchen);
    installToppings(kitchen);
}

} // namespace

// constinit demands that this be initialised at compile time, so static initialisers elsewhere can
// read it whatever their order. The tables and setupPlayArea have internal linkage and are reached
// from outside through this object.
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

} // namespace quillan::turkey

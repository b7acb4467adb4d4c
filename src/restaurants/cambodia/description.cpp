/*
 * Describes the Phnom Penh restaurant in constant tables and connects its stations to the dishes
 * they produce. The tables place the chef, ticks and bars and spell out walk-throughs and hints;
 * the install functions say which tray feeds which slot and what a topping turns a dish into.
 * Station identities link these to one another and to the sprites from buildKitchen. Play starts
 * from kDescription, whose setupPlayArea creates the stations and then installs their behaviour.
 */
#include "restaurants/cambodia/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::cambodia {
namespace {

// Takes the rules of kFourthGeneration and switches two of them off for this restaurant; the rest
// stay as they are there.
constexpr HouseRules kRules = amend(kFourthGeneration, [](HouseRules& rules) {
    rules.unburnOnSecondChance = false;
    rules.hearsTapsDuringGift = false;
});

// Later slots of a group point step at the first one, because walk-throughs and hints name just
// that: the second steamer is identity 14 with step 13, which is kSteamer. A slot added to a group
// needs the same link. Bars are given only to stations that cook or refill, the drum and cake
// plate among them. Piles and the curry pot are tapped Direct and name no chef position.
constexpr StationRow kStations[] = {
    {.id = kBunPile, .tap = OnTap::Direct},
    {.id = kFishPile, .tap = OnTap::Direct},
    {.id = kKetchupBottle, .chef = {328, 18}, .tick = {175, 159}},
    {.id = kRicePot, .chef = {328, 18}, .tick = {219, 245}},
    {.id = kSteamer, .chef = {328, 18}, .tick = {55, 216}, .bar = {98, 189}},
    {.id = kSteamer + 1, .chef = {328, 18}, .tick = {102, 292}, .bar = {138, 260}, .step = kSteamer},
    {.id = kPan, .chef = {674, 34}, .tick = {801, 261}, .bar = {825, 293}},
    {.id = kPan + 1, .chef = {674, 34}, .tick = {779, 342}, .bar = {790, 376}, .step = kPan},
    {.id = kGarnishTray, .chef = {695, 0}, .tick = {834, 173}},
    {.id = kBeefPile, .tap = OnTap::Direct},
    {.id = kPitSlot, .chef = {585, 1}, .tick = {612, 93}, .bar = {618, 47}, .squashes = false},
    {.id = kPitSlot + 1, .chef = {492, 0}, .tick = {505, 93}, .bar = {514, 47}, .step = kPitSlot, .squashes = false},
    {.id = kPitSlot + 2, .chef = {377, 1}, .tick = {390, 93}, .bar = {400, 47}, .step = kPitSlot, .squashes = false},
    {.id = kBambooPile, .tap = OnTap::Direct},
    {.id = kPorkPile, .tap = OnTap::Direct},
    {.id = kCurryBowl, .chef = {335, 43}, .tick = {227, 320}, .bar = {230, 302}},
    {.id = kCurryBowl + 1, .chef = {335, 43}, .tick = {279, 367}, .bar = {282, 352}, .step = kCurryBowl},
    {.id = kCurryPot, .tap = OnTap::Direct},
    {.id = kIceCreamDrum, .chef = {679, 1}, .tick = {1073, 111}, .bar = {1060, 140}},
    {.id = kFlavorTub, .chef = {662, 30}, .tick = {941, 232}, .squashes = false},
    {.id = kBlueberryTub, .chef = {662, 30}, .tick = {1040, 232}, .squashes = false},
    {.id = kCakePlate, .chef = {680, 42}, .tick = {969, 342}, .bar = {970, 360}},
    {.id = kDustbin, .chef = {562, 1}, .tick = {645, 198}},
    {.id = kFirstStoragePlate, .chef = {363, 59}, .tick = {378, 320}},
    {.id = kFirstStoragePlate + 1, .chef = {497, 59}, .tick = {511, 320}},
    {.id = kFirstStoragePlate + 2, .chef = {648, 59}, .tick = {645, 320}},
};

// Most dishes go from a pile or pot to a slot and then to a topping, if they have one. Cake and
// ice cream begin at their own slot, since these refill themselves and need no tap to start.
constexpr WalkThrough kWalkThroughs[] = {
    {kFishAmok, {kFishPile, kSteamer, kServeStep}},
    {kAmokWithRice, {kFishPile, kSteamer, kRicePot, kServeStep}},
    {kPorkBuns, {kBunPile, kSteamer, kServeStep}},
    {kBunsWithKetchup, {kBunPile, kSteamer, kKetchupBottle, kServeStep}},
    {kLokLak, {kBeefPile, kPan, kServeStep}},
    {kRichLokLak, {kBeefPile, kPan, kGarnishTray, kServeStep}},
    {kBbqPork, {kPorkPile, kPitSlot, kServeStep}},
    {kKralan, {kBambooPile, kPitSlot, kServeStep}},
    {kKhmerCurry, {kCurryPot, kCurryBowl, kServeStep}},
    {kBananaCake, {kCakePlate, kServeStep}},
    {kIceCream, {kIceCreamDrum, kServeStep}},
    {kBlueberryIceCream, {kIceCreamDrum, kBlueberryTub, kServeStep}},
    {kFlavoredIceCream, {kIceCreamDrum, kFlavorTub, kServeStep}},
};

// Each step used in kWalkThroughs has a text here under the first identity of its group. There is
// no row for kPan + 1; its station row leads back to kPan through step.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kFishPile, "Tap On Fish N Gravy"},
    {kRicePot, "Add Rice"},
    {kBunPile, "Tap On Pork Buns"},
    {kKetchupBottle, "Add Ketchup"},
    {kSteamer, "Now Tap On Steamer", {}, 0.5f},
    {kBeefPile, "Tap On Beef"},
    {kGarnishTray, "Add Ingredients"},
    {kPan, "Now Tap On Fry Pan"},
    {kPorkPile, "Tap On Pork"},
    {kBambooPile, "Tap On Bamboo Stick"},
    {kPitSlot, "Now Tap On Fire Pit", {6, 13}},
    {kCurryPot, "Tap On Curry Pot"},
    {kCurryBowl, "Get The Curry Bowl"},
    {kIceCreamDrum, "Tap On Ice Cream Bucket"},
    {kBlueberryTub, "Now Add Blueberry"},
    {kFlavorTub, "Now Add Flavor"},
    {kCakePlate, "Tap On Cake Plate"},
};

// Sets up three cookers. Where two piles share the slots, as at the steamers and the fire pit,
// each source carries its own noSpaceAt close to its pile; the pans have a single source, so
// theirs belongs to the cooker. The dishes must match those named by the looks in kitchen.cpp, or
// the food would have no picture.
void installCookers(Kitchen& kitchen) {
    // Shared by fish and buns, so a steamer sounds the same whichever it holds.
    const CookingSound steaming = soundFrom(kSoundLag, "steam_australia melborn.mp3");
    install(kitchen,
            Cooker{
                .machine = kSteamerMachine,
                .slots = {kSteamer, kSteamer + 1},
                .sources = {{.identity = kFishPile, .dish = kFishAmok, .sound = steaming, .noSpaceAt = Vec2{162, 56}},
                            {.identity = kBunPile, .dish = kPorkBuns, .sound = steaming, .noSpaceAt = Vec2{42, 56}}},
                .takeSound = "oven pick_maxico guadalajara.mp3",
            });
    install(kitchen, Cooker{
                         .machine = kFryPan,
                         .slots = {kPan, kPan + 1},
                         .sources = {{kBeefPile, kLokLak, soundFrom(kSoundLag, "deep fry_sheffield england.mp3")}},
                         .noSpaceAt = {852, 55},
                         .takeSound = "deep fry pick_sheffield england.mp3",
                     });
    // Pork and bamboo rice share this sound as they share the pit's three slots.
    const CookingSound roasting = soundFrom(kSoundLag, "bbq_thailand bangkok.mp3");
    install(kitchen,
            Cooker{
                .machine = kFirePit,
                .slots = {kPitSlot, kPitSlot + 1, kPitSlot + 2},
                .sources = {{.identity = kPorkPile, .dish = kBbqPork, .sound = roasting, .noSpaceAt = Vec2{283, 85}},
                            {.identity = kBambooPile, .dish = kKralan, .sound = roasting, .noSpaceAt = Vec2{706, 85}}},
                .takeSound = "bbq pick_south africa.mp3",
            });
}

// These stations work without a cooker. The curry pot serves both bowls through one filler, while
// the cake plate and the drum are source and slot in one: they name no pile, because they make the
// next helping themselves.
void installCurryAndDesserts(Kitchen& kitchen) {
    install(kitchen, BatchFiller{
                         .pot = kCurryPot,
                         .bowls = {kCurryBowl, kCurryBowl + 1},
                         .dish = kKhmerCurry,
                         .sound = soundFrom(kSoundLag, "soup boil_australia melborn.mp3"),
                         .takeSound = "soup bowl pick_thailand bangkok.mp3",
                         .noSpaceAt = {147, 390},
                     });
    install(
        kitchen,
        SelfRefiller{.slots = {kCakePlate}, .dish = kBananaCake, .takeSound = "pitayas pick_maxico guadalajara.mp3"});
    // The sound is given a start and a length to go with the scooping that showScooping draws in
    // kitchen.cpp. Look at both when changing either.
    install(kitchen, SelfRefiller{
                         .slots = {kIceCreamDrum},
                         .dish = kIceCream,
                         .sound = {.name = "ice cream scoop_itally restaurant.mp3", .after = {0.2f}, .lasting = {0.7f}},
                         .takeSound = "ice cream cone pick_itally restaurant.mp3",
                     });
}

// Each topping has one pair, the dish before and the dish after. No topped dish stands on the left
// of a pair, so a dish takes one topping at most.
void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_maxico guadalajara.mp3";
    install(kitchen, Topping{kRicePot, {{kFishAmok, kAmokWithRice}}, sound});
    install(kitchen, Topping{kKetchupBottle, {{kPorkBuns, kBunsWithKetchup}}, sound});
    install(kitchen, Topping{kGarnishTray, {{kLokLak, kRichLokLak}}, sound});
    // Blueberry and flavor both start from plain kIceCream. Once one is on, the dish is
    // kBlueberryIceCream or kFlavoredIceCream, and neither tub lists that as something it can top.
    install(kitchen, Topping{kBlueberryTub, {{kIceCream, kBlueberryIceCream}}, sound});
    install(kitchen, Topping{kFlavorTub, {{kIceCream, kFlavoredIceCream}}, sound});
}

// The installers name stations by identity, so buildKitchen must have created them before the
// first install.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installCurryAndDesserts(kitchen);
    installToppings(kitchen);
}

} // namespace

// Initialised at compile time, and visible to other source files through the extern declaration in
// the header. No sounds list is given, so that member keeps its default.
constinit const Description kDescription{
    .rules = kRules,
    .chefStart = {519, 8},
    .servingPoints = {{{352, 38}, {429, 38}, {539, 38}, {663, 38}}},
    .stations = kStations,
    .walkThroughs = kWalkThroughs,
    .hints = kHints,
    .setupPlayArea = setupPlayArea,
};

} // namespace quillan::cambodia

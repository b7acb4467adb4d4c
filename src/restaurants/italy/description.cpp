/*
 * Gathers what sets the Italian restaurant apart into kDescription: its rules, station layout,
 * walk-throughs, hints, sounds and a setup function. The tables are tied together by station
 * identities: a walk-through lists steps, a station row says which step it fulfils, and a hint
 * gives the text for a step. setupPlayArea then builds the kitchen and installs the behaviour that
 * turns taps into dishes, using the same identities. A new station therefore needs matching
 * entries in several tables as well as an install call.
 */
#include "restaurants/italy/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/topping.h"

namespace quillan::italy {
namespace {

// Starts from the third generation's rules and changes three of them, so a change to
// kThirdGeneration also reaches this restaurant in every other rule.
constexpr HouseRules kRules = amend(kThirdGeneration, [](HouseRules& rules) {
    rules.directTapDelay = 0.15f;
    rules.hintDelay = 0;
    rules.arrivalNeedsOwnStep = true;
});

// All four karahis share the step kKarahi, so a walk-through accepts whichever one is used.
// karahiRow(2, ...) has identity 23 but step 21. Identity 25 is the pasta machine, so no more than
// four fit.
constexpr StationRow karahiRow(int index, Vec2 chef, Vec2 tick, Vec2 bar) {
    return {.id = kKarahi + index, .chef = chef, .tick = tick, .bar = bar, .step = kKarahi, .squashes = false};
}

/// A glass takes no tap while the bottle is over it: the tap goes past it, and may end a walk-through.
constexpr StationRow glassRow(int index, Vec2 tick, Vec2 bar) {
    // Glasses differ only in identity, tick and bar: the chef stands at the same place for all
    // three, and they share one step.
    return {.id = kGlass + index,
            .chef = {315, 1},
            .tick = tick,
            .bar = bar,
            .step = kGlass,
            .answers = Answers::UnlessBusy};
}

// Rows that are tapped directly give no chef, tick or bar. A bar is given where something takes
// time: pans, karahis, glasses, soup bowls and the two cream tubs, which need a while to refill.
// The second pan and second soup bowl name the first as their step, since the walk-throughs list
// only the first.
constexpr StationRow kStations[] = {
    {.id = kAranciniTray, .tap = OnTap::Direct},
    {.id = kSaltimboccaTray, .tap = OnTap::Direct},
    {.id = kConeStand, .chef = {677, 0}, .tick = {1095, 95}, .squashes = false},
    {.id = kBlueberryTub, .chef = {677, 0}, .tick = {1076, 213}, .bar = {1090, 224}},
    {.id = kChocolateTub, .chef = {679, 67}, .tick = {1042, 266}, .bar = {1074, 265}},
    {.id = kGelatoToppingBowl, .chef = {679, 67}, .tick = {1010, 339}},
    {.id = kPan, .chef = {435, 0}, .tick = {438, 136}, .bar = {472, 166}, .squashes = false},
    {.id = kPan + 1, .chef = {550, 0}, .tick = {569, 136}, .bar = {609, 166}, .step = kPan, .squashes = false},
    karahiRow(0, {677, 0}, {818, 170}, {831, 193}),
    karahiRow(1, {677, 0}, {949, 170}, {962, 195}),
    karahiRow(2, {679, 67}, {793, 266}, {801, 288}),
    karahiRow(3, {679, 67}, {911, 266}, {920, 288}),
    {.id = kShrimpBowl, .chef = {679, 67}, .tick = {758, 344}},
    {.id = kChickenBowl, .chef = {679, 67}, .tick = {868, 344}},
    {.id = kRisottoMaker, .tap = OnTap::Direct},
    {.id = kPastaMachine, .tap = OnTap::Direct},
    {.id = kBottle, .tap = OnTap::Direct},
    glassRow(0, {156, 154}, {174, 136}),
    glassRow(1, {195, 196}, {212, 177}),
    glassRow(2, {108, 174}, {86, 132}),
    {.id = kSoupPot, .tap = OnTap::Direct},
    {.id = kSoupBowl, .chef = {330, 60}, .tick = {217, 282}, .bar = {237, 274}},
    {.id = kSoupBowl + 1, .chef = {330, 60}, .tick = {244, 352}, .bar = {268, 338}, .step = kSoupBowl},
    {.id = kBreadBasket, .chef = {330, 50}, .tick = {95, 252}},
    {.id = kDustbin, .chef = {559, 6}, .tick = {640, 200}},
    {.id = kFirstStoragePlate, .chef = {344, 28}, .tick = {380, 320}},
    {.id = kFirstStoragePlate + 1, .chef = {482, 31}, .tick = {505, 320}},
    {.id = kFirstStoragePlate + 2, .chef = {584, 39}, .tick = {631, 320}},
};

// Steps are in the order the player takes them, and each row ends with kServeStep. A dish with an
// extra repeats the steps of its plain form and adds the extra before serving.
constexpr WalkThrough kWalkThroughs[] = {
    {kSoup, {kSoupPot, kSoupBowl, kServeStep}},
    {kSoupWithBread, {kSoupPot, kSoupBowl, kBreadBasket, kServeStep}},
    {kAperitivo, {kBottle, kGlass, kServeStep}},
    {kArancini, {kAranciniTray, kPan, kServeStep}},
    {kSaltimbocca, {kSaltimboccaTray, kPan, kServeStep}},
    {kPasta, {kPastaMachine, kKarahi, kServeStep}},
    {kPastaWithShrimps, {kPastaMachine, kKarahi, kShrimpBowl, kServeStep}},
    {kRisotto, {kRisottoMaker, kKarahi, kServeStep}},
    {kRisottoWithChicken, {kRisottoMaker, kKarahi, kChickenBowl, kServeStep}},
    {kBlueberryGelato, {kConeStand, kBlueberryTub, kServeStep}},
    {kToppedBlueberryGelato, {kConeStand, kBlueberryTub, kGelatoToppingBowl, kServeStep}},
    {kChocolateGelato, {kConeStand, kChocolateTub, kServeStep}},
    {kToppedChocolateGelato, {kConeStand, kChocolateTub, kGelatoToppingBowl, kServeStep}},
    {kCone, {kServeStep}},
};

// Keyed by step, not by station, so the second pan or the other karahis need no row. Each step
// used in kWalkThroughs has a text here; keep it so when adding one.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kSoupPot, "Tap On Soup Pot", {}, 0.5f},
    {kSoupBowl, "Get The Soup Bowl", {}, 0.5f},
    {kBreadBasket, "Add Bread Slice", {}, 0.5f},
    {kBottle, "Tap On Aperitivo Bottle", {0, 10}, 0.5f},
    {kGlass, "Get The Glass", {}, 0.5f},
    {kPan, "Now Tap On Frying Pan"},
    {kAranciniTray, "Tap On Raw Arancini"},
    {kSaltimboccaTray, "Tap On Chicken Meat"},
    {kKarahi, "Tap On Karahi"},
    {kPastaMachine, "Tap On Pasta"},
    {kRisottoMaker, "Tap On Risotto Maker"},
    {kShrimpBowl, "Add Shrimps"},
    {kChickenBowl, "Add Chicken Pieces"},
    {kConeStand, "Tap On Waffle Cone", {10, 100}},
    {kBlueberryTub, "Add Blueberry Cream"},
    {kChocolateTub, "Add Chocolate Cream"},
    {kGelatoToppingBowl, "Now Add Toppings"},
};

// Contains every file name that the install functions below use. Names are matched as text, so a
// sound changed there has to be changed here too, with the same spelling.
constexpr const char* kSounds[] = {
    "soup pick_australia melborn.mp3",
    "extra item add_maxico guadalajara.mp3",
    "ice cream cone pick_itally restaurant.mp3",
    "tea pick_china food truck.mp3",
    "bbq pick_maxico guadalajara.mp3",
    "oven pick_maxico guadalajara.mp3",
    "dustbin throw.mp3",
    "soup boil_australia melborn.mp3",
    "tea pour_china food truck.mp3",
    "saussages fry_sheffield england.mp3",
    "donut deep fry_germany berlin restaurant.mp3",
    "birria boil_maxico guadalajara.mp3",
    "ice cream scoop_itally restaurant.mp3",
};

// Each source ties a tray or machine to the dish it starts and the sound of cooking it. The slots
// are shared between the sources, so arancini and saltimbocca compete for the same two pans, and
// pasta and risotto for the same four karahis.
void installCookers(Kitchen& kitchen) {
    const CookingSound frying = soundFrom(kSoundLag, "saussages fry_sheffield england.mp3");
    install(kitchen, Cooker{
                         .machine = kFryingPan,
                         .slots = {kPan, kPan + 1},
                         .sources = {{kAranciniTray, kArancini, frying}, {kSaltimboccaTray, kSaltimbocca, frying}},
                         .noSpaceAt = {507, 139},
                         .takeSound = "bbq pick_maxico guadalajara.mp3",
                     });
    // The no-space message sits in the middle of the karahis: their ticks average about {868,
    // 218}. Move it if the rows in kStations move.
    install(kitchen, Cooker{
                         .machine = kKarahiMachine,
                         .slots = {kKarahi, kKarahi + 1, kKarahi + 2, kKarahi + 3},
                         .sources = {{kPastaMachine, kPasta, {"donut deep fry_germany berlin restaurant.mp3"}},
                                     {kRisottoMaker, kRisotto, {"birria boil_maxico guadalajara.mp3"}}},
                         .noSpaceAt = {871, 218},
                         .takeSound = "oven pick_maxico guadalajara.mp3",
                     });
}

// The bowls and glasses listed here have to agree with the rows in kStations; adding one means a
// new row there and an identity that is still free.
void installSoupAndAperitivo(Kitchen& kitchen) {
    install(kitchen, BatchFiller{
                         .pot = kSoupPot,
                         .bowls = {kSoupBowl, kSoupBowl + 1},
                         .dish = kSoup,
                         .sound = soundFrom(kSoundLag, "soup boil_australia melborn.mp3"),
                         .takeSound = "soup pick_australia melborn.mp3",
                         .noSpaceAt = {228, 292},
                     });
    install(kitchen, Pourer{
                         .jug = kBottle,
                         .glasses = {kGlass, kGlass + 1, kGlass + 2},
                         .dish = kAperitivo,
                         .sound = {.name = "tea pour_china food truck.mp3", .after = {0.1f}, .lasting = {0.59f}},
                         .takeSound = "tea pick_china food truck.mp3",
                         .noSpaceAt = {154, 74},
                         .leadIn = 0.3f,
                         // It is free again as it sets off back to its stand.
                         .returnSeconds = 0,
                         .wayBackSeconds = 0.1f,
                     });
}

/// The next scoop takes as long to roll as the gelato's cook time.
Topping cream(int tub, int gelato) {
    // The only pair starts from a bare cone, so a cone that already holds gelato gets no second
    // scoop. A cool-down of 1 is the whole cook time of that gelato: if it is 3 seconds, the tub
    // is ready again after 3.
    return {.identity = tub,
            .pairs = {{kCone, gelato}},
            .sound = "ice cream cone pick_itally restaurant.mp3",
            .coolDown = {1},
            .refillTimedAs = gelato};
}

// Each pair turns the dish on its left into the one on its right. Gelato goes through two of them:
// the stand gives kCone, a tub makes it kBlueberryGelato, and the bowl makes that
// kToppedBlueberryGelato. No topped dish stands on the left, so an extra cannot be added twice.
void installToppingsAndGelato(Kitchen& kitchen) {
    const char* sound = "extra item add_maxico guadalajara.mp3";
    install(kitchen, Topping{kBreadBasket, {{kSoup, kSoupWithBread}}, sound});
    install(kitchen, Topping{kShrimpBowl, {{kPasta, kPastaWithShrimps}}, sound});
    install(kitchen, Topping{kChickenBowl, {{kRisotto, kRisottoWithChicken}}, sound});

    install(kitchen, Dispenser{{kConeStand}, kCone});
    install(kitchen, cream(kBlueberryTub, kBlueberryGelato));
    install(kitchen, cream(kChocolateTub, kChocolateGelato));
    install(kitchen, Topping{kGelatoToppingBowl,
                             {{kBlueberryGelato, kToppedBlueberryGelato}, {kChocolateGelato, kToppedChocolateGelato}},
                             sound});
}

// buildKitchen comes first because the installs refer to stations by identity and need them to be
// there.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installSoupAndAperitivo(kitchen);
    installToppingsAndGelato(kitchen);
}

} // namespace

// constinit makes the compiler reject any initialiser that is not constant, so the description is
// ready before other globals are set up at run time. The members have to stay in the order in
// which Description declares them.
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

} // namespace quillan::italy

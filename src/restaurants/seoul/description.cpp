/*
 * Describes the Seoul restaurant as data and wires up its cooking. The constant tables give rules,
 * station layout, walk-throughs, hints and sounds, and kDescription gathers them for the shared
 * code together with setupPlayArea. That function first has buildKitchen add the stations, then
 * installs the behaviours that start cooking, fill slots and turn one dish into another. Tables,
 * behaviours and pictures meet through the identities and dish numbers of description.h, so a
 * number changed in one place must still fit the others.
 */
#include "restaurants/seoul/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::seoul {
namespace {

// Starts from the rules of kFirstGeneration and changes two of them. The fryer slots below set a
// hintDelay of their own, 0.2 against the 1.1 here.
constexpr HouseRules kRules = amend(kFirstGeneration, [](HouseRules& rules) {
    rules.hintDelay = 1.1f;
    rules.burntBarShrink = 0.2f;
});

// Stations of one kind are separate rows, and step names the first of them. A walk-through that
// asks for kCakePlate, 14, is thereby also tied to plates 15 and 16. The rows do not follow the
// identities: the wine glasses stand as 12, 11 and 10. The wine bottle and the soup stove have
// OnTap::None, as their cooking needs no tap.
constexpr StationRow kStations[] = {
    {.id = kCakeOven, .chef = {334, -10}, .bar = {109, 57}, .tap = OnTap::Direct, .squashes = false},
    {.id = kCakePlate, .chef = {334, -10}, .tick = {122, 157}},
    {.id = kCakePlate + 1, .chef = {334, -10}, .tick = {204, 175}, .step = kCakePlate},
    {.id = kCakePlate + 2, .chef = {334, -10}, .tick = {36, 158}, .step = kCakePlate},
    {.id = kSoupCup, .chef = {323, 71}, .tick = {190, 270}, .bar = {176, 262}, .keepsHint = true},
    {.id = kSoupCup + 1, .chef = {323, 71}, .tick = {244, 337}, .bar = {229, 331}, .step = kSoupCup, .keepsHint = true},
    {.id = kSoupCup + 2, .chef = {323, 71}, .tick = {81, 245}, .bar = {64, 238}, .step = kSoupCup, .keepsHint = true},
    {.id = kRawBeef, .chef = {638, -10}, .tap = OnTap::Direct, .squashes = false},
    {.id = kRawPork, .chef = {358, -10}, .tap = OnTap::Direct, .squashes = false},
    {.id = kLettuce, .chef = {486, -15}, .tick = {503, 47}},
    {.id = kPotato, .chef = {358, -15}, .tick = {349, 58}},
    {.id = kRice, .chef = {638, -15}, .tick = {662, 55}},
    {.id = kGrillSlot, .chef = {486, -15}, .tick = {558, 125}, .bar = {553, 160}, .squashes = false},
    {.id = kGrillSlot + 1,
     .chef = {486, -15},
     .tick = {448, 125},
     .bar = {454, 160},
     .step = kGrillSlot,
     .squashes = false},
    {.id = kRawChicken, .chef = {685, 20}, .tap = OnTap::Direct, .squashes = false},
    {.id = kSoftyLever, .chef = {690, -5}, .bar = {1034, 164}, .tap = OnTap::Direct, .squashes = false},
    {.id = kCone, .chef = {690, -5}, .tick = {917, 78}},
    {.id = kCone + 1, .chef = {690, -5}, .tick = {832, 78}, .step = kCone},
    {.id = kFryerSlot, .chef = {685, 20}, .tick = {813, 220}, .bar = {817, 254}, .squashes = false, .hintDelay = 0.2f},
    {.id = kFryerSlot + 1,
     .chef = {685, 20},
     .tick = {923, 220},
     .bar = {953, 234},
     .step = kFryerSlot,
     .squashes = false,
     .hintDelay = 0.2f},
    {.id = kChutney, .chef = {681, 62}, .tick = {763, 313}},
    {.id = kWineGlass + 2,
     .chef = {681, 62},
     .tick = {956, 283},
     .bar = {939, 280},
     .step = kWineGlass,
     .keepsHint = true,
     .ignoredIfUnready = true},
    {.id = kWineGlass + 1,
     .chef = {681, 62},
     .tick = {896, 294},
     .bar = {879, 289},
     .step = kWineGlass,
     .keepsHint = true,
     .ignoredIfUnready = true},
    {.id = kWineGlass,
     .chef = {681, 62},
     .tick = {847, 327},
     .bar = {842, 326},
     .keepsHint = true,
     .ignoredIfUnready = true},
    {.id = kDustbin, .chef = {537, -5}, .tick = {587, 188}},
    {.id = kFirstStoragePlate, .chef = {372, 47}, .tick = {359, 309}},
    {.id = kFirstStoragePlate + 1, .chef = {516, 47}, .tick = {499, 309}},
    {.id = kFirstStoragePlate + 2, .chef = {631, 47}, .tick = {639, 309}},
    {.id = kWineBottle, .chef = {681, 62}, .tap = OnTap::None},
    {.id = kSoupStove, .chef = {323, 71}, .tap = OnTap::None},
};

// Steps name the first identity of a group and end with kServeStep. Wine, cupcake and soup begin
// at the glass, plate or cup because those stations fill by themselves. Lettuce comes before
// potato or rice here, though the toppings below also accept pork with potato or beef with rice
// first.
constexpr WalkThrough kWalkThroughs[] = {
    {kWine, {kWineGlass, kServeStep}},
    {kCupcake, {kCakePlate, kServeStep}},
    {kSoup, {kSoupCup, kServeStep}},
    {kChicken, {kRawChicken, kFryerSlot, kServeStep}},
    {kChutneyChicken, {kRawChicken, kFryerSlot, kChutney, kServeStep}},
    {kSofty, {kSoftyLever, kCone, kServeStep}},
    {kBeef, {kRawBeef, kGrillSlot, kServeStep}},
    {kLettuceBeef, {kRawBeef, kGrillSlot, kLettuce, kServeStep}},
    {kLettucePotatoBeef, {kRawBeef, kGrillSlot, kLettuce, kPotato, kServeStep}},
    {kLettuceRiceBeef, {kRawBeef, kGrillSlot, kLettuce, kRice, kServeStep}},
    {kPork, {kRawPork, kGrillSlot, kServeStep}},
    {kLettucePork, {kRawPork, kGrillSlot, kLettuce, kServeStep}},
    {kLettucePotatoPork, {kRawPork, kGrillSlot, kLettuce, kPotato, kServeStep}},
    {kLettuceRicePork, {kRawPork, kGrillSlot, kLettuce, kRice, kServeStep}},
};

// The optional third value shifts the hint from its station. For the grill, slot 0 stands at {558,
// 125}, and {-53, -11} leads to {505, 114}, where kitchen.cpp puts the stove.
constexpr HintRow kHints[] = {
    {kWineBottle, "Tap The Bokbunja Ju Bottle"},
    {kWineGlass, "Get The Wine Glass"},
    {kCakeOven, "Tap The Oven"},
    {kCakePlate, "Get The Gyeran-ppang", {0, 30}},
    {kSoupStove, "Tap The Pot To Cook Tteokbokki"},
    {kSoupCup, "Get The Tteokbokki Bowl", {0, 40}},
    {kRawChicken, "Tap The Chicken Piece To Fry"},
    {kFryerSlot, "Get The Fried Chicken"},
    {kChutney, "Add Honey Mustard Sauce", {0, 60}},
    {kSoftyLever, "Tap The Softy Machine", {}, 0.5f},
    {kCone, "Get The Softy Cone", {}, 0.5f},
    {kGrillSlot, "Take Samgyupsal", {-53, -11}}, // the middle of the grill
    {kRawBeef, "Put Raw Beef On The Grill"},
    {kRawPork, "Put Pork Meat On The Grill"},
    {kLettuce, "Add Lettuce In It", {}, 0.5f},
    {kPotato, "Add Potato & Noodles In It", {}, 0.5f},
    {kRice, "Add Dipping Sauce & Rice In It", {}, 0.5f},
};

// The names are repeated as literals in the install functions below and in kitchen.cpp. A renamed
// sound has to change in each of those places.
constexpr const char* kSounds[] = {
    "wine pour_korea food truck.mp3",
    "glass pick_korea food truck.mp3",
    "oven plate pick_korea food truck.mp3",
    "soup bowl pick_korea food truck.mp3",
    "oven door open close_korea food truck.mp3",
    "chicken plate pick_korea food truck.mp3",
    "cream add_korea food truck.mp3",
    "extra food add_korea food truck.mp3",
    "ice cream cone pick_korea food truck.mp3",
    "bbq plate pick_korea food truck.mp3",
    "dustbin throw.mp3",
    "oven run_korea food truck.mp3",
    "soup boil_korea food truck.mp3",
    "chicken deep fry_korea food truck.mp3",
    "ice cream machine_korea food truck.mp3",
    "bbq_korea food truck.mp3",
};

// Installs the stations that cook without a tap on raw food: wine, soup and cupcakes.
void installSelfStarters(Kitchen& kitchen) {
    // No cooking sound is given here because the pouring sound belongs to the bottle's animation
    // in kitchen.cpp.
    install(kitchen, SelfRefiller{.slots = {kWineGlass, kWineGlass + 1, kWineGlass + 2},
                                  .dish = kWine,
                                  .takeSound = "glass pick_korea food truck.mp3"});
    install(kitchen, SelfRefiller{.slots = {kSoupCup, kSoupCup + 1, kSoupCup + 2},
                                  .dish = kSoup,
                                  .sound = {"soup boil_korea food truck.mp3"},
                                  .takeSound = "soup bowl pick_korea food truck.mp3"});
    // This cooker is not installed by itself but handed to the holding oven, which moves its
    // batches to the plates. kCakeOven is both slot and source, so there is no separate tray of
    // raw food.
    const Cooker oven{
        .machine = kOven,
        .slots = {kCakeOven},
        .sources = {{.identity = kCakeOven, .dish = kCupcake, .sound = {"oven run_korea food truck.mp3"}}}};
    // One bake serves the three plates together. The last two flags let baking start by itself and
    // again at a pick-up.
    install(kitchen, HoldingOven{.oven = oven,
                                 .shelves = {kCakePlate, kCakePlate + 1, kCakePlate + 2},
                                 .fillsAllShelves = true,
                                 .noShelfAt = Vec2{115, 161},
                                 .shelfSound = "oven plate pick_korea food truck.mp3",
                                 .bakesByItself = true,
                                 .bakesAtEveryPickUp = true});
}

// Sources name the tray that is tapped and the dish that it becomes; slots name where it cooks.
// Both cookers have two slots, and noSpaceAt lies between them.
void installCookers(Kitchen& kitchen) {
    install(kitchen, Cooker{
                         .machine = kFryer,
                         .slots = {kFryerSlot, kFryerSlot + 1},
                         .sources = {{.identity = kRawChicken,
                                      .dish = kChicken,
                                      .sound = {"chicken deep fry_korea food truck.mp3"}}},
                         .noSpaceAt = {875, 222},
                         .takeSound = "chicken plate pick_korea food truck.mp3",
                     });
    const CookingSound sizzling{"bbq_korea food truck.mp3"};
    // Beef and pork share the two slots but fill them from opposite ends. Beef tries slot 28
    // first, on the right beside its own tray, and pork tries 29 first, on the left beside its
    // tray. With one of each, neither has to cross the grill.
    install(kitchen, Cooker{
                         .machine = kGrill,
                         .slots = {kGrillSlot, kGrillSlot + 1},
                         .sources = {{.identity = kRawBeef, .dish = kBeef, .sound = sizzling},
                                     {.identity = kRawPork, .dish = kPork, .sound = sizzling, .fillsFromLast = true}},
                         .noSpaceAt = {502, 130},
                         .takeSound = "bbq plate pick_korea food truck.mp3",
                     });
    // The ice cream is made in the machine and then goes to the cones. The station table matches
    // this: the lever has a progress bar, while the cones have just a tick.
    install(kitchen, BatchFiller{.pot = kSoftyLever,
                                 .bowls = {kCone, kCone + 1},
                                 .dish = kSofty,
                                 .sound = {"ice cream machine_korea food truck.mp3"},
                                 .takeSound = "ice cream cone pick_korea food truck.mp3",
                                 .noSpaceAt = {875, 57},
                                 .cooks = BatchFiller::Cooks::InPot});
}

// Each pair reads from dish to dish: the topping's station turns the first into the second. A dish
// that is not listed for a topping has no result with it.
void installToppings(Kitchen& kitchen) {
    constexpr const char* kSideDishSound = "extra food add_korea food truck.mp3";
    install(kitchen, Topping{kChutney, {{kChicken, kChutneyChicken}}, "cream add_korea food truck.mp3"});
    install(kitchen, Topping{kLettuce,
                             {{kBeef, kLettuceBeef},
                              {kPork, kLettucePork},
                              {kPotatoPork, kLettucePotatoPork},
                              {kRiceBeef, kLettuceRiceBeef}},
                             kSideDishSound});
    // Together with the lettuce pairs this lets pork be dressed in either order: 511 to 512 to 513
    // with lettuce first, or 511 to 517 to 513 with potato first.
    install(kitchen, Topping{kPotato, {{kPork, kPotatoPork}, {kLettucePork, kLettucePotatoPork}}, kSideDishSound});
    install(kitchen, Topping{kRice, {{kBeef, kRiceBeef}, {kLettuceBeef, kLettuceRiceBeef}}, kSideDishSound});
}

// buildKitchen must come first, because it adds the stations that the behaviours name by identity.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installSelfStarters(kitchen);
    installCookers(kitchen);
    installToppings(kitchen);
}

} // namespace

// constinit makes the compiler reject an initializer that is not constant, so the description is
// complete before any code runs, including other globals' constructors.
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

} // namespace quillan::seoul

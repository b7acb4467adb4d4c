/*
 * Describes the Vietnamese restaurant as data and ties its stations to their behaviour. The tables
 * hold places, steps, hints and sounds, and the installers link raw piles, cooking slots, dishes
 * and toppings through shared identities. Most dishes go from a pile through a cooker, but moon
 * cakes pass on from the oven to shelves, coffee is poured from a jug and soup comes from bowls
 * that refill themselves. kDescription bundles the tables with setupPlayArea, which builds the
 * kitchen before it installs these behaviours.
 */
#include "restaurants/vietnam/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::vietnam {
namespace {

// Starts from kFourthGeneration and changes two values; the other rules keep what they have there.
// As the result is constexpr, the function given to amend has to be usable at compile time.
constexpr HouseRules kRules = amend(kFourthGeneration, [](HouseRules& rules) {
    rules.hintDelay = 1.1f;
    rules.minimumExtraCustomers = 2;
});

// The first slot of a group stands for the others: their rows name it as step, and walk-throughs
// and hints mention it alone. The stove bowls share a step although the chef stands at a different
// spot for each, 435 and 546. The shelves have a tick but no bar, since they hold finished cakes,
// and the soup pot does not react to taps.
constexpr StationRow kStations[] = {
    {.id = kRicePile, .tap = OnTap::Direct},
    {.id = kSoupBowl, .chef = {661, 50}, .tick = {905, 324}, .bar = {907, 331}},
    {.id = kSoupBowl + 1, .chef = {661, 50}, .tick = {933, 264}, .bar = {929, 269}, .step = kSoupBowl},
    {.id = kSoupBowl + 2, .chef = {661, 50}, .tick = {1044, 264}, .bar = {1040, 269}, .step = kSoupBowl},
    {.id = kKarahi, .chef = {670, 1}, .tick = {973, 169}, .bar = {977, 186}},
    {.id = kKarahi + 1, .chef = {670, 1}, .tick = {1082, 169}, .bar = {1085, 186}, .step = kKarahi},
    {.id = kShelf, .chef = {396, 48}, .tick = {811, 251}},
    {.id = kShelf + 1, .chef = {396, 48}, .tick = {782, 331}, .step = kShelf},
    {.id = kOven, .chef = {670, 1}, .tick = {830, 154}, .bar = {868, 140}, .squashes = false},
    {.id = kCakePile, .tap = OnTap::Direct, .squashes = false},
    {.id = kStoveBowl, .chef = {435, 4}, .tick = {430, 131}, .bar = {449, 150}},
    {.id = kStoveBowl + 1, .chef = {546, 0}, .tick = {560, 131}, .bar = {590, 150}, .step = kStoveBowl},
    {.id = kGoicuonPile, .tap = OnTap::Direct, .squashes = false},
    {.id = kHoisinBowl, .chef = {351, 2}, .tick = {284, 100}},
    {.id = kSnailPile, .tap = OnTap::Direct, .squashes = false},
    {.id = kFishPile, .tap = OnTap::Direct, .squashes = false},
    {.id = kPan, .chef = {341, 26}, .tick = {173, 183}, .bar = {204, 169}},
    {.id = kPan + 1, .chef = {341, 26}, .tick = {55, 183}, .bar = {81, 199}, .step = kPan},
    {.id = kDillPile, .chef = {345, 49}, .tick = {236, 252}, .squashes = false},
    {.id = kCorianderPile, .chef = {345, 49}, .tick = {265, 331}, .squashes = false},
    fillingVessel(kCup, 0, {345, 49}, {156, 346}, {170, 317}),
    fillingVessel(kCup, 1, {345, 49}, {125, 291}, {144, 267}),
    {.id = kEggBowl, .chef = {345, 49}, .tick = {46, 285}},
    {.id = kWaterJug, .tap = OnTap::Direct, .answers = Answers::UnlessBusy},
    {.id = kDustbin, .chef = {490, 25}, .tick = {571, 198}},
    {.id = kFirstStoragePlate, .chef = {396, 48}, .tick = {386, 329}},
    {.id = kFirstStoragePlate + 1, .chef = {514, 52}, .tick = {512, 329}},
    {.id = kFirstStoragePlate + 2, .chef = {637, 52}, .tick = {635, 329}},
    {.id = kSoupPot, .tap = OnTap::None},
};

// The steps are those the player has to tap, not all the stations involved. Moon cake goes from
// the pile to the shelf without naming the oven, because the cakes are taken from the shelves.
// Soup starts at its bowl, which fills by itself, whereas coffee needs a tap on the jug first, as
// installCoffeeAndSoup does not make it start at opening.
constexpr WalkThrough kWalkThroughs[] = {
    {kCoffee, {kWaterJug, kCup, kServeStep}},
    {kEggCoffee, {kWaterJug, kCup, kEggBowl, kServeStep}},
    {kFish, {kFishPile, kPan, kServeStep}},
    {kDillFish, {kFishPile, kPan, kDillPile, kServeStep}},
    {kSnails, {kSnailPile, kPan, kServeStep}},
    {kCorianderSnails, {kSnailPile, kPan, kCorianderPile, kServeStep}},
    {kGoicuon, {kGoicuonPile, kStoveBowl, kServeStep}},
    {kHoisinGoicuon, {kGoicuonPile, kStoveBowl, kHoisinBowl, kServeStep}},
    {kMoonCake, {kCakePile, kShelf, kServeStep}},
    {kSoup, {kSoupBowl, kServeStep}},
    {kXoiXeo, {kRicePile, kKarahi, kServeStep}},
};

// Steps used in kWalkThroughs need a row here. The oven and the soup pot have one as well, though
// no walk-through leads to them.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kWaterJug, "Tap On Water Jug"},
    {kEggBowl, "Tap On Egg Mixture"},
    {kCup, "Tap On Coffee Cup"},
    {kPan, "Tap On Fry pan"},
    {kSnailPile, "Tap On Sea Snail Raw"},
    {kFishPile, "Tap On Fish Raw"},
    {kCorianderPile, "Tap On Coriander"},
    {kDillPile, "Tap On Dill"},
    {kStoveBowl, "Tap On Stove Bowl"},
    {kGoicuonPile, "Tap On Goicuon Raw"},
    {kHoisinBowl, "Tap On Sauce"},
    {kOven, "Tap On Oven"},
    {kShelf, "Tap On Oven Storage"},
    {kCakePile, "Tap On Moon Cake Raw"},
    {kSoupPot, "Tap On Soup Pot"},
    {kSoupBowl, "Tap On Soup Bowl"},
    {kKarahi, "Tap On Karahi"},
    {kRicePile, "Tap On XoiXeo Raw"},
};

// The installers below repeat these names literally, so the spelling has to agree in both places.
// Some entries, such as the oven door and the boiling, are not passed on by the installers here.
constexpr const char* kSounds[] = {
    "tea pick_china food truck.mp3",
    "chicken pick_china food truck.mp3",
    "steam pick_china food truck.mp3",
    "oven plate pick_korea food truck.mp3",
    "soup bowl pick_thailand bangkok.mp3",
    "tejuino pick_maxico guadalajara.mp3",
    "extra item add_china food truck.mp3",
    "dustbin throw.mp3",
    "food give tap.mp3",
    "tea pour_china food truck.mp3",
    "steam_china food truck.mp3",
    "roti fry_sheffield england.mp3",
    "oven run_maxico guadalajara.mp3",
    "oven door_maxico guadalajara.mp3",
    "boil_maxico guadalajara.mp3",
    "rice boil_uae dubai truck_UAT1.mp3",
};

// Each cooker pairs a machine with its slots and with the piles that feed them. The machine has
// its own identity, apart from the stations: here kKarahi is the station and kKarahiMachine the
// machine, while in the Turkish kitchen kKarahi is the machine.
void installCookers(Kitchen& kitchen) {
    // Shared by the snails and the goicuon, which cook on different machines, so a change here is
    // heard at both.
    const CookingSound steaming = soundFrom(0.1f, "steam_china food truck.mp3");
    // Snails and fish compete for the same two pans. The source decides the dish and the sound, so
    // a pan can take fish after snails; the fish is heard after 0.01 seconds and the snails after
    // 0.1.
    install(kitchen, Cooker{
                         .machine = kPanMachine,
                         .slots = {kPan, kPan + 1},
                         .sources = {{kSnailPile, kSnails, steaming},
                                     {kFishPile, kFish, soundFrom(0.01f, "roti fry_sheffield england.mp3")}},
                         .noSpaceAt = {115, 188},
                         .takeSound = "chicken pick_china food truck.mp3",
                     });
    install(kitchen, Cooker{
                         .machine = kStoveBowlMachine,
                         .slots = {kStoveBowl, kStoveBowl + 1},
                         .sources = {{kGoicuonPile, kGoicuon, steaming}},
                         .noSpaceAt = {493, 133},
                         .takeSound = "steam pick_china food truck.mp3",
                     });
    install(kitchen, Cooker{
                         .machine = kKarahiMachine,
                         .slots = {kKarahi, kKarahi + 1},
                         .sources = {{kRicePile, kXoiXeo, soundFrom(kSoundLag, "rice boil_uae dubai truck_UAT1.mp3")}},
                         .noSpaceAt = {1027, 176},
                         .takeSound = "tejuino pick_maxico guadalajara.mp3",
                     });
}

// The cooker is only described here and not installed on its own. It is handed to HoldingOven,
// which adds the shelves to it.
void installOven(Kitchen& kitchen) {
    const Cooker oven{
        .machine = kOvenMachine,
        .slots = {kOven},
        .sources = {{kCakePile, kMoonCake, soundFrom(0.11f, "oven run_maxico guadalajara.mp3")}},
        .noSpaceAt = {826, 163},
        .takeSound = "oven plate pick_korea food truck.mp3",
    };
    // The shelves use the oven's own sound for taking a dish, so a new takeSound above changes
    // both.
    install(kitchen,
            HoldingOven{
                .oven = oven, .shelves = {kShelf, kShelf + 1}, .fillsAllShelves = true, .shelfSound = oven.takeSound});
}

// The two drinks differ in who starts them. The jug waits for a tap and serves two cups, and
// restartsOnTap and leavesAtTap set how it answers one. The soup has neither a raw pile nor a
// machine, just three bowls that are refilled without the player.
void installCoffeeAndSoup(Kitchen& kitchen) {
    install(kitchen, Pourer{
                         .jug = kWaterJug,
                         .glasses = {kCup, kCup + 1},
                         .dish = kCoffee,
                         .sound = {.name = "tea pour_china food truck.mp3", .after = {0.1f}, .lasting = {0.7f}},
                         .takeSound = "tea pick_china food truck.mp3",
                         .noSpaceAt = {139, 329},
                         .restartsOnTap = true,
                         .leavesAtTap = true,
                     });
    install(kitchen, SelfRefiller{
                         .slots = {kSoupBowl, kSoupBowl + 1, kSoupBowl + 2},
                         .dish = kSoup,
                         .takeSound = "soup bowl pick_thailand bangkok.mp3",
                     });
}

// Snails and fish come out of the same pans but take different toppings: coriander fits plain
// snails and dill fits plain fish. A dish that already has its topping is not the first of a pair
// here, so it cannot be topped again. With the cool-down left at zero, the toppings do not run
// out.
void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_china food truck.mp3";
    install(kitchen, Topping{kEggBowl, {{kCoffee, kEggCoffee}}, sound});
    install(kitchen, Topping{kCorianderPile, {{kSnails, kCorianderSnails}}, sound});
    install(kitchen, Topping{kDillPile, {{kFish, kDillFish}}, sound});
    install(kitchen, Topping{kHoisinBowl, {{kGoicuon, kHoisinGoicuon}}, sound});
}

// The kitchen is built before the installers run, because their settings name stations by identity
// and create no pictures. The installers themselves each deal with separate stations.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installOven(kitchen);
    installCoffeeAndSoup(kitchen);
    installToppings(kitchen);
}

} // namespace

// Initialised at compile time, as constinit requires, so it is complete before any code runs. It
// uses the amended kRules, not kFourthGeneration itself, so further changes to this restaurant's
// rules belong in the function above. The tables and setupPlayArea are local to this file and are
// reached through this object.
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

} // namespace quillan::vietnam

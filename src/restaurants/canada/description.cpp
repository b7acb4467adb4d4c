/*
 * Sets out one restaurant as constant tables and connects its stations to their behaviour.
 * kDescription gathers the rules, the tables and two functions for the shared truck code.
 * setupPlayArea has buildKitchen create the stations, then installs dispensers, cookers, toppings
 * and refillers on them by identity. Food travels as a dish number that one behaviour produces and
 * another swaps, so an empty cone becomes a flavoured one under a spoon. The same identities key
 * the station, walk-through and hint tables, so a changed identity has to be followed through
 * them.
 */
#include "restaurants/canada/description.h"

#include "catalogue/recipes.h"
#include "catalogue/restaurant.h"
#include "catalogue/restaurants/canada.h"
#include "records/items.h"
#include "records/progress.h"
#include "records/running.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/assembly.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::canada {
namespace {

// This has to stay a constant expression, because the constinit kDescription takes its rules from
// it.
constexpr HouseRules kRules = amend(kFirstGeneration, [](HouseRules& rules) {
    rules.ignoresUnreadyStation = true;
    rules.toppingAlwaysSounds = true;
    // Every step follows its station's effect at once, so a bar that ends has nothing to move on.
    rules.barAdvancesHint = false;
    rules.stationsKeepHint = true;
});

// The second and third coffee cups and liqueur glasses name the first one as their step, since the
// walk-throughs and hints know just kCoffeeCup and kLiqueurGlass. The spoons have no such link:
// each flavour is a step of its own with its own hint row.
constexpr StationRow kStations[] = {
    {.id = kCoffeeCup + 2, .chef = {343, 29}, .tick = {48, 229}, .bar = {37, 234}, .step = kCoffeeCup},
    {.id = kCoffeeCup + 1, .chef = {343, 29}, .tick = {93, 287}, .bar = {81, 275}, .step = kCoffeeCup},
    {.id = kCoffeeCup, .chef = {343, 29}, .tick = {135, 342}, .bar = {117, 339}},
    {.id = kLiqueurGlass + 2, .chef = {661, 38}, .tick = {1108, 311}, .bar = {1091, 309}, .step = kLiqueurGlass},
    {.id = kLiqueurGlass + 1, .chef = {661, 38}, .tick = {1003, 337}, .bar = {1000, 347}, .step = kLiqueurGlass},
    {.id = kLiqueurGlass, .chef = {661, 38}, .tick = {976, 371}, .bar = {973, 376}},
    {.id = kConeStand, .chef = {343, -20}, .tick = {96, 82}},
    {.id = kCupStand, .chef = {343, -20}, .tick = {186, 52}},
    {.id = kSpoon, .chef = {343, 29}, .tick = {229, 239}, .bar = {221, 250}, .answers = Answers::UnlessBusy},
    {.id = kSpoon + 1, .chef = {343, 29}, .tick = {193, 191}, .bar = {185, 204}, .answers = Answers::UnlessBusy},
    {.id = kSpoon + 2, .chef = {343, 29}, .tick = {155, 137}, .bar = {146, 149}, .answers = Answers::UnlessBusy},
    {.id = kMarshmallowBowl, .chef = {343, 38}, .tick = {259, 338}},
    {.id = kDonutButton, .chef = {343, -20}, .tap = OnTap::Direct},
    {.id = kFryerSlot, .chef = {488, -20}, .tick = {431, 47}, .bar = {438, 93}},
    {.id = kFryerSlot + 1, .chef = {488, -20}, .tick = {543, 42}, .bar = {535, 89}},
    {.id = kChocolateBowl, .chef = {661, -20}, .tick = {648, 37}},
    {.id = kStrawberryBowl, .chef = {661, -20}, .tick = {640, 108}},
    {.id = kToppingBowl, .chef = {661, -20}, .tick = {732, 69}},
    {.id = kBaseButton, .chef = {661, -20}, .tap = OnTap::Direct},
    {.id = kPepperoniButton, .chef = {661, -20}, .tap = OnTap::Direct},
    {.id = kBasilButton, .chef = {661, -20}, .tap = OnTap::Direct},
    {.id = kRawPizza, .chef = {661, -20}, .tap = OnTap::Direct},
    {.id = kRawPizza + 1, .chef = {661, -20}, .tap = OnTap::Direct},
    {.id = kRawPizza + 2, .chef = {661, -20}, .tap = OnTap::Direct},
    {.id = kPizzaPlate, .chef = {661, -20}, .tick = {863, 256}},
    {.id = kPizzaPlate + 1, .chef = {661, -20}, .tick = {1056, 256}},
    {.id = kBbqTray, .chef = {661, 38}, .tick = {885, 320}},
    {.id = kLemonBowl, .chef = {661, 38}, .tick = {787, 317}},
    {.id = kDustbin, .chef = {475, 38}, .tick = {410, 182}},
    {.id = kFirstStoragePlate, .chef = {399, 38}, .tick = {376, 305}},
    {.id = kFirstStoragePlate + 1, .chef = {528, 38}, .tick = {511, 305}},
    {.id = kFirstStoragePlate + 2, .chef = {632, 38}, .tick = {640, 305}},
    {.id = kPizzaOven, .chef = {661, -20}, .bar = {869, 206}, .tap = OnTap::None},
    {.id = kPizzaOven + 1, .chef = {661, -20}, .bar = {1059, 206}, .tap = OnTap::None},
};

// A row lists a dish's steps in the order they must happen and ends with kServeStep. For
// kToppedChocolateDonut that is button 13, fryer 29, chocolate 14, topping 16, then serving. Pizza
// toppings come before kRawPizza, because that step sends the pizza to the oven. The empty cone
// and cup have no row, being just the start of the ice creams.
constexpr WalkThrough kWalkThroughs[] = {
    {kPizza, {kBaseButton, kRawPizza, kPizzaPlate, kServeStep}},
    {kPepperoniPizza, {kBaseButton, kPepperoniButton, kRawPizza, kPizzaPlate, kServeStep}},
    {kBasilPizza, {kBaseButton, kBasilButton, kRawPizza, kPizzaPlate, kServeStep}},
    {kLiqueur, {kLiqueurGlass, kServeStep}},
    {kBlueCone, {kConeStand, kSpoon, kServeStep}},
    {kPinkCone, {kConeStand, kSpoon + 1, kServeStep}},
    {kYellowCone, {kConeStand, kSpoon + 2, kServeStep}},
    {kBbq, {kBbqTray, kServeStep}},
    {kLemonBbq, {kBbqTray, kLemonBowl, kServeStep}},
    {kDonut, {kDonutButton, kFryerSlot, kServeStep}},
    {kChocolateDonut, {kDonutButton, kFryerSlot, kChocolateBowl, kServeStep}},
    {kStrawberryDonut, {kDonutButton, kFryerSlot, kStrawberryBowl, kServeStep}},
    {kToppedChocolateDonut, {kDonutButton, kFryerSlot, kChocolateBowl, kToppingBowl, kServeStep}},
    {kToppedStrawberryDonut, {kDonutButton, kFryerSlot, kStrawberryBowl, kToppingBowl, kServeStep}},
    {kCoffee, {kCoffeeCup, kServeStep}},
    {kMarshmallowCoffee, {kCoffeeCup, kMarshmallowBowl, kServeStep}},
    {kBlueCup, {kCupStand, kSpoon, kServeStep}},
    {kPinkCup, {kCupStand, kSpoon + 1, kServeStep}},
    {kYellowCup, {kCupStand, kSpoon + 2, kServeStep}},
};

// Every station step used in the walk-throughs has a row here, so a new step there needs a text as
// well. The kSpoon row uses designators because it sets spotScale alone and leaves the rest of the
// look at its defaults.
constexpr HintRow kHints[] = {
    {kMarshmallowBowl, "Add The Marshmallow Cubes In Coffee", {0, 80}},
    {kConeStand, "Get The Ice Cream Cone"},
    {kCupStand, "Get The Ice Cream Cup"},
    {kDonutButton, "Take The Donut"},
    {kChocolateBowl, "Add Chocolate Flavour", {0, 50}},
    {kStrawberryBowl, "Add Strawberry Flavour"},
    {kToppingBowl, "Add Toppings"},
    {kBaseButton, "Tap On The Pizza", {0, 30}},
    {kPepperoniButton, "Add Pepperoni", {0, 40}},
    {kBasilButton, "Add Basil", {0, 40}},
    {kBbqTray, "Take Smoke BBQ"},
    {kLemonBowl, "Add Lemon N Sauce"},
    {kCoffeeCup, "Take The Coffee"},
    {.step = kSpoon, .text = "Add This Ice Cream Flavour", .look = {.spotScale = 0.7f}},
    {kSpoon + 1, "Add This Ice Cream Flavour"},
    {kSpoon + 2, "Add This Ice Cream Flavour"},
    {kFryerSlot, "Get It Out", {0, 20}},
    {kPizzaPlate, "Take The Pizza"},
    {kRawPizza, "Put It In The Oven"},
    {kLiqueurGlass, "Take The Liqueur Glass", {0, 20}},
};

// The sounds that the behaviours below and the bottle pour in showPouring refer to by file name
// are listed here. The strings have to match to the letter.
constexpr const char* kSounds[] = {
    "juice pour_chicago restaurant.mp3",
    "tea cup pick_chicago restaurant.mp3",
    "juice glass pick_chicago restaurant.mp3",
    "ice cream cup pick_chicago restaurant.mp3",
    "food put commom_chicago restaurant.mp3",
    "ice cream put on cone_chicago restaurant.mp3",
    "chatni add.mp3",
    "donut cream add_chicago restaurant.mp3",
    "donut plate take_chicago restaurant.mp3",
    "pizza plate pick_chicago restaurant.mp3",
    "dustbin throw.mp3",
    "tea pour_chicago restaurant.mp3",
    "deep fry_chicago restaurant.mp3",
    "pizza put_chicago restaurant.mp3",
};

constexpr const char* kPutSound = "food put commom_chicago restaurant.mp3";

/// A save may lack ice creams that its player has long reached.
void repairIceCreamLevels() {
    // Dishes already owned are skipped, so an upgraded one isn't put back to level 1. The lookup
    // result is dereferenced directly, so each id listed must be a dish of the running restaurant,
    // and RunningCountry and RunningTruck must be set beforehand.
    for (int id : {kEmptyCone, kBlueCone, kPinkCone, kBlueCup, kEmptyCup, kPinkCup, kYellowCone, kYellowCup})
        if (getReachLevel(RunningCountry, RunningTruck) >= findRunningDish(id)->opensAt && !owns(id))
            setItemLevel(RunningCountry, RunningTruck, id, 1);
}

// A pizza passes through three sets of stations: it is put together on a raw slot, baked in an
// oven and then held on a plate, from which it is served.
void installPizza(Kitchen& kitchen) {
    // The same slots are the plates of the assembly and the sources of the ovens, which is what
    // hands a pizza from one to the other.
    const std::vector<int> rawPizzas{kRawPizza, kRawPizza + 1, kRawPizza + 2};
    // The base has no .onto and so begins a new pizza. Both toppings ask for a plain kPizza, and
    // no part accepts kPepperoniPizza or kBasilPizza, so a pizza carries one topping at most.
    install(kitchen,
            Assembly{
                .plates = rawPizzas,
                .parts = {{.identity = kBaseButton, .makes = kPizza, .sound = kPutSound},
                          {.identity = kPepperoniButton, .onto = kPizza, .makes = kPepperoniPizza, .sound = kPutSound},
                          {.identity = kBasilButton, .onto = kPizza, .makes = kBasilPizza, .sound = kPutSound}},
                .noSpaceAt = {958, 93},
            });

    Cooker ovens{.machine = kOven, .slots = {kPizzaOven, kPizzaOven + 1}, .noSpaceAt = {959, 163}};
    // Unlike the fryer's source, these name no dish, because a slot may hold any of the three
    // pizzas. Timing them as kPizza gives the three kinds one baking time. Slots 33 to 35 compete
    // for ovens 39 and 40.
    for (int slot : rawPizzas)
        ovens.sources.push_back({.identity = slot,
                                 .sound = {.name = "pizza put_chicago restaurant.mp3", .loops = true},
                                 .timedAs = kPizza});
    // Shelves and oven slots are listed in the same order, matching the pairs that createPizza
    // places together: oven 39 above plate 31, oven 40 above plate 32. Burnt pizzas are shelved
    // too, which is why addPizzaPlate asks getIsBurned for its picture.
    install(kitchen, HoldingOven{.oven = ovens,
                                 .shelves = {kPizzaPlate, kPizzaPlate + 1},
                                 .shelvesBurntFood = true,
                                 .shelfSound = "pizza plate pick_chicago restaurant.mp3"});
}

void installIceCream(Kitchen& kitchen) {
    // The stands give out unflavoured dishes, which serve as the inputs of the spoons' pairs
    // below.
    install(kitchen, Dispenser{{kConeStand}, kEmptyCone, "ice cream cup pick_chicago restaurant.mp3"});
    install(kitchen, Dispenser{{kCupStand}, kEmptyCup, "ice cream cup pick_chicago restaurant.mp3"});
    // Not even the booster hurries a spoon.
    const float scooping = getActivityPatience(RunningCountry, RunningTruck, kBlueCone, true, false);
    // Spoons, cones and cups must keep the same flavour order, as one offset picks from all three.
    // For flavour 2, spoon 28 turns cone 520 into 507 and cup 521 into 519. The blue cone's time
    // serves for the three flavours.
    for (int flavour = 0; flavour < kFlavourCount; ++flavour)
        install(kitchen, Topping{.identity = kSpoon + flavour,
                                 .pairs = {{kEmptyCone, kBlueCone + flavour}, {kEmptyCup, kBlueCup + flavour}},
                                 .sound = "ice cream put on cone_chicago restaurant.mp3",
                                 .coolDown = {0, scooping},
                                 .startsEmpty = true,
                                 .refillsOnlyForShow = true});
}

void installToppings(Kitchen& kitchen) {
    // A bowl works on the dishes on the left of its pairs. No result is an input of the same bowl,
    // so nothing gets the same topping twice. The topping bowl lists the two coated donuts but not
    // the plain one, so a coating has to come first.
    const Topping toppings[] = {
        {kMarshmallowBowl, {{kCoffee, kMarshmallowCoffee}}, "chatni add.mp3"},
        {kChocolateBowl, {{kDonut, kChocolateDonut}}, "donut cream add_chicago restaurant.mp3"},
        {kStrawberryBowl, {{kDonut, kStrawberryDonut}}, "donut cream add_chicago restaurant.mp3"},
        {kToppingBowl,
         {{kChocolateDonut, kToppedChocolateDonut}, {kStrawberryDonut, kToppedStrawberryDonut}},
         "chatni add.mp3"},
        {kLemonBowl, {{kBbq, kLemonBbq}}, "chatni add.mp3"},
    };
    for (const Topping& topping : toppings)
        install(kitchen, topping);
}

void setupPlayArea(Kitchen& kitchen) {
    // This comes before buildKitchen, which reads what is owned while it creates the stations and
    // sets there which are open and which sprites show.
    grantConesAndCups(RunningTruck);
    // The behaviours installed below name their stations by identity, so the stations are created
    // first.
    buildKitchen(kitchen);
    install(kitchen, SelfRefiller{.slots = {kCoffeeCup, kCoffeeCup + 1, kCoffeeCup + 2},
                                  .dish = kCoffee,
                                  .sound = {.name = "tea pour_chicago restaurant.mp3", .after = {0, 1}},
                                  .takeSound = "tea cup pick_chicago restaurant.mp3"});
    // No filling sound is given, unlike for the coffee, because showPouring hands the pouring
    // sound to the bottle animation.
    install(kitchen, SelfRefiller{.slots = {kLiqueurGlass, kLiqueurGlass + 1, kLiqueurGlass + 2},
                                  .dish = kLiqueur,
                                  .takeSound = "juice glass pick_chicago restaurant.mp3"});
    install(kitchen, Dispenser{{kBbqTray}, kBbq, kPutSound});
    // One button feeds both slots. There are no shelves as for the pizza, so a finished donut is
    // taken straight from the fryer.
    install(kitchen,
            Cooker{
                .machine = kFryer,
                .slots = {kFryerSlot, kFryerSlot + 1},
                .sources = {{.identity = kDonutButton, .dish = kDonut, .sound = {"deep fry_chicago restaurant.mp3"}}},
                .noSpaceAt = {380, 32},
                .takeSound = "donut plate take_chicago restaurant.mp3",
            });
    installPizza(kitchen);
    installIceCream(kitchen);
    installToppings(kitchen);
}

} // namespace

// With constinit the compiler rejects any initialiser that would need to run at start-up, so this
// is complete before dynamic initialisation begins. The tables it refers to are constexpr for that
// reason.
constinit const Description kDescription{
    .rules = kRules,
    .chefStart = {519, 8},
    .servingPoints = {{{352, 38}, {429, 38}, {539, 38}, {663, 38}}},
    .stations = kStations,
    .walkThroughs = kWalkThroughs,
    .hints = kHints,
    .sounds = kSounds,
    .setupPlayArea = setupPlayArea,
    .repairRecords = repairIceCreamLevels,
};

} // namespace quillan::canada

/*
 * Describes the New York restaurant as constant tables plus one set-up function, gathered in
 * kDescription at the end. The tables cover house rules, stations, walk-throughs, hints and
 * sounds, and refer to one another by station identity and dish number. setupPlayArea first has
 * buildKitchen create the sprites and stations, then installs cookers, toppings, dispensers and
 * refillers on them by the same identities. An identity changed in the header therefore has to be
 * followed through the plain numbers used here.
 */
#include "restaurants/new_york/description.h"

#include "play/level_state.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::new_york {
namespace {

// Starts from kFirstGeneration and overrides the listed fields, so a rule not named here follows
// any change made to that shared set.
constexpr HouseRules kRules = amend(kFirstGeneration, [](HouseRules& rules) {
    rules.customerLine = 354;
    rules.dustbinLine = 0;
    rules.dustbinYieldsToCustomers = true;
    rules.toppingAlwaysSounds = true;
    rules.barAdvancesHint = false;
    rules.walkThroughIsCompulsory = true;
    rules.announcesStorage = true;
    rules.movesOnAtLastDish = true;
    rules.penaltyFromLevel = 4;
    rules.dustbinHintLift = 0;
    rules.carefreeLevels = 3;
    rules.countsExtraDishes = true;
    rules.judgesCustomerGoal = true;
    rules.leavers = Leavers::NotAwaited;
    rules.practiceWaitsForAll = false;
    rules.spareOrdersTimed = 1;
});

// Ids are plain numbers that must agree with the Identity enum: 13 to 15 are the buns, 20 to 22
// the oven doors, 23 to 25 the oven plates, 30 to 33 the grill and 40 to 42 the glasses. The
// second and third bun and glass name the first as their step, so a hint for kBun is met by any of
// the three. Oven doors and the soup pot take OnTap::None, since their food is picked up from the
// plates and bowls. Glasses have no tick or bar here because createIceCream places them by the
// number unlocked.
constexpr StationRow kStations[] = {
    {.id = 13, .chef = {661, 0}, .tick = {783, 214}},
    {.id = 14, .chef = {661, 0}, .tick = {803, 174}, .step = kBun},
    {.id = 15, .chef = {661, 0}, .tick = {823, 131}, .step = kBun},
    {.id = 12, .chef = {660, -35}, .tap = OnTap::Direct, .squashes = false, .hintDelay = kWhenCooked},
    {.id = 10, .chef = {355, -35}, .tap = OnTap::Direct, .hintDelay = kWhenCooked},
    {.id = 16, .chef = {660, -35}, .tap = OnTap::Direct, .hintDelay = kWhenCooked},
    {.id = 17, .chef = {355, -35}, .tap = OnTap::Direct, .hintDelay = kWhenCooked},
    {.id = 30, .chef = {661, 0}, .tick = {944, 163}, .bar = {959, 137}},
    {.id = 31, .chef = {661, 0}, .tick = {1048, 162}, .bar = {1067, 137}},
    {.id = 32, .chef = {661, 0}, .tick = {900, 223}, .bar = {924, 209}},
    {.id = 33, .chef = {661, 0}, .tick = {995, 222}, .bar = {1006, 214}},
    {.id = 40, .chef = {353, 0}},
    {.id = 41, .chef = {353, 0}, .step = kGlass},
    {.id = 42, .chef = {353, 0}, .step = kGlass},
    {.id = 35, .chef = {353, 0}, .tick = {194, 149}, .bar = {197, 151}},
    {.id = 34, .chef = {353, 0}, .tick = {246, 218}, .bar = {248, 227}},
    {.id = 38, .chef = {353, 0}, .tick = {167, 266}},
    {.id = 37, .chef = {353, 0}, .tick = {115, 209}},
    {.id = 36, .chef = {353, 0}, .tick = {71, 149}},
    {.id = 23, .chef = {618, -35}, .tick = {639, 107}},
    {.id = 24, .chef = {493, -35}, .tick = {507, 104}},
    {.id = 25, .chef = {378, -35}, .tick = {371, 106}},
    {.id = 9, .chef = {663, 57}, .tick = {783, 312}},
    {.id = 11, .chef = {663, 57}, .tick = {907, 325}},
    {.id = 18, .chef = {660, -35}, .tick = {907, 48}},
    {.id = 19, .chef = {352, 57}, .tick = {245, 324}},
    {.id = 27, .chef = {663, 57}, .tick = {996, 358}, .squashes = false},
    {.id = 28, .chef = {663, 57}, .tick = {1042, 303}, .squashes = false},
    {.id = 29, .chef = {663, 57}, .tick = {1094, 240}, .squashes = false},
    {.id = 6, .chef = {547, 57}, .tick = {631, 312}},
    {.id = 7, .chef = {429, 57}, .tick = {499, 312}},
    {.id = 8, .chef = {352, 57}, .tick = {365, 313}},
    {.id = 5, .chef = {650, 57}, .tick = {590, 195}},
    {.id = 20, .chef = {618, -35}, .bar = {675, 58}, .tap = OnTap::None},
    {.id = 21, .chef = {493, -35}, .bar = {523, 55}, .tap = OnTap::None},
    {.id = 22, .chef = {378, -35}, .bar = {381, 62}, .tap = OnTap::None},
    {.id = 26, .chef = {663, 57}, .bar = {1080, 376}, .tap = OnTap::None},
};

// Each row gives a dish and the steps that lead to it, in order, ending with kServeStep. In the
// burger rows the bun comes before the grill slot, because a cooked patty is served onto a bun
// already in hand. Split, cheesecake and chowder start from the finished item, as nothing has to
// be put on to cook for them.
constexpr WalkThrough kWalkThroughs[] = {
    {kBananaSplit, {kGlass, kServeStep}},
    {kBurger, {kRawPatties, kBun, kGrillSlot, kServeStep}},
    {kCheeseBurger, {kRawPatties, kBun, kGrillSlot, kCheese, kServeStep}},
    {kSaladBurger, {kRawPatties, kBun, kGrillSlot, kSalad, kServeStep}},
    {kFullBurger, {kRawPatties, kBun, kGrillSlot, kSalad, kCheese, kServeStep}},
    {kCheesecakeSlice, {kCheesecake, kServeStep}},
    {kChowder, {kSoupBowl, kServeStep}},
    {kBiscuits, {kDough, kOvenPlate, kServeStep}},
    {kGravyBiscuits, {kDough, kOvenPlate, kGravy, kServeStep}},
    {kFries, {kPotato, kBasket, kServeStep}},
    {kMayoFries, {kPotato, kBasket, kMayo, kServeStep}},
    {kRedFries, {kPotato, kBasket, kRedSauce, kServeStep}},
    {kMustardFries, {kPotato, kBasket, kMustard, kServeStep}},
    {kMacaroni, {kPasta, kOvenPlate, kServeStep}},
};

// Shared by the three sauce bottles so that their spots stay the same size.
constexpr HintLook kBottleLook{.spotScale = 0.5f};

// Every step used in kWalkThroughs has a row here, so a new step there needs one too. The dustbin
// and the booster button belong to no walk-through.
constexpr HintRow kHints[] = {
    {kServeStep, "Tap On The Customer To Serve"},
    {kDustbin, "Tap On Dustbin To Remove Item", {}, 0.5f},
    {kCheese, "Tap On The Cheese"},
    {kPotato, "Tap On The Potato", {0, 100}},
    {kSalad, "Tap On The Cabbage"},
    {kRawPatties, "Tap On The Ham", {10, 20}},
    {kBun, "Tap On The Bun", {17, -3}}, // the middle one
    {kDough, "Tap On The Drop Biscuits"},
    {kPasta, "Tap On The Macaroni & Cheese"},
    {kGravy, "Tap On The Sausage Gravy", {0, 50}},
    {kCheesecake, "Tap On The Blueberry Cheesecake", {0, 50}},
    {kOvenPlate, "Tap On The Oven Plate"},
    {kSoupBowl, "Tap On The Clam Chowder"},
    {kGrillSlot, "Tap On The Ham"},
    {kBasket, "Tap On The French Fries Machine", {0, 10}},
    {.step = kMayo, .text = "Tap On The Mayo", .offset = {0, 30}, .look = kBottleLook},
    {.step = kRedSauce, .text = "Tap On The Red Chutney", .offset = {0, 40}, .look = kBottleLook},
    {.step = kMustard, .text = "Tap On The Musted", .offset = {0, 30}, .look = kBottleLook},
    {kGlass, "Tap On The Banana Split", {}, 0.5f},
    {.step = kBoosterButton,
     .text = "Use Booster To Refuel Customer's Patience.",
     .look = {.spotScale = 0.7f, .bubbleLift = -80}},
};

// Lists the effects that the installers below and the kitchen's animations play by file name; keep
// it in step with them.
constexpr const char* kSounds[] = {
    "INT1P_jalebi plate.mp3", "cake plate put.mp3",   "pasta plate put.mp3",    "chatni add.mp3",
    "chutney bowl put.mp3",   "salat cut.mp3",        "INT1P_samosa plate.mp3", "buttermilk bowl put.mp3",
    "dustbin throw.mp3",      "patty put on bbq.mp3", "glass put.mp3",          "drink pour.mp3",
    "french fries fry.mp3",   "buttermilk pour.mp3",  "oven sound.mp3",         "oven open close.mp3",
    "food give tap.mp3",
};

// Shared by grill, fryer and oven, so raw food takes equally long to reach each of them.
constexpr float kFoodFlight = 0.3f;

void installCookers(Kitchen& kitchen) {
    // A patty is no dish for a customer: servedOnto puts it on the plain bun in hand and turns
    // that into kBurger.
    install(kitchen, Cooker{
                         .machine = kGrill,
                         .slots = {30, 31, 32, 33},
                         .sources = {{.identity = kRawPatties, .dish = kPatty, .sound = {"patty put on bbq.mp3"}}},
                         .flight = kFoodFlight,
                         .noSpaceAt = {975, 195},
                         .servedOnto = {{kPlainBun, kBurger}},
                     });
    install(kitchen, Cooker{
                         .machine = kFryer,
                         .slots = {34, 35},
                         .sources = {{.identity = kPotato, .dish = kFries, .sound = {"french fries fry.mp3"}}},
                         .flight = kFoodFlight,
                         .noSpaceAt = {205, 185},
                         .takeSound = "INT1P_samosa plate.mp3",
                     });
    const CookingSound hum{.name = "oven sound.mp3", .loops = true};
    // Two raw foods compete for the same three slots, and macaroni borrows the timing of biscuits.
    // This cooker is not installed by itself but handed to the HoldingOven below.
    const Cooker oven{
        .machine = kOven,
        .slots = {20, 21, 22},
        .sources = {{.identity = kDough, .dish = kBiscuits, .sound = hum},
                    {.identity = kPasta, .dish = kMacaroni, .sound = hum, .timedAs = kBiscuits}},
        .flight = kFoodFlight,
        .noSpaceAt = {497, 82},
    };
    // Door 20 pairs with plate 23, 21 with 24 and 22 with 25. Baked food moves out to a plate,
    // burnt food included, and that is why the plates have a burnt picture to show.
    install(kitchen, HoldingOven{
                         .oven = oven,
                         .shelves = {23, 24, 25},
                         .shelvesBurntFood = true,
                         .shelfSound = "pasta plate put.mp3",
                         .ringsOnHandOver = true,
                     });
}

void installToppings(Kitchen& kitchen) {
    // Each pair reads as the dish before and the dish after. Cheese and salad list both orders, so
    // kBurger with cheese becomes kCheeseBurger and then, with salad, kFullBurger, while salad
    // first goes through kSaladBurger to the same end.
    const Topping toppings[] = {
        {kCheese, {{kSaladBurger, kFullBurger}, {kBurger, kCheeseBurger}}},
        {kSalad, {{kCheeseBurger, kFullBurger}, {kBurger, kSaladBurger}}, "salat cut.mp3"},
        {kMayo, {{kFries, kMayoFries}}, "chutney bowl put.mp3"},
        {kRedSauce, {{kFries, kRedFries}}, "chutney bowl put.mp3"},
        {kMustard, {{kFries, kMustardFries}}, "chutney bowl put.mp3"},
        {kGravy, {{kBiscuits, kGravyBiscuits}}, "chatni add.mp3"},
    };
    // Taken by value because the table is const and each topping still has to be marked as failing
    // quietly.
    for (Topping topping : toppings) {
        topping.failsQuietly = true;
        install(kitchen, topping);
    }
}

void setupPlayArea(Kitchen& kitchen) {
    // Has to come first: everything after it refers to stations by number, and this call creates
    // them.
    buildKitchen(kitchen);
    installCookers(kitchen);
    installToppings(kitchen);
    // The one-second refill is the span in which createBuns fades a bun and fills it up again from
    // the bottom.
    install(
        kitchen,
        Dispenser{.stations = {13, 14, 15}, .item = kPlainBun, .sound = "INT1P_jalebi plate.mp3", .refillSeconds = 1});
    install(kitchen, Dispenser{.stations = {kCheesecake}, .item = kCheesecakeSlice, .sound = "cake plate put.mp3"});
    // The three glasses share one touch region on the machine, so a tap cannot tell them apart;
    // FirstReady settles which one is taken.
    install(kitchen, SelfRefiller{.slots = {40, 41, 42},
                                  .dish = kBananaSplit,
                                  .sound = {"drink pour.mp3"},
                                  .aim = SelfRefiller::Aim::FirstReady});
    // Portions start at the pot, whose Started event sets the ladle going, and end up in the three
    // bowls.
    install(
        kitchen,
        SelfRefiller{.slots = {27, 28, 29}, .dish = kChowder, .takeSound = "buttermilk bowl put.mp3", .pot = kSoupPot});
    // A walk-through's fries are in the front basket, and the back one, which the front overlaps, makes way for it.
    kitchen.station(kBasket + 1).answerWhile([] { return !isHintAvailable; });
}

} // namespace

// constinit has the compiler insist on constant initialisation, so code that runs during static
// start-up can already read it.
constinit const Description kDescription{
    .rules = kRules,
    .chefStart = {497, 48},
    .servingPoints = {{{352, 57}, {429, 57}, {539, 57}, {663, 57}}},
    .stations = kStations,
    .walkThroughs = kWalkThroughs,
    .hints = kHints,
    .sounds = kSounds,
    .setupPlayArea = setupPlayArea,
};

} // namespace quillan::new_york

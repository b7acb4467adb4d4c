/*
 * Holds the fixed data of one restaurant and joins its stations to what they do, all handed on
 * through kDescription. Station identities tie the tables, the installers and kitchen.cpp
 * together, and the further slots of a machine count up from its first identity. Dishes form the
 * other link: what a cooker or filler makes is what the pairs of a topping look for. setupPlayArea
 * has the stations built and then installs the behaviour that names them.
 */
#include "restaurants/sheffield/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::sheffield {
namespace {

// Starts from the second-generation rules and changes these four alone, so a change to
// kSecondGeneration reaches this restaurant in everything else.
constexpr HouseRules kRules = amend(kSecondGeneration, [](HouseRules& rules) {
    rules.dustbinHintLift = 50;
    rules.levelDoneInterval = 0.2f;
    rules.leavers = Leavers::NotAwaited;
    rules.stopsBarsOnWin = false;
});

// A slot takes its machine's first identity plus its index, and the gaps in the enum leave just
// enough room: the pans are 11 and 12, and a third would land on 13, the tortilla pile. The second
// glass names kGlass as its step because the walk-throughs know the glasses by that identity
// alone.
constexpr StationRow kStations[] = {
    stillSlot(kBasket, 0, {500, -10}, {497, 42}, {480, 120}),
    stillSlot(kBasket, 1, {376, -10}, {381, 42}, {352, 120}),
    stillSlot(kBasket, 2, {621, -10}, {621, 42}, {602, 120}),
    {.id = kBunBasket, .chef = {649, -10}, .tick = {737, 84}, .squashes = false},
    {.id = kRoastTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kFishCakeTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kChutneyBowl, .chef = {378, -10}, .tick = {259, 95}},
    {.id = kShaker, .tap = OnTap::Direct, .hintDelay = 1},
    {.id = kGlass + 1, .chef = {646, 45}, .tick = {956, 279}, .bar = {940, 284}, .step = kGlass},
    {.id = kGlass, .chef = {646, 45}, .tick = {924, 346}, .bar = {909, 352}},
    {.id = kPuddingBowl, .chef = {646, 45}, .tick = {1054, 280}},
    stillSlot(kTava, 0, {649, -10}, {979, 194}, {983, 217}),
    stillSlot(kTava, 1, {649, -10}, {1086, 194}, {1083, 217}),
    {.id = kTortillaPile, .tap = OnTap::Direct},
    {.id = kFillingBowl, .chef = {649, -10}, .tick = {924, 50}},
    stillSlot(kPan, 0, {646, 22}, {813, 250}, {851, 263}),
    stillSlot(kPan, 1, {646, 45}, {796, 332}, {834, 345}),
    {.id = kBangerTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kMashBowl, .chef = {649, -10}, .tick = {881, 161}},
    {.id = kDoughBowl, .tap = OnTap::Direct},
    stillSlot(kWaffleIron, 0, {363, 42}, {239, 318}, {268, 346}),
    stillSlot(kWaffleIron, 1, {363, 42}, {121, 318}, {148, 346}),
    {.id = kStrawberryBowl, .chef = {363, 10}, .tick = {180, 248}},
    {.id = kCakeStand, .chef = {378, -10}, .tick = {91, 155}, .bar = {158, 156}, .keepsHint = true},
    {.id = kChocolateBowl, .chef = {363, 10}, .tick = {250, 216}},
    {.id = kDustbin, .chef = {546, -1}, .tick = {633, 190}},
    {.id = kFirstStoragePlate, .chef = {384, 87}, .tick = {386, 330}},
    {.id = kFirstStoragePlate + 1, .chef = {509, 87}, .tick = {509, 330}},
    {.id = kFirstStoragePlate + 2, .chef = {629, 87}, .tick = {630, 330}},
};

// A dish with an addition goes through all the steps of its base first: kToppedShake is shaker and
// glass, as for kShake, and then the pudding bowl. Machines stand here by their first slot.
constexpr WalkThrough kWalkThroughs[] = {
    {kMash, {kMashBowl, kServeStep}},
    {kBangers, {kBangerTray, kPan, kServeStep}},
    {kBangersAndMash, {kBangerTray, kPan, kMashBowl, kServeStep}},
    {kCake, {kCakeStand, kServeStep}},
    {kWaffle, {kDoughBowl, kWaffleIron, kServeStep}},
    {kStrawberryWaffle, {kDoughBowl, kWaffleIron, kStrawberryBowl, kServeStep}},
    {kChocolateWaffle, {kDoughBowl, kWaffleIron, kChocolateBowl, kServeStep}},
    {kBun, {kBunBasket, kServeStep}},
    {kRoast, {kRoastTray, kBasket, kServeStep}},
    {kRoastBurger, {kRoastTray, kBasket, kBunBasket, kServeStep}},
    {kFishCakes, {kFishCakeTray, kBasket, kServeStep}},
    {kChutneyFishCakes, {kFishCakeTray, kBasket, kChutneyBowl, kServeStep}},
    {kShake, {kShaker, kGlass, kServeStep}},
    {kToppedShake, {kShaker, kGlass, kPuddingBowl, kServeStep}},
    {kBurrito, {kTortillaPile, kTava, kFillingBowl, kServeStep}},
    {kRoti, {kTortillaPile, kTava, kServeStep}},
};

// Each step used in the walk-throughs has a row here, so a new step needs a text as well. The
// empty braces in the shaker and glass rows hold the third place, so that 0.5 lands in the fourth.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kBangerTray, "Tap On Sausage"},
    {kMashBowl, "Tap On Mash"},
    {kPan, "Now Tap On Frying Pan"},
    {kTortillaPile, "Tap On Raw Tortilla"},
    {kFillingBowl, "Add Ingredients", {0, 30}},
    {kTava, "Now Tap On Tava"},
    {kCakeStand, "Get The Cake"},
    {kWaffleIron, "Get The Waffle"},
    {kDoughBowl, "Tap On Waffle Dough"},
    {kStrawberryBowl, "Apply Strawberry Syrup"},
    {kChocolateBowl, "Apply Chocolate Syrup"},
    {kBasket, "Now Tap On Deep Fryer", {0, 20}},
    {kBunBasket, "Tap On Bun"},
    {kRoastTray, "Tap On Roast"},
    {kFishCakeTray, "Tap On Raw Fish Cakes"},
    {kChutneyBowl, "Add Green Chutney"},
    {kShaker, "Tap On Milkshake Maker", {}, 0.5f},
    {kGlass, "Get The Freakshake", {}, 0.5f},
    {kPuddingBowl, "Add Strawberry Pudding"},
};

// These names must match the ones given to the installers letter for letter, odd spellings
// included. The waffle release sound is the exception: it is played from addWaffleIron in
// kitchen.cpp.
constexpr const char* kSounds[] = {
    "shake pick_sheffield england.mp3",     "saussages pick_sheffield england.mp3", "cream add_sheffield england.mp3",
    "extra item add_sheffield england.mp3", "roti pick_sheffield england.mp3",      "cake pick_sheffield england.mp3",
    "waffle pick_sheffield england.mp3",    "deep fry pick_sheffield england.mp3",  "dustbin throw.mp3",
    "saussages fry_sheffield england.mp3",  "roti fry_sheffield england.mp3",       "cake cut_sheffield england.mp3",
    "waffle machine_sheffield england.mp3", "waffle release_sheffield england.mp3", "deep fry_sheffield england.mp3",
    "mixer run_sheffield england.mp3",
};

void installPansAndFryer(Kitchen& kitchen) {
    // Bangers and mash can be put together in either order. Fried bangers going onto kMash give
    // kBangersAndMash through mayGoOnto, and mash added to kBangers gives the same dish through
    // the pairs in installToppings.
    install(kitchen, Cooker{
                         .machine = kFryingPan,
                         .slots = {kPan, kPan + 1},
                         .sources = {{.identity = kBangerTray,
                                      .dish = kBangers,
                                      .sound = {"saussages fry_sheffield england.mp3"},
                                      .mayGoOnto = {{kMash, kBangersAndMash}}}},
                         .noSpaceAt = {804, 294},
                         .takeSound = "saussages pick_sheffield england.mp3",
                         .leavesBurntToFullHand = true,
                     });
    const CookingSound frying{"deep fry_sheffield england.mp3"};
    // One fryer serves two raw foods, so the source decides the dish: a basket filled from the
    // roast tray gives kRoast, one from the fish cake tray kFishCakes. Only the roast has a dish
    // to go onto, the bun.
    install(
        kitchen,
        Cooker{
            .machine = kDeepFryer,
            .slots = {kBasket, kBasket + 1, kBasket + 2},
            .sources = {{.identity = kRoastTray, .dish = kRoast, .sound = frying, .mayGoOnto = {{kBun, kRoastBurger}}},
                        {kFishCakeTray, kFishCakes, frying}},
            .noSpaceAt = {502, 138},
            .takeSound = "deep fry pick_sheffield england.mp3",
        });
}

void installGriddles(Kitchen& kitchen) {
    // What comes off the tava is kRoti, even for a burrito, and it turns into kBurrito when the
    // filling is added. Its cooking is timed as kBurrito all the same, so the time set for that
    // dish governs both.
    install(kitchen, Cooker{
                         .machine = kTavaStove,
                         .slots = {kTava, kTava + 1},
                         .sources = {{.identity = kTortillaPile,
                                      .dish = kRoti,
                                      .sound = {"roti fry_sheffield england.mp3"},
                                      .timedAs = kBurrito}},
                         .noSpaceAt = {1034, 197},
                         .takeSound = "roti pick_sheffield england.mp3",
                     });
    install(kitchen,
            Cooker{
                .machine = kWaffleMaker,
                .slots = {kWaffleIron, kWaffleIron + 1},
                .sources = {{kDoughBowl, kWaffle, {"waffle machine_sheffield england.mp3", {0, 0.05f}, {0.9f}}}},
                .noSpaceAt = {187, 338},
                .takeSound = "waffle pick_sheffield england.mp3",
            });
}

void installCakeAndShakes(Kitchen& kitchen) {
    install(kitchen, SelfRefiller{
                         .slots = {kCakeStand},
                         .dish = kCake,
                         .sound = {"cake cut_sheffield england.mp3", {0.05f}, {0.55f}},
                         .takeSound = "cake pick_sheffield england.mp3",
                     });
    // The filler names no machine: addGlass in kitchen.cpp ties each glass to a slot of
    // kMilkshakeMaker. The stagger must stay the constant that addGlass uses too, or the second
    // glass would spring up out of step with its filling.
    install(kitchen, BatchFiller{
                         .pot = kShaker,
                         .bowls = {kGlass, kGlass + 1},
                         .dish = kShake,
                         .sound = soundFrom(0.15f, "mixer run_sheffield england.mp3"),
                         .takeSound = "shake pick_sheffield england.mp3",
                         .noSpaceAt = {933, 329},
                         .stagger = kGlassGap,
                         .handOver = 0.3f,
                         .potStaysBusy = true,
                         .noSpaceWhileBusy = true,
                     });
}

// Each pair reads as the dish that is there and the dish it becomes: the bun basket turns kRoast
// into kRoastBurger. Mash and bun are also sold by themselves, so those two stations have a
// fallback dish; the rest have nothing to give without a base.
void installToppings(Kitchen& kitchen) {
    const char* solid = "extra item add_sheffield england.mp3";
    install(kitchen,
            Topping{.identity = kMashBowl, .pairs = {{kBangers, kBangersAndMash}}, .sound = solid, .fallback = kMash});
    install(kitchen,
            Topping{.identity = kBunBasket, .pairs = {{kRoast, kRoastBurger}}, .sound = solid, .fallback = kBun});
    install(kitchen, Topping{kFillingBowl, {{kRoti, kBurrito}}, solid});
    install(kitchen, Topping{kPuddingBowl, {{kShake, kToppedShake}}, solid});

    const char* runny = "cream add_sheffield england.mp3";
    // Both syrups pair with the plain kWaffle only. A waffle that has had one is a different dish,
    // found in no pair, so it can't take the second.
    install(kitchen, Topping{kStrawberryBowl, {{kWaffle, kStrawberryWaffle}}, runny});
    install(kitchen, Topping{kChocolateBowl, {{kWaffle, kChocolateWaffle}}, runny});
    install(kitchen, Topping{kChutneyBowl, {{kFishCakes, kChutneyFishCakes}}, runny});
}

void setupPlayArea(Kitchen& kitchen) {
    // This has to come first, since it adds the stations that the installers below refer to by
    // identity.
    buildKitchen(kitchen);
    installPansAndFryer(kitchen);
    installGriddles(kitchen);
    installCakeAndShakes(kitchen);
    installToppings(kitchen);
}

} // namespace

// The tables and rules are all constants, so constinit can hold this to being set up before any
// code runs. A table that needed work at start-up would stop it from compiling.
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

} // namespace quillan::sheffield

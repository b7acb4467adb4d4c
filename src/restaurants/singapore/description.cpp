/*
 * Holds the fixed data of a restaurant that serves drinks and ties each vessel to the glasses it
 * fills, all handed on through kDescription. A tap on a vessel fills glasses whose identities
 * count up from the first, and the rows of the further glasses name that first one as their step,
 * so one walk-through does for them all. BatchFiller and Pourer share out the vessels between
 * them. The nitro shaker has no fixed pace: paceShaker and shakerPace work it out from two flags
 * about the level.
 */
#include "restaurants/singapore/description.h"

#include "hud/level_boosters.h"
#include "play/level_state.h"
#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/dispenser.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/topping.h"

namespace quillan::singapore {
namespace {

// Everything not named here stays as in kSecondGeneration. noSpaceIsWrong is off for the house,
// but the juicer's filler sets its own to true.
constexpr HouseRules kRules = amend(kSecondGeneration, [](HouseRules& rules) {
    rules.customerLine = 350;
    rules.dustbinLine = 150;
    rules.noSpaceIsWrong = false;
    rules.minimumTip = 1;
    rules.minimumAutoServeTip = 1;
    rules.binAndPlatesRefuseHintTaps = true;
});

// Where a bar stands follows from how the drink is made. The juice cooks in its pot, so kJuicer
// has the bar and the orange glasses have none; the beer also cooks in its pot but asks for
// barsOnBowls, so there the glasses have them. The chef serves sling glasses 0 and 2 from the
// left, at 339, and 1 and 3 from the right, at 647.
constexpr StationRow kStations[] = {
    {.id = kNitroGlass, .chef = {297, -5}, .tick = {179, 83}, .bar = {162, 43}},
    {.id = kNitroGlass + 1, .chef = {297, -5}, .tick = {106, 83}, .bar = {88, 43}, .step = kNitroGlass},
    {.id = kNitroGlass + 2, .chef = {297, -5}, .tick = {33, 83}, .bar = {14, 43}, .step = kNitroGlass},
    {.id = kNitroBase, .chef = {297, -5}, .tap = OnTap::Direct, .squashes = false},
    {.id = kOrangeGlass + 2, .chef = {278, 69}, .tick = {139, 284}, .step = kOrangeGlass},
    {.id = kOrangeGlass + 1, .chef = {278, 69}, .tick = {247, 344}, .step = kOrangeGlass},
    {.id = kOrangeGlass, .chef = {278, 69}, .tick = {198, 307}},
    {.id = kJuicer, .chef = {278, 69}, .bar = {130, 436}, .tap = OnTap::Direct, .squashes = false},
    {.id = kCaneGlass, .chef = {672, 8}, .tick = {959, 96}, .bar = {938, 94}},
    {.id = kCaneGlass + 1, .chef = {672, 8}, .tick = {871, 96}, .bar = {851, 94}, .step = kCaneGlass},
    {.id = kSlingBottles, .chef = {486, -5}, .tap = OnTap::Direct, .squashes = false},
    {.id = kSlingGlass, .chef = {339, -5}, .tick = {324, 137}, .bar = {312, 168}},
    {.id = kSlingGlass + 1, .chef = {647, -5}, .tick = {721, 134}, .bar = {722, 171}, .step = kSlingGlass},
    {.id = kSlingGlass + 2, .chef = {339, -5}, .tick = {382, 166}, .bar = {383, 201}, .step = kSlingGlass},
    {.id = kSlingGlass + 3, .chef = {647, -5}, .bar = {656, 201}, .step = kSlingGlass},
    {.id = kBerries, .chef = {339, -10}, .squashes = false},
    {.id = kLemons, .chef = {647, -10}, .squashes = false},
    {.id = kCedarBottles, .chef = {297, -5}, .tick = {202, 160}, .squashes = false},
    {.id = kBeerGlass, .chef = {672, 8}, .tick = {814, 193}, .bar = {794, 192}},
    {.id = kBeerGlass + 1, .chef = {672, 8}, .tick = {897, 193}, .bar = {876, 192}, .step = kBeerGlass},
    {.id = kBeerGlass + 2, .chef = {672, 8}, .tick = {982, 193}, .bar = {962, 192}, .step = kBeerGlass},
    {.id = kCanePress, .chef = {672, 8}, .tap = OnTap::Direct, .squashes = false},
    {.id = kBarrel, .chef = {690, 52}, .tap = OnTap::Direct},
    {.id = kPinkGlass, .chef = {690, 52}, .tick = {872, 335}, .bar = {887, 384}, .answers = Answers::UnlessBusy},
    {.id = kPinkGlass + 1,
     .chef = {690, 52},
     .tick = {951, 292},
     .bar = {973, 331},
     .step = kPinkGlass,
     .answers = Answers::UnlessBusy},
    {.id = kPinkGlass + 2,
     .chef = {690, 52},
     .tick = {1050, 272},
     .bar = {1069, 315},
     .step = kPinkGlass,
     .answers = Answers::UnlessBusy},
    {.id = kPinkBowl, .chef = {690, 52}, .tap = OnTap::Direct, .squashes = false},
    {.id = kDustbin, .chef = {461, 4}, .tick = {522, 187}},
    {.id = kFirstStoragePlate, .chef = {363, 63}, .tick = {359, 309}},
    {.id = kFirstStoragePlate + 1, .chef = {489, 63}, .tick = {499, 309}},
    {.id = kFirstStoragePlate + 2, .chef = {618, 63}, .tick = {639, 309}},
};

// The two dressed slings repeat the steps of the plain one and add their fruit before serving. The
// cedar drink goes from bottle to customer with no glass between, since it needs no making.
constexpr WalkThrough kWalkThroughs[] = {
    {kOrangeJuice, {kJuicer, kOrangeGlass, kServeStep}},
    {kCedarDrink, {kCedarBottles, kServeStep}},
    {kPinkJuice, {kPinkBowl, kPinkGlass, kServeStep}},
    {kBeer, {kBarrel, kBeerGlass, kServeStep}},
    {kCaneJuice, {kCanePress, kCaneGlass, kServeStep}},
    {kSling, {kSlingBottles, kSlingGlass, kServeStep}},
    {kBerrySling, {kSlingBottles, kSlingGlass, kBerries, kServeStep}},
    {kLemonSling, {kSlingBottles, kSlingGlass, kLemons, kServeStep}},
    {kNitroCocktail, {kNitroBase, kNitroGlass, kServeStep}},
};

// The empty braces fill the third place so that 0.5 comes fourth. Rows without them, such as the
// one for the berries, leave both at their defaults.
constexpr HintRow kHints[] = {
    {kJuicer, "Start Juicer To Make Orange Juice", {}, 0.5f},
    {kOrangeGlass, "Now Take Orange Juice Glass", {}, 0.5f},
    {kCedarBottles, "Take The Cedar Bottle", {}, 0.5f},
    {kPinkBowl, "Tap On Mixing Bowl", {}, 0.5f},
    {kPinkGlass, "Now Take Juice Glass", {}, 0.5f},
    {kBarrel, "Tap On Beer Barrel", {}, 0.5f},
    {kBeerGlass, "Now Take Beer Glass", {}, 0.5f},
    {kCanePress, "Start Making Sugercane Juice", {20, 0}},
    {kCaneGlass, "Now Take Sugercane Juice Glass", {}, 0.5f},
    {kSlingBottles, "Tap On The Drink Bottle", {0, 25}},
    {kSlingGlass, "Now Take Singapore Sling Glass", {}, 0.5f},
    {kBerries, "Add Red Berries"},
    {kLemons, "Add Lemon Slice"},
    {kNitroBase, "Start Making Nitrogen Cocktail", {}, 0.5f},
    {kNitroGlass, "Now Take Nitrogen Cocktail Glass", {}, 0.5f},
};

// The blanks are part of the names: "mocktail  glass" has two of them, here and in the filler for
// the sling. Tidying one without the other would leave the sling asking for a sound that isn't in
// this list.
constexpr const char* kSounds[] = {
    "vodka shake_singapore food truck.mp3",
    "beer bottle pick_singapore food truck.mp3",
    "juice glass pick_singapore food truck.mp3",
    "falooda glass pick_singapore food truck.mp3",
    "beer glass pick_singapore food truck.mp3",
    "sugarcane juice glass pick_singapore food truck.mp3",
    "mocktail  glass pick_singapore food truck.mp3",
    "vodka glass pick_singapore food truck.mp3",
    "dustbin throw.mp3",
    "mixer run_singapore food truck.mp3",
    "falooda pour_singapore food truck.mp3",
    "beer pour_singapore food truck.mp3",
    "sugarcane machine_singapore food truck.mp3",
    "sugarcane juice pour 1 _singapore food truck.mp3",
    "sugarcane juice pour_singapore food truck.mp3",
    "vodka pour_singapore food truck.mp3",
};

void installMachines(Kitchen& kitchen) {
    // One run of the juicer is a single cooking in the pot for all three glasses, unlike the press
    // and the sling bottles further down, which don't ask for Cooks::InPot.
    install(kitchen, BatchFiller{.pot = kJuicer,
                                 .bowls = {kOrangeGlass, kOrangeGlass + 1, kOrangeGlass + 2},
                                 .dish = kOrangeJuice,
                                 .sound = {.name = "mixer run_singapore food truck.mp3", .lasting = {0.8f}},
                                 .takeSound = "juice glass pick_singapore food truck.mp3",
                                 .noSpaceAt = {190, 338},
                                 .cooks = BatchFiller::Cooks::InPot,
                                 .noSpaceIsWrong = true,
                                 .pouring = {0.25f}});
    // Made in the pot like the orange juice, but with a bar on each glass. The bar positions in
    // the three kBeerGlass rows are there for this, and kBarrel has none.
    install(kitchen, BatchFiller{.pot = kBarrel,
                                 .bowls = {kBeerGlass, kBeerGlass + 1, kBeerGlass + 2},
                                 .dish = kBeer,
                                 .sound = {"beer pour_singapore food truck.mp3", {0.25f, 0.45f}, {0.8f}},
                                 .takeSound = "beer glass pick_singapore food truck.mp3",
                                 .noSpaceAt = {867, 230},
                                 .ready = {1.02f, 0.3f},
                                 .cooks = BatchFiller::Cooks::InPot,
                                 .barsOnBowls = true});
    install(kitchen, BatchFiller{.pot = kCanePress,
                                 .bowls = {kCaneGlass, kCaneGlass + 1},
                                 .dish = kCaneJuice,
                                 .sound = {"sugarcane machine_singapore food truck.mp3"},
                                 .takeSound = "sugarcane juice glass pick_singapore food truck.mp3",
                                 .noSpaceAt = {917, 90},
                                 .potStaysBusy = true});
    // Four glasses need four identities in a row from kSlingGlass, each with a station row of its
    // own. What they hold is the plain kSling, the only dish that the berries and the lemons can
    // be added to.
    install(kitchen, BatchFiller{.pot = kSlingBottles,
                                 .bowls = {kSlingGlass, kSlingGlass + 1, kSlingGlass + 2, kSlingGlass + 3},
                                 .dish = kSling,
                                 .sound = {"sugarcane juice pour_singapore food truck.mp3", {0, 0.1f}, {0.9f}},
                                 .takeSound = "mocktail  glass pick_singapore food truck.mp3",
                                 .noSpaceAt = {518, 104},
                                 .potStaysBusy = true});
}

/// The shaker spends a quarter of a glass's time on its way there, and the rest on pouring and righting itself.
void paceShaker(Pourer& shaker) {
    // A glass's time is a share of the cook time plus some seconds. Without cooking time the share
    // is 0 and a flat 0.1 seconds remains; otherwise it is the whole time, less 0.2 seconds while
    // a hint is available.
    const Timing glass = isNoCookingTime ? Timing{0, 0.1f} : Timing{1, isHintAvailable ? -0.2f : 0};
    shaker.leadIn = shakerPace().shake;
    // Share and seconds are split alike, so the two parts always add up to the glass's time. With
    // 4 seconds of cooking and a hint available that is 3.8: 0.95 on the way and 2.85 pouring.
    shaker.approach = {0.25f * glass.share, 0.25f * glass.plus};
    shaker.pouring = {0.75f * glass.share, 0.75f * glass.plus};
    shaker.returnSeconds = shakerPace().wayBack;
    // The extra second goes only with the slowest pace, when neither flag is set and the shake
    // takes 0.9 seconds.
    shaker.extraCookSeconds = isNoCookingTime || isHintAvailable ? 0 : 1;
}

void installPourers(Kitchen& kitchen) {
    // The bowl's lead-in and return are the same in every level, so they are given as plain
    // numbers and no pace is needed.
    install(kitchen, Pourer{.jug = kPinkBowl,
                            .glasses = {kPinkGlass, kPinkGlass + 1, kPinkGlass + 2},
                            .dish = kPinkJuice,
                            .sound = {"falooda pour_singapore food truck.mp3", {0.5f}, {0.5f}},
                            .takeSound = "falooda glass pick_singapore food truck.mp3",
                            .noSpaceAt = {902, 329},
                            .leadIn = 0.3f,
                            .returnSeconds = 0.2f});
    // The lead-in and return are left out here because paceShaker sets them, along with the
    // approach, the pouring and the extra cook time. The flags are read when it is called, so
    // numbers worked out here would go stale as soon as either changed.
    install(kitchen, Pourer{.jug = kNitroBase,
                            .glasses = {kNitroGlass, kNitroGlass + 1, kNitroGlass + 2},
                            .dish = kNitroCocktail,
                            .sound = {"vodka pour_singapore food truck.mp3", {0.1f}, {0.49f}},
                            .takeSound = "vodka glass pick_singapore food truck.mp3",
                            .noSpaceAt = {87, 115},
                            .pace = paceShaker});
}

void setupPlayArea(Kitchen& kitchen) {
    // The stations have to be there before the lines below give them something to do.
    buildKitchen(kitchen);
    installMachines(kitchen);
    installPourers(kitchen);
    install(kitchen, Dispenser{{kCedarBottles}, kCedarDrink, "beer bottle pick_singapore food truck.mp3"});
    // Neither fruit has a fallback, so by itself it makes no dish. Each pairs with the plain sling
    // alone: a kBerrySling is in no pair, so lemon can't follow berries, nor the other way round.
    install(kitchen, Topping{kBerries, {{kSling, kBerrySling}}});
    install(kitchen, Topping{kLemons, {{kSling, kLemonSling}}});
}

} // namespace

ShakerPace shakerPace() {
    // Asked first, so having no cooking time wins over an available hint: the shake then takes 0.1
    // seconds and not 0.5. paceShaker tests the flags in the same order, and the two must agree
    // for the shaker's movements to fit together.
    if (isNoCookingTime)
        return {0.1f, 0.05f};
    return isHintAvailable ? ShakerPace{0.5f, 0.1f} : ShakerPace{0.9f, 0.3f};
}

// The play area is given as a function, so this constant can be complete before the program starts
// while the stations are made only when a kitchen is passed in.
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

} // namespace quillan::singapore

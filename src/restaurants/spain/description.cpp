/*
 * Describes the Spanish kitchen as constant tables plus one setup function, gathered in
 * kDescription. The tables give each station's places and tap behaviour, the steps towards each
 * dish, the hint for each step and the sounds. setupPlayArea builds the scenery and then installs
 * the behaviour: cookers, pourers and toppings. Tables and installers are linked only by station
 * identities and dish names, so a new station or dish usually needs an entry in several of them.
 */
#include "restaurants/spain/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/topping.h"

namespace quillan::spain {
namespace {

// Starts from the third generation's rules and changes just these three, so later changes to the
// shared set reach this kitchen too.
constexpr HouseRules kRules = amend(kThirdGeneration, [](HouseRules& rules) {
    rules.directTapDelay = 0.2f;
    rules.hintDelay = 0;
    rules.arrivalNeedsOwnStep = true;
});

/// A glass or a bowl, which takes no tap while the jug or the torch is over it.
constexpr StationRow pouredRow(int first, int index, Vec2 chef, Vec2 tick, Vec2 bar) {
    return {.id = first + index, .chef = chef, .tick = tick, .bar = bar, .step = first, .answers = Answers::UnlessBusy};
}

// Rows follow what the installers do with a station. The four cooker trays, the jug and the
// mixture bowl act directly on a tap and have no places for the chef or the tick. Rows with a bar
// are the slots where something cooks or is poured. The second and later pans and karahis name the
// first as their step, as pouredRow does for glasses and bowls.
constexpr StationRow kStations[] = {
    {.id = kCreamCan, .chef = {673, 22}, .tick = {1036, 327}},
    {.id = kBlueberryBowl, .chef = {673, 22}, .tick = {1085, 250}},
    pouredRow(kCremaBowl, 0, {673, 22}, {982, 247}, {989, 281}),
    pouredRow(kCremaBowl, 1, {681, 39}, {948, 322}, {956, 350}),
    {.id = kMixtureBowl, .tap = OnTap::Direct},
    {.id = kGasTorch, .tap = OnTap::None},
    {.id = kPan, .chef = {690, 1}, .tick = {835, 204}, .bar = {860, 238}, .squashes = false},
    {.id = kPan + 1, .chef = {679, 59}, .tick = {803, 302}, .bar = {813, 333}, .step = kPan, .squashes = false},
    {.id = kTortillaTray, .tap = OnTap::Direct},
    {.id = kCroquettesTray, .tap = OnTap::Direct},
    {.id = kGarnishBoard, .chef = {584, 0}, .tick = {591, 31}},
    {.id = kBreadBoard, .chef = {382, 0}, .tick = {390, 30}},
    {.id = kKarahi, .chef = {353, 6}, .tick = {359, 125}, .bar = {382, 160}, .squashes = false},
    {.id = kKarahi + 1, .chef = {479, 6}, .tick = {490, 125}, .bar = {510, 160}, .step = kKarahi, .squashes = false},
    {.id = kKarahi + 2, .chef = {603, 6}, .tick = {628, 125}, .bar = {650, 160}, .step = kKarahi, .squashes = false},
    {.id = kAlbondigasTray, .tap = OnTap::Direct},
    {.id = kFabadaTray, .tap = OnTap::Direct},
    pouredRow(kGlass, 0, {324, 45}, {195, 335}, {205, 309}),
    pouredRow(kGlass, 1, {324, 45}, {153, 294}, {160, 272}),
    pouredRow(kGlass, 2, {324, 45}, {94, 293}, {97, 262}),
    {.id = kSangriaJug, .tap = OnTap::Direct},
    {.id = kSausageTray, .chef = {314, 2}, .tick = {180, 180}},
    {.id = kEggPlate, .chef = {314, 2}, .tick = {57, 180}},
    {.id = kBreadGriddle, .chef = {314, 2}, .tick = {127, 66}},
    {.id = kDustbin, .chef = {568, 3}, .tick = {640, 205}},
    {.id = kFirstStoragePlate, .chef = {360, 70}, .tick = {377, 320}},
    {.id = kFirstStoragePlate + 1, .chef = {488, 70}, .tick = {507, 320}},
    {.id = kFirstStoragePlate + 2, .chef = {614, 70}, .tick = {637, 320}},
};

// Each row is a dish and the stations to tap in order, closing with kServeStep. Groups appear by
// their first identity. The order must be one that the toppings accept: sausage, for example,
// comes after the egg because its topping only fits kEggBenedict.
constexpr WalkThrough kWalkThroughs[] = {
    {kEggBenedict, {kBreadGriddle, kEggPlate, kServeStep}},
    {kSausageBenedict, {kBreadGriddle, kEggPlate, kSausageTray, kServeStep}},
    {kSangria, {kSangriaJug, kGlass, kServeStep}},
    {kFabada, {kFabadaTray, kKarahi, kServeStep}},
    {kFabadaWithBread, {kFabadaTray, kKarahi, kBreadBoard, kServeStep}},
    {kAlbondigas, {kAlbondigasTray, kKarahi, kServeStep}},
    {kEspecialAlbondigas, {kAlbondigasTray, kKarahi, kGarnishBoard, kServeStep}},
    {kCroquettes, {kCroquettesTray, kPan, kServeStep}},
    {kTortilla, {kTortillaTray, kPan, kServeStep}},
    {kCrema, {kMixtureBowl, kCremaBowl, kServeStep}},
    {kBlueberryCrema, {kMixtureBowl, kCremaBowl, kBlueberryBowl, kServeStep}},
    {kDeliciosaCrema, {kMixtureBowl, kCremaBowl, kBlueberryBowl, kCreamCan, kServeStep}},
};

// Looked up by step, so a group of like stations has one row under its first identity. Each step
// used in kWalkThroughs has a row here; a new step needs one too.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kBreadGriddle, "Tap On Bread"},
    {kEggPlate, "Add Fried Eggs"},
    {kSausageTray, "Now Add Sausage"},
    {kSangriaJug, "Tap On Jug"},
    {kGlass, "Get The Glass"},
    {kKarahi, "Now Tap On Karahi"},
    {kFabadaTray, "Tap On Ingredients"},
    {kBreadBoard, "Add Bread"},
    {kAlbondigasTray, "Tap On Meatballs N veg"},
    {kGarnishBoard, "Add Other Ingredients"},
    {kPan, "Now Tap On Frying Pan"},
    {kCroquettesTray, "Tap On Raw Croquettes"},
    {kTortillaTray, "Tap On Ingredients"},
    {kMixtureBowl, "Tap On Mixture"},
    {kGasTorch, "Now Tap On Gas Torch"},
    {kBlueberryBowl, "Put Blueberry On It"},
    {kCreamCan, "Apply Cream"},
    {kCremaBowl, "Tap On The Bowl"},
};

// Each file name that the installers below use is listed here with the same spelling, odd ones
// included, so a change to one has to be made in both places.
constexpr const char* kSounds[] = {
    "tea pick_china food truck.mp3",
    "waffle pick_sheffield england.mp3",
    "pitayas pick_maxico guadalajara.mp3",
    "bbq pick_maxico guadalajara.mp3",
    "extra item add_maxico guadalajara.mp3",
    "sauce_maxico guadalajara.mp3",
    "dustbin throw.mp3",
    "tea pour_china food truck.mp3",
    "birria boil_maxico guadalajara.mp3",
    "saussages fry_sheffield england.mp3",
    "roti fry_sheffield england.mp3",
    "gas_spanish_barcelona.mp3",
};

// Each cooker is a set of slots shared by its sources. Fabada and albondigas compete for the same
// three karahis, and croquettes and tortilla for the same two pans, so one dish can fill the slots
// that the other needs.
void installCookers(Kitchen& kitchen) {
    const CookingSound stewing = soundFrom(kSoundLag, "birria boil_maxico guadalajara.mp3");
    install(kitchen,
            Cooker{
                .machine = kKarahiMachine,
                .slots = {kKarahi, kKarahi + 1, kKarahi + 2},
                .sources =
                    {{.identity = kFabadaTray, .dish = kFabada, .sound = stewing, .noSpaceAt = Vec2{261, 100}},
                     {.identity = kAlbondigasTray, .dish = kAlbondigas, .sound = stewing, .noSpaceAt = Vec2{721, 100}}},
                .takeSound = "waffle pick_sheffield england.mp3",
            });
    // Unlike the karahis, where both dishes share one sound, each source here brings its own
    // frying sound.
    install(kitchen, Cooker{
                         .machine = kFryingPan,
                         .slots = {kPan, kPan + 1},
                         .sources = {{.identity = kCroquettesTray,
                                      .dish = kCroquettes,
                                      .sound = soundFrom(kSoundLag, "saussages fry_sheffield england.mp3"),
                                      .noSpaceAt = Vec2{817, 64}},
                                     {.identity = kTortillaTray,
                                      .dish = kTortilla,
                                      .sound = soundFrom(kSoundLag, "roti fry_sheffield england.mp3"),
                                      .noSpaceAt = Vec2{922, 64}}},
                         .takeSound = "pitayas pick_maxico guadalajara.mp3",
                     });
}

void installJugAndTorch(Kitchen& kitchen) {
    // One tap on the jug serves the glasses without the per-glass tap that the mixture asks for
    // below.
    install(kitchen, Pourer{
                         .jug = kSangriaJug,
                         .glasses = {kGlass, kGlass + 1, kGlass + 2},
                         .dish = kSangria,
                         .sound = {.name = "tea pour_china food truck.mp3", .after = {0.1f}, .lasting = {0.59f}},
                         .takeSound = "tea pick_china food truck.mp3",
                         .noSpaceAt = {128, 355},
                         .leadIn = 0.3f,
                     });
    // The mixture sends the torch from bowl to bowl as a jug goes from glass to glass.
    install(kitchen, Pourer{
                         .jug = kMixtureBowl,
                         .glasses = {kCremaBowl, kCremaBowl + 1},
                         .dish = kCrema,
                         .noSpaceAt = {1063, 128},
                         .leadIn = 0.01f,
                         .needsTapPerGlass = true,
                         .restartsOnTap = true,
                         .carrier = kGasTorch,
                     });
}

// A pair reads as the dish on the plate and what it becomes when this topping is added. A fallback
// names the plain item used when no pair fits; toppings without one only add to an existing dish.
void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_maxico guadalajara.mp3";
    // Bread and egg can come in either order: egg first leaves kPlainEgg, which bread turns into
    // kEggBenedict, and bread first leaves kPlainBread, which the egg turns into the same dish.
    install(kitchen, Topping{.identity = kBreadGriddle, .pairs = {{kPlainEgg, kEggBenedict}}, .fallback = kPlainBread});
    install(
        kitchen,
        Topping{.identity = kEggPlate, .pairs = {{kPlainBread, kEggBenedict}}, .sound = sound, .fallback = kPlainEgg});
    install(kitchen, Topping{kSausageTray, {{kEggBenedict, kSausageBenedict}}, sound});
    install(kitchen, Topping{kBreadBoard, {{kFabada, kFabadaWithBread}}, sound});
    install(kitchen, Topping{kGarnishBoard, {{kAlbondigas, kEspecialAlbondigas}}, sound});
    // Blueberry and cream also work in either order. Crema with cream first is kCremaWithCream, an
    // in-between dish with no walk-through, and blueberry then makes it kDeliciosaCrema; the next
    // topping holds the other route.
    install(kitchen, Topping{kBlueberryBowl, {{kCrema, kBlueberryCrema}, {kCremaWithCream, kDeliciosaCrema}}, sound});
    install(kitchen, Topping{kCreamCan,
                             {{kCrema, kCremaWithCream}, {kBlueberryCrema, kDeliciosaCrema}},
                             "sauce_maxico guadalajara.mp3"});
}

// The kitchen is built first because the installers then refer to its stations by identity.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installJugAndTorch(kitchen);
    installToppings(kitchen);
}

} // namespace

// With constinit the build fails if any part would need work at run time, so other static objects
// can use this description whatever the order of initialisation.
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

} // namespace quillan::spain

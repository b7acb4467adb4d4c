/*
 * Describes the Kabul restaurant as data for the shared kitchen code. kDescription gathers the
 * constant tables and points to setupPlayArea, which builds the kitchen and installs the behaviour
 * of its stations. The ids tie these together: one id can mark a row in kStations, a step in the
 * walk-throughs and hints, and a source, slot or shelf in the installers. A dish comes from a
 * source, is cooked or poured, may be changed by a topping and is then served.
 */
#include "restaurants/afghanistan/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/topping.h"

namespace quillan::afghanistan {
namespace {

// A copy of kFourthGeneration with one field changed, made at compile time so that the constant
// kDescription can use it.
constexpr HouseRules kRules = amend(kFourthGeneration, [](HouseRules& rules) { rules.unburnOnSecondChance = false; });

/// An empty bowl is out of sight.
constexpr StationRow bowlRow(int index, Vec2 tick) {
    // The bowls' ids count up from kKhurmaBowl, and all three name kKhurmaBowl as their step, so
    // one walk-through step and one hint serve them all. Only the tick differs between them.
    return {.id = kKhurmaBowl + index,
            .chef = {342, 47},
            .tick = tick,
            .step = kKhurmaBowl,
            .answers = Answers::WhenReady,
            .ignoredIfUnready = true};
}

// Where a station exists several times, its ids count up from the first. The further kebab plates,
// karahis, fry pans and woks name that first id as their step, because the walk-throughs and hints
// mention no other. The rows with OnTap::Direct have no chef or tick position; the remaining rows
// have both.
constexpr StationRow kStations[] = {
    bowlRow(0, {239, 260}),
    bowlRow(1, {148, 260}),
    bowlRow(2, {57, 260}),
    {.id = kKhurmaPot, .bar = {70, 400}, .tap = OnTap::Direct},
    {.id = kKebabPlate, .chef = {338, 20}, .tick = {188, 160}},
    {.id = kKebabPlate + 1, .chef = {338, 20}, .tick = {118, 160}, .step = kKebabPlate},
    {.id = kKebabPlate + 2, .chef = {338, 20}, .tick = {49, 160}, .step = kKebabPlate},
    {.id = kGrill, .bar = {178, 49}, .tap = OnTap::Direct, .squashes = false},
    {.id = kVegetableTray, .chef = {338, 20}, .tick = {267, 165}},
    {.id = kPulaoTray, .tap = OnTap::Direct},
    {.id = kMantuTray, .tap = OnTap::Direct},
    {.id = kGravyPot, .chef = {338, 20}, .tick = {281, 78}},
    {.id = kSlawBowl, .chef = {672, 0}, .tick = {777, 54}},
    {.id = kKarahi, .chef = {514, 5}, .tick = {522, 141}, .bar = {548, 176}},
    {.id = kKarahi + 1, .chef = {632, 5}, .tick = {658, 141}, .bar = {678, 176}, .step = kKarahi},
    {.id = kKarahi + 2, .chef = {393, 5}, .tick = {390, 141}, .bar = {408, 176}, .step = kKarahi},
    {.id = kChutneyBowl, .chef = {659, 42}, .tick = {765, 244}},
    {.id = kYogurtBowl, .chef = {659, 42}, .tick = {752, 324}},
    {.id = kSprinkleBowl, .chef = {669, 14}, .tick = {785, 161}},
    {.id = kFryPan, .chef = {669, 14}, .tick = {911, 235}, .bar = {913, 268}},
    {.id = kFryPan + 1, .chef = {659, 42}, .tick = {877, 328}, .bar = {883, 346}, .step = kFryPan},
    {.id = kWok, .chef = {669, 14}, .tick = {1057, 240}, .bar = {1068, 279}},
    {.id = kWok + 1, .chef = {659, 42}, .tick = {1005, 330}, .bar = {1000, 370}, .step = kWok},
    {.id = kBolaniTray, .tap = OnTap::Direct},
    {.id = kDoughBowl, .tap = OnTap::Direct},
    {.id = kDustbin, .chef = {567, 6}, .tick = {631, 210}},
    {.id = kFirstStoragePlate, .chef = {370, 57}, .tick = {374, 320}},
    {.id = kFirstStoragePlate + 1, .chef = {506, 57}, .tick = {507, 320}},
    {.id = kFirstStoragePlate + 2, .chef = {638, 57}, .tick = {637, 320}},
};

// Each row is a dish and the steps to it, in order, ending with kServeStep. A dish with a topping
// repeats the steps of its plain form and adds the topping just before serving: kMantu is tray,
// karahi, serve, and kMantuWithGravy is tray, karahi, gravy pot, serve. These steps have to agree
// with the sources and toppings installed below.
constexpr WalkThrough kWalkThroughs[] = {
    {kSheerKhurma, {kKhurmaPot, kKhurmaBowl, kServeStep}},
    {kKebab, {kGrill, kKebabPlate, kServeStep}},
    {kVegKebab, {kGrill, kKebabPlate, kVegetableTray, kServeStep}},
    {kMantu, {kMantuTray, kKarahi, kServeStep}},
    {kMantuWithGravy, {kMantuTray, kKarahi, kGravyPot, kServeStep}},
    {kPulao, {kPulaoTray, kKarahi, kServeStep}},
    {kPulaoWithSlaw, {kPulaoTray, kKarahi, kSlawBowl, kServeStep}},
    {kBolani, {kBolaniTray, kFryPan, kServeStep}},
    {kBolaniWithChutney, {kBolaniTray, kFryPan, kChutneyBowl, kServeStep}},
    {kBolaniWithYogurt, {kBolaniTray, kFryPan, kYogurtBowl, kServeStep}},
    {kGoshEFil, {kDoughBowl, kWok, kServeStep}},
    {kSprinkledGoshEFil, {kDoughBowl, kWok, kSprinkleBowl, kServeStep}},
};

// Looked up by step, not by dish, so a text must suit each dish that passes the step: the karahi's
// serves both mantu and pulao. Every step used in kWalkThroughs has a row here. In the pot's row,
// the empty braces hold the third place so that 0.5 lands in the fourth.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kKhurmaPot, "Tap On Sheer Khurma Pot", {}, 0.5f},
    {kKhurmaBowl, "Take Sheer Khurma Bowl"},
    {kGrill, "Tap On Kebab Grill"},
    {kKebabPlate, "Take Chopan Kebab"},
    {kVegetableTray, "Now Add Vegetables"},
    {kKarahi, "Now Tap On Karahi"},
    {kMantuTray, "Tap On Dough N Ingredients"},
    {kGravyPot, "Add Chana Gravy"},
    {kPulaoTray, "Tap On Rice N Meat", {0, 45}},
    {kSlawBowl, "Add Carrot Slaw"},
    {kBolaniTray, "Tap On Dough N Ingredients", {15, -5}},
    {kChutneyBowl, "Add Green Chutney"},
    {kYogurtBowl, "Add Yogurt"},
    {kFryPan, "Now Tap On Fry Pan"},
    {kDoughBowl, "Tap On Dough", {20, 0}},
    {kWok, "Now Tap On Wok"},
    {kSprinkleBowl, "Sprinkle Powder Pistachios N Sugar"},
};

// The sounds that the installers below name are listed here with the same spelling, so a renamed
// file has to change in both places.
constexpr const char* kSounds[] = {
    "chicken pick_china food truck.mp3",
    "bbq pick_china food truck.mp3",
    "steam pick_china food truck.mp3",
    "sweet pick_china food truck.mp3",
    "extra item add_china food truck.mp3",
    "cream add_china food truck.mp3",
    "dustbin throw.mp3",
    "deep fry_sheffield england.mp3",
    "saussages fry_sheffield england.mp3",
    "steam_china food truck.mp3",
    "steam release_china food truck.mp3",
    "bbq_china food truck.mp3",
    "tea pour_china food truck.mp3",
};

// These two stations fill several places from one: the pot has three bowls, the grill three
// plates.
void installPotAndGrill(Kitchen& kitchen) {
    // The bowls are the same three ids that bowlRow gives out, and kSheerKhurma is the dish that
    // they hold.
    install(kitchen, BatchFiller{
                         .pot = kKhurmaPot,
                         .bowls = {kKhurmaBowl, kKhurmaBowl + 1, kKhurmaBowl + 2},
                         .dish = kSheerKhurma,
                         .sound = {.name = "tea pour_china food truck.mp3", .after = {0.3f}, .lasting = {0.65f}},
                         .takeSound = "sweet pick_china food truck.mp3",
                         .noSpaceAt = {114, 355},
                         .stagger = kPopGap,
                         .cooks = BatchFiller::Cooks::InPot,
                         .handOver = kPopSeconds,
                         .dropsBusyTap = true,
                     });
    // The grill is both the only slot and its own source, so kebabs need no tray. They come to
    // rest on the three plates, and kVegetableTray can then turn a kebab into kVegKebab.
    install(kitchen, HoldingOven{
                         .oven = {.machine = kGrillMachine,
                                  .slots = {kGrill},
                                  .sources = {{kGrill, kKebab, soundFrom(kSoundLag, "bbq_china food truck.mp3")}}},
                         .shelves = {kKebabPlate, kKebabPlate + 1, kKebabPlate + 2},
                         .fillsAllShelves = true,
                         .noShelfAt = Vec2{135, 70},
                         .shelfSound = "steam pick_china food truck.mp3",
                     });
}

// The three cookers differ in their slots and sources. Each source names the tray or bowl that is
// tapped and the plain dish that comes of it; the toppings take over from there.
void installCookers(Kitchen& kitchen) {
    const CookingSound steaming = soundFrom(kSoundLag, "steam_china food truck.mp3");
    // Two trays share the three karahis, so mantu and pulao compete for the same slots. The pulao
    // tray brings its own noSpaceAt, x 542 instead of the cooker's 524; the mantu tray leaves it
    // out.
    install(kitchen,
            Cooker{
                .machine = kKarahiMachine,
                .slots = {kKarahi, kKarahi + 1, kKarahi + 2},
                .sources = {{kMantuTray, kMantu, steaming},
                            {.identity = kPulaoTray, .dish = kPulao, .sound = steaming, .noSpaceAt = Vec2{542, 100}}},
                .noSpaceAt = {524, 100},
                .takeSound = "bbq pick_china food truck.mp3",
            });
    // Bolani is the one dish of the two fry pans. Its chutney and yogurt forms begin as this same
    // kBolani.
    install(kitchen,
            Cooker{
                .machine = kFryPanMachine,
                .slots = {kFryPan, kFryPan + 1},
                .sources = {{kBolaniTray, kBolani, soundFrom(kSoundLag, "saussages fry_sheffield england.mp3")}},
                .noSpaceAt = {894, 281},
                .takeSound = "chicken pick_china food truck.mp3",
            });
    install(kitchen, Cooker{
                         .machine = kWokMachine,
                         .slots = {kWok, kWok + 1},
                         .sources = {{kDoughBowl, kGoshEFil, soundFrom(kSoundLag, "deep fry_sheffield england.mp3")}},
                         .noSpaceAt = {1040, 287},
                         .takeSound = "chicken pick_china food truck.mp3",
                     });
}

// Each pair holds the plain dish and what the topping makes of it. The plain one must be a dish
// that a cooker or the grill turns out, and the result is the one that kWalkThroughs lists with
// that topping.
void installToppings(Kitchen& kitchen) {
    const char* sound = "extra item add_china food truck.mp3";
    install(kitchen, Topping{kVegetableTray, {{kKebab, kVegKebab}}, sound});
    install(kitchen, Topping{kGravyPot, {{kMantu, kMantuWithGravy}}, sound});
    install(kitchen, Topping{kSlawBowl, {{kPulao, kPulaoWithSlaw}}, sound});
    install(kitchen, Topping{kChutneyBowl, {{kBolani, kBolaniWithChutney}}, sound});
    // Starts from kBolani, as the chutney does, and there is no pair for a bolani that already has
    // chutney, so the two are alternatives. It is also the one topping with a sound of its own.
    install(kitchen, Topping{kYogurtBowl, {{kBolani, kBolaniWithYogurt}}, "cream add_china food truck.mp3"});
    install(kitchen, Topping{kSprinkleBowl, {{kGoshEFil, kSprinkledGoshEFil}}, sound});
}

// The kitchen is built first, and the stations are then installed into it.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installPotAndGrill(kitchen);
    installCookers(kitchen);
    installToppings(kitchen);
}

} // namespace

// constinit makes the compiler reject an initialiser that would need to run at start-up, so the
// description is complete before any dynamic initialisation. The tables it refers to are constants
// of this namespace and live as long as the program.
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

} // namespace quillan::afghanistan

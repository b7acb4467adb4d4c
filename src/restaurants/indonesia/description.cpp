/*
 * Describes the Indonesian kitchen as data and wires up its rules. The constant tables give each
 * station's places, the tutorial's steps, their hints and the sounds, and kDescription gathers
 * them for the shared code. setupPlayArea then builds the scene and installs cookers, pots and
 * toppings, which refer to stations by the same identities as the tables. A new dish therefore
 * touches several spots: a walk-through, hints for its steps, and the cooker, pot or topping that
 * makes it.
 */
#include "restaurants/indonesia/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::indonesia {
namespace {

// Rows marked Direct give no places for chef, tick or bar. The others say where the chef stands
// and where the tick goes, and a bar is given where something cooks or fills. The second and third
// places of a machine name the first as their step, because walk-throughs and hints list just that
// one: kKarahi stands for kKarahi + 1 too.
constexpr StationRow kStations[] = {
    {.id = kChickenTray, .tap = OnTap::Direct},
    {.id = kRawonTray, .tap = OnTap::Direct},
    {.id = kKarahi, .chef = {424, 0}, .tick = {429, 128}, .bar = {457, 161}},
    {.id = kKarahi + 1, .chef = {545, 0}, .tick = {568, 128}, .bar = {597, 161}, .step = kKarahi},
    {.id = kRiceBasket, .chef = {684, 0}, .tick = {801, 154}},
    {.id = kSauceBowl, .chef = {684, 0}, .tick = {904, 154}},
    {.id = kGrillSlot, .chef = {667, 15}, .tick = {818, 241}, .bar = {857, 251}, .squashes = false},
    {.id = kGrillSlot + 1,
     .chef = {662, 77},
     .tick = {792, 317},
     .bar = {825, 330},
     .step = kGrillSlot,
     .squashes = false},
    {.id = kSatayTray, .tap = OnTap::Direct},
    {.id = kFishTray, .tap = OnTap::Direct},
    {.id = kFryer, .chef = {684, 0}, .tick = {1040, 158}, .bar = {1068, 189}},
    {.id = kPopiahTray, .tap = OnTap::Direct},
    {.id = kBaksoBowl, .chef = {662, 77}, .tick = {913, 337}, .bar = {916, 343}},
    {.id = kBaksoBowl + 1, .chef = {662, 77}, .tick = {963, 268}, .bar = {965, 277}, .step = kBaksoBowl},
    {.id = kBaksoBowl + 2, .chef = {662, 77}, .tick = {1052, 256}, .bar = {1050, 259}, .step = kBaksoBowl},
    {.id = kBaksoPot, .tap = OnTap::None},
    {.id = kFryPan, .chef = {331, 0}, .tick = {189, 179}, .bar = {228, 190}},
    {.id = kFryPan + 1, .chef = {331, 0}, .tick = {59, 179}, .bar = {100, 195}, .step = kFryPan},
    {.id = kGlass, .chef = {337, 41}, .tick = {201, 261}, .bar = {211, 245}},
    {.id = kGlass + 1, .chef = {337, 41}, .tick = {253, 283}, .bar = {259, 280}, .step = kGlass},
    {.id = kGlass + 2, .chef = {337, 41}, .tick = {273, 346}, .bar = {276, 329}, .step = kGlass},
    {.id = kDessertPot, .tap = OnTap::Direct},
    {.id = kBreadfruitTray, .tap = OnTap::Direct},
    {.id = kBananaTray, .tap = OnTap::Direct},
    {.id = kDustbin, .chef = {564, 2}, .tick = {633, 197}},
    {.id = kFirstStoragePlate, .chef = {365, 42}, .tick = {381, 323}},
    {.id = kFirstStoragePlate + 1, .chef = {494, 45}, .tick = {511, 323}},
    {.id = kFirstStoragePlate + 2, .chef = {634, 39}, .tick = {634, 323}},
};

// Each walk-through lists the stations in the order the player taps them and ends with kServeStep.
// Satay with sauce goes tray, grill, sauce bowl, serve, which is the plain satay's path plus one
// stop. Bakso starts at its bowl, since the bowls refill themselves. A step used here needs a row
// in kHints.
constexpr WalkThrough kWalkThroughs[] = {
    {kBreadfruit, {kBreadfruitTray, kFryPan, kServeStep}},
    {kPisangGoreng, {kBananaTray, kFryPan, kServeStep}},
    {kRawon, {kRawonTray, kKarahi, kServeStep}},
    {kChickenFeetSoup, {kChickenTray, kKarahi, kServeStep}},
    {kBakso, {kBaksoBowl, kServeStep}},
    {kSatay, {kSatayTray, kGrillSlot, kServeStep}},
    {kSatayWithSauce, {kSatayTray, kGrillSlot, kSauceBowl, kServeStep}},
    {kEsKapal, {kDessertPot, kGlass, kServeStep}},
    {kFish, {kFishTray, kGrillSlot, kServeStep}},
    {kFishWithRice, {kFishTray, kGrillSlot, kRiceBasket, kServeStep}},
    {kPopiah, {kPopiahTray, kFryer, kServeStep}},
};

// Keyed by step, not by dish, so one text serves all the walk-throughs through that station. "Now
// Tap On Grill" appears for both fish and satay.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kBreadfruitTray, "Tap On Bread N Fruit", {0, 10}},
    {kBananaTray, "Tap On Banana Slice", {0, 25}},
    {kFryPan, "Now Tap On Fry Pan"},
    {kDessertPot, "Tap On Dessert Ingredients"},
    {kGlass, "Now Tap On Dessert Glass"},
    {kRawonTray, "Tap On Meat N Ingredients"},
    {kChickenTray, "Tap On Chicken Feet N Ingredients"},
    {kKarahi, "Now Tap On Karahi"},
    {kFishTray, "Tap On Fish"},
    {kSatayTray, "Tap On Meat"},
    {kRiceBasket, "Add Rice"},
    {kSauceBowl, "Add Sauce"},
    {kGrillSlot, "Now Tap On Grill"},
    {kBaksoPot, "Tap On Bakso Pot"},
    {kBaksoBowl, "Now Tap On Bakso Bowl"},
    {kPopiahTray, "Tap On Raw Popiah"},
    {kFryer, "Now Tap On Deep Fryer"},
};

// The names have to match those given to the rules below letter for letter, including the spelling
// "saussages", so change both together.
constexpr const char* kSounds[] = {
    "chicken pick_china food truck.mp3",   "tea pick_china food truck.mp3",   "sweet pick_china food truck.mp3",
    "cake pick_sheffield england.mp3",     "steam pick_china food truck.mp3", "bbq pick_china food truck.mp3",
    "extra item add_china food truck.mp3", "deep fry_sheffield england.mp3",  "tea pour_china food truck.mp3",
    "saussages fry_sheffield england.mp3", "bbq_china food truck.mp3",        "steam_china food truck.mp3",
};

// Installs one Cooker per machine. Each source ties an ingredient's tray to the dish it becomes
// and the sound it cooks with; the slots are the places the machine may offer, and noSpaceAt is
// where the player is told that none is free.
void installCookers(Kitchen& kitchen) {
    const CookingSound frying = soundFrom(kSoundLag, "deep fry_sheffield england.mp3");
    install(kitchen, Cooker{
                         .machine = kFryPanMachine,
                         .slots = {kFryPan, kFryPan + 1},
                         .sources = {{kBreadfruitTray, kBreadfruit, frying}, {kBananaTray, kPisangGoreng, frying}},
                         .noSpaceAt = {123, 180},
                         .takeSound = "chicken pick_china food truck.mp3",
                     });
    const CookingSound boiling = soundFrom(kSoundLag, "steam_china food truck.mp3");
    install(kitchen, Cooker{
                         .machine = kKarahiMachine,
                         .slots = {kKarahi, kKarahi + 1},
                         .sources = {{kRawonTray, kRawon, boiling}, {kChickenTray, kChickenFeetSoup, boiling}},
                         .noSpaceAt = {498, 146},
                         .takeSound = "bbq pick_china food truck.mp3",
                     });
    const CookingSound grilling = soundFrom(kSoundLag, "bbq_china food truck.mp3");
    install(kitchen, Cooker{
                         .machine = kGrillMachine,
                         .slots = {kGrillSlot, kGrillSlot + 1},
                         .sources = {{kFishTray, kFish, grilling}, {kSatayTray, kSatay, grilling}},
                         .noSpaceAt = {803, 273},
                         .takeSound = "steam pick_china food truck.mp3",
                     });
    install(kitchen,
            Cooker{
                .machine = kFryerMachine,
                .slots = {kFryer},
                .sources = {{kPopiahTray, kPopiah, soundFrom(kSoundLag, "saussages fry_sheffield england.mp3")}},
                .noSpaceAt = {1045, 161},
                .takeSound = "cake pick_sheffield england.mp3",
            });
}

void installPots(Kitchen& kitchen) {
    // One tap on the dessert pot serves the whole group of glasses, so the glasses are listed as
    // bowls here and not as slots of a Cooker.
    install(kitchen, BatchFiller{
                         .pot = kDessertPot,
                         .bowls = {kGlass, kGlass + 1, kGlass + 2},
                         .dish = kEsKapal,
                         .sound = soundFrom(kSoundLag, "tea pour_china food truck.mp3"),
                         .takeSound = "tea pick_china food truck.mp3",
                         .noSpaceAt = {237, 329},
                     });
    // The bowls refill without a tap, so the refiller is left out until the ingredient is owned.
    // Otherwise bakso would start cooking in a kitchen that doesn't offer it yet.
    if (owns(kRawBakso))
        install(kitchen, SelfRefiller{
                             .slots = {kBaksoBowl, kBaksoBowl + 1, kBaksoBowl + 2},
                             .dish = kBakso,
                             .takeSound = "sweet pick_china food truck.mp3",
                         });
}

// The scene is built before the rules, which name its stations by identity.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installPots(kitchen);
    // A topping maps a finished dish to its richer version: rice turns kFish into kFishWithRice.
    // Only the pairs listed here change, so satay gets no rice and fish no sauce.
    install(kitchen, Topping{kRiceBasket, {{kFish, kFishWithRice}}, "extra item add_china food truck.mp3"});
    install(kitchen, Topping{kSauceBowl, {{kSatay, kSatayWithSauce}}, "cream add_china food truck.mp3"});
}

} // namespace

// constinit makes the compiler reject an initialiser that needs to run at start-up. Code that
// reads the description while other globals are being set up therefore finds it complete.
constinit const Description kDescription{
    .rules = kFourthGeneration,
    .chefStart = {519, 8},
    .servingPoints = {{{352, 38}, {429, 38}, {539, 38}, {663, 38}}},
    .stations = kStations,
    .walkThroughs = kWalkThroughs,
    .hints = kHints,
    .sounds = kSounds,
    .setupPlayArea = setupPlayArea,
};

} // namespace quillan::indonesia

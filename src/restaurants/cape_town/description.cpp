/*
 * Describes one restaurant in tables fixed at compile time and gives its stations their behaviour.
 * Tables and install calls refer to a station by its identity, so its row, its guide steps and its
 * behaviour meet through one number. kDescription gathers the tables and carries setupPlayArea,
 * which builds the scenery and stations first, then installs the appliances, then the toppings. A
 * dish comes from a cooker, the refiller, the filler or the chips basket, and toppings turn it
 * into another dish by looking up pairs.
 */
#include "restaurants/cape_town/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/batch_filler.h"
#include "restaurants/stations/cooker.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::cape_town {
namespace {

// Starts from kSecondGeneration and changes three rules. The others come through as they stand
// there, so a change to that base reaches this restaurant too.
constexpr HouseRules kRules = amend(kSecondGeneration, [](HouseRules& rules) {
    rules.dustbinLine = 122;
    rules.customerAnswersAtOrder = true;
    rules.stopsBarsOnTimeOver = true;
});

// Slots of one kind count on from their first identity: kKarahiSlot is 23, so the four karahis are
// 23 to 26 and kGreenSauceBowl follows at 27. A fifth karahi would collide with it unless the enum
// is renumbered.
constexpr StationRow kStations[] = {
    {.id = kChipsBasket, .chef = {689, -10}, .tick = {953, 42}},
    {.id = kFishTray, .tap = OnTap::Direct, .squashes = false},
    stillSlot(kKarahiSlot, 0, {689, -10}, {903, 175}, {918, 208}),
    stillSlot(kKarahiSlot, 1, {689, -10}, {1053, 175}, {1066, 211}),
    stillSlot(kKarahiSlot, 2, {682, 60}, {1013, 265}, {1032, 294}),
    stillSlot(kKarahiSlot, 3, {682, 60}, {878, 265}, {884, 294}),
    stillSlot(kGrillSlot, 0, {598, -15}, {617, 74}, {626, 115}),
    stillSlot(kGrillSlot, 1, {477, -15}, {497, 74}, {496, 115}),
    stillSlot(kGrillSlot, 2, {361, -15}, {370, 74}, {366, 115}),
    {.id = kRosemaryBunch, .chef = {306, -15}, .tick = {268, 90}, .squashes = false},
    {.id = kSteakTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kGameMeatTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kCabbageBowl, .chef = {658, 24}, .tick = {771, 218}},
    {.id = kGreenSauceBowl, .chef = {682, 60}, .tick = {954, 365}},
    {.id = kRedSauceBowl, .chef = {682, 60}, .tick = {842, 363}},
    {.id = kBobotieMaker,
     .chef = {306, -15},
     .tick = {114, 64},
     .bar = {120, 105},
     .squashes = false,
     .keepsHint = true},
    {.id = kGlass, .chef = {311, 25}, .tick = {232, 254}, .bar = {211, 261}},
    {.id = kGlass + 1, .chef = {311, 25}, .tick = {164, 201}, .bar = {145, 208}},
    {.id = kGlass + 2, .chef = {311, 25}, .tick = {66, 181}, .bar = {44, 185}},
    {.id = kShakeMachine, .tap = OnTap::Direct, .hintDelay = 1},
    {.id = kDustbin, .chef = {604, -5}, .tick = {496, 169}},
    {.id = kFirstStoragePlate, .chef = {380, 67}, .tick = {360, 306}},
    {.id = kFirstStoragePlate + 1, .chef = {541, 67}, .tick = {500, 302}},
    {.id = kFirstStoragePlate + 2, .chef = {698, 67}, .tick = {630, 309}},
};

// Covers the twelve dishes from kGameMeat to kFishCabbageRedChips. The steps follow a route that
// the topping pairs allow: chips turn kFish into kFishChips, cabbage makes that kFishCabbageChips,
// and green sauce makes it kFishCabbageGreenChips. Removing a pair on such a route leaves its
// guide leading nowhere.
constexpr WalkThrough kWalkThroughs[] = {
    {kGameMeat, {kGameMeatTray, kGrillSlot, kServeStep}},
    {kGameMeatRosemary, {kGameMeatTray, kGrillSlot, kRosemaryBunch, kServeStep}},
    {kSteak, {kSteakTray, kGrillSlot, kServeStep}},
    {kSteakRosemary, {kSteakTray, kGrillSlot, kRosemaryBunch, kServeStep}},
    {kBobotie, {kBobotieMaker, kServeStep}},
    {kMintShake, {kShakeMachine, kGlass, kServeStep}},
    {kChips, {kChipsBasket, kServeStep}},
    {kFish, {kFishTray, kKarahiSlot, kServeStep}},
    {kFishChips, {kFishTray, kKarahiSlot, kChipsBasket, kServeStep}},
    {kFishCabbageChips, {kFishTray, kKarahiSlot, kChipsBasket, kCabbageBowl, kServeStep}},
    {kFishCabbageGreenChips, {kFishTray, kKarahiSlot, kChipsBasket, kCabbageBowl, kGreenSauceBowl, kServeStep}},
    {kFishCabbageRedChips, {kFishTray, kKarahiSlot, kChipsBasket, kCabbageBowl, kRedSauceBowl, kServeStep}},
};

// Every step used in kWalkThroughs has a row here. Grill slots, karahis and glasses are entered
// under their first identity, as they are in the guides.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kGameMeatTray, "Tap On The Game Meat"},
    {kSteakTray, "Tap On The Steak Meat"},
    {kGrillSlot, "Get The Grilled Meat"},
    {kRosemaryBunch, "Add Rosemary Leaves"},
    {kCabbageBowl, "Now Add Cabbage"},
    {kBobotieMaker, "Get The Bobotie"},
    {kShakeMachine, "Tap On The Container", {}, 0.5f},
    {kGlass, "Get The Avocado Mint Shake Glass", {}, 0.5f},
    {kFishTray, "Tap On The Fish"},
    {.step = kChipsBasket, .text = "Now Get The Finger Chips", .offset = {0, 20}, .look = {.spotScale = 0.7f}},
    {kKarahiSlot, "Get The Fried Fish"},
    {kGreenSauceBowl, "Add Green Chilli Sauce"},
    {kRedSauceBowl, "Add Red Chilli Sauce"},
};

// The names given to the appliances and toppings below are repeated here letter for letter, so
// renaming a sound means changing both places.
constexpr const char* kSounds[] = {
    "juice glass pick_south africa.mp3",
    "cake pick_south africa.mp3",
    "deep fry pick_south africa.mp3",
    "sauce add_thailand bangkok.mp3",
    "extra item add_south africa.mp3",
    "bbq pick_south africa.mp3",
    "dustbin throw.mp3",
    "juice pour_south africa.mp3",
    "deep fry_south africa.mp3",
    "bbq_south africa.mp3",
};

// The pairs hold a share of the cook time and then seconds, as in .ready of the shake filler. With
// a cook time of 10 seconds the sound starts at 0.05 and lasts 9.9, so it ends just before the
// food is done.
constexpr CookingSound sizzling(const char* name) {
    return {.name = name, .after = {0, 0.05f}, .lasting = {0.99f}};
}

void installAppliances(Kitchen& kitchen) {
    const CookingSound grilling = sizzling("bbq_south africa.mp3");
    // Both trays feed the same three slots, so a slot may hold either meat. That is why
    // addGrillSlot prepares pictures for both and picks them by dish.
    install(kitchen, Cooker{
                         .machine = kGrill,
                         .slots = {kGrillSlot, kGrillSlot + 1, kGrillSlot + 2},
                         .sources = {{kGameMeatTray, kGameMeat, grilling}, {kSteakTray, kSteak, grilling}},
                         .noSpaceAt = {497, 110},
                         .takeSound = "bbq pick_south africa.mp3",
                     });
    install(kitchen, Cooker{
                         .machine = kKarahi,
                         .slots = {kKarahiSlot, kKarahiSlot + 1, kKarahiSlot + 2, kKarahiSlot + 3},
                         .sources = {{kFishTray, kFish, sizzling("deep fry_south africa.mp3")}},
                         .noSpaceAt = {965, 220},
                         .takeSound = "deep fry pick_south africa.mp3",
                     });
    install(kitchen,
            SelfRefiller{.slots = {kBobotieMaker}, .dish = kBobotie, .takeSound = "cake pick_south africa.mp3"});
    // One run of the machine fills three glasses. With a cook time of 8 seconds pouring ends at
    // 7.6, and the glasses are ready at 7.65, 7.70 and 7.75. addGlass works out the same moments
    // for the picture, so both must keep using kPourShare and kGlassGap.
    install(kitchen, BatchFiller{
                         .pot = kShakeMachine,
                         .bowls = {kGlass, kGlass + 1, kGlass + 2},
                         .dish = kMintShake,
                         .sound = {"juice pour_south africa.mp3", {0, 0.35f}, {0.6f}},
                         .takeSound = "juice glass pick_south africa.mp3",
                         .noSpaceAt = {101, 344},
                         .ready = {kPourShare, kGlassGap},
                         .stagger = kGlassGap,
                         .handOver = 0.3f,
                         .potStaysBusy = true,
                         .noSpaceWhileBusy = true,
                     });
}

// Each pair reads as the dish before and the dish after. Cabbage or not, chips or not, and no,
// green or red sauce make 2 x 2 x 3 = 12 fish dishes, and the pairs link them so that the toppings
// can go on in whatever order the player likes. No pair starts from a dish that already has the
// same topping, so a second helping finds no match.
void installToppings(Kitchen& kitchen) {
    const char* garnish = "extra item add_south africa.mp3";
    const char* sauce = "sauce add_thailand bangkok.mp3";
    install(kitchen, Topping{
                         .identity = kRosemaryBunch,
                         .pairs = {{kGameMeat, kGameMeatRosemary}, {kSteak, kSteakRosemary}},
                         .sound = garnish,
                         .inListedOrder = true,
                     });
    install(kitchen, Topping{
                         .identity = kCabbageBowl,
                         .pairs = {{kFish, kFishCabbage},
                                   {kFishGreen, kFishCabbageGreen},
                                   {kFishRed, kFishCabbageRed},
                                   {kFishChips, kFishCabbageChips},
                                   {kFishGreenChips, kFishCabbageGreenChips},
                                   {kFishRedChips, kFishCabbageRedChips}},
                         .sound = garnish,
                     });
    // Chips are also a dish of their own: the fallback gives kChips where no fish takes them,
    // which the guide for kChips relies on.
    install(kitchen, Topping{
                         .identity = kChipsBasket,
                         .pairs = {{kFish, kFishChips},
                                   {kFishCabbage, kFishCabbageChips},
                                   {kFishGreen, kFishGreenChips},
                                   {kFishRed, kFishRedChips},
                                   {kFishCabbageGreen, kFishCabbageGreenChips},
                                   {kFishCabbageRed, kFishCabbageRedChips}},
                         .sound = garnish,
                         .fallback = kChips,
                     });
    // The pairs run from the fullest plate to the plain fish, and .inListedOrder makes that order
    // count, so keep it when adding one. None starts from a dish with sauce, which keeps green and
    // red from meeting on one plate.
    install(kitchen, Topping{
                         .identity = kGreenSauceBowl,
                         .pairs = {{kFishCabbageChips, kFishCabbageGreenChips},
                                   {kFishChips, kFishGreenChips},
                                   {kFishCabbage, kFishCabbageGreen},
                                   {kFish, kFishGreen}},
                         .sound = sauce,
                         .inListedOrder = true,
                     });
    install(kitchen, Topping{
                         .identity = kRedSauceBowl,
                         .pairs = {{kFishCabbageChips, kFishCabbageRedChips},
                                   {kFishChips, kFishRedChips},
                                   {kFishCabbage, kFishCabbageRed},
                                   {kFish, kFishRed}},
                         .sound = sauce,
                         .inListedOrder = true,
                     });
}

// buildKitchen has to come first, because it adds the stations whose identities the other two
// calls name.
void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installAppliances(kitchen);
    installToppings(kitchen);
}

} // namespace

// Being constinit, it is ready before any code runs at start-up, so a CapeTown_T1 made early still
// finds it filled in. The tables it refers to have static storage and last as long as it does.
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

} // namespace quillan::cape_town

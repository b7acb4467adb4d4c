/*
 * Describes the Shanghai truck as data and gives its stations their behaviour. kDescription
 * gathers the rules, the tables and a pointer to setupPlayArea, which first has buildKitchen add
 * the stations and then installs the cookers, refillers, pourer and toppings on them. Station
 * identities tie it together: the number that names a station in a table row also names it in an
 * install call.
 */
#include "restaurants/shanghai/description.h"

#include "restaurants/shared/kitchen.h"
#include "restaurants/stations/holding_oven.h"
#include "restaurants/stations/pourer.h"
#include "restaurants/stations/self_refiller.h"
#include "restaurants/stations/topping.h"

namespace quillan::shanghai {
namespace {

// Starts from the second generation's rules and replaces three of them; whatever isn't set here
// keeps the shared value. The lambda runs at compile time, so it can use nothing but constant
// expressions.
constexpr HouseRules kRules = amend(kSecondGeneration, [](HouseRules& rules) {
    rules.levelDoneInterval = 0.05f;
    rules.leavers = Leavers::NotAwaited;
    rules.stopsBarsOnWin = false;
});

// Stations that do the same job share one step: .step points a later bowl back to the first, so
// kBoilingBowl + 2, identity 22, counts as step 20. The walk-throughs and hints can then name the
// first identity alone. The offsets must stay inside the gaps of the Identity enum: kBoilingBowl +
// 3 is 23, and kSauceBowl follows at 24.
constexpr StationRow kStations[] = {
    {.id = kTeaJug, .tap = OnTap::Direct, .squashes = false},
    {.id = kPigSteamer, .chef = {656, 30}, .tick = {797, 328}, .bar = {787, 329}},
    {.id = kDuckSteamer, .chef = {656, 30}, .tick = {900, 328}, .bar = {894, 329}},
    {.id = kPandaSteamer, .chef = {656, 30}, .tick = {1002, 332}, .bar = {988, 329}},
    glassInLine(kTeaCup, 0, {340, 48}, {188, 255}, {206, 244}),
    glassInLine(kTeaCup, 1, {340, 48}, {214, 305}, {218, 284}),
    glassInLine(kTeaCup, 2, {340, 48}, {231, 347}, {240, 334}),
    {.id = kKababTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kOysterTray, .tap = OnTap::Direct, .squashes = false},
    {.id = kCalamariTray, .tap = OnTap::Direct, .squashes = false},
    stillSlot(kGrillSlot, 0, {481, -10}, {490, 114}, {469, 147}),
    stillSlot(kGrillSlot, 1, {365, -10}, {360, 114}, {339, 147}),
    stillSlot(kGrillSlot, 2, {607, -10}, {619, 114}, {602, 147}),
    stillSlot(kGrillSlot, 3, {365, -10}, {281, 45}, {298, 60}),
    stillSlot(kGrillSlot, 4, {607, -10}, {703, 45}, {658, 60}),
    {.id = kBoilingBowl, .chef = {607, -10}, .tick = {962, 152}, .bar = {935, 150}},
    {.id = kBoilingBowl + 1, .chef = {607, -10}, .tick = {1026, 155}, .bar = {1039, 164}, .step = kBoilingBowl},
    {.id = kBoilingBowl + 2, .chef = {656, 30}, .tick = {993, 231}, .bar = {1023, 239}, .step = kBoilingBowl},
    {.id = kBoilingBowl + 3, .chef = {656, 30}, .tick = {893, 224}, .bar = {898, 224}, .step = kBoilingBowl},
    {.id = kXiaolongbaoBasket, .tap = OnTap::Direct, .squashes = false},
    {.id = kLemonDish, .chef = {656, 30}, .tick = {776, 213}},
    {.id = kSauceBowl, .chef = {607, -10}, .tick = {845, 101}},
    {.id = kCrabCrate, .tap = OnTap::Direct, .squashes = false},
    {.id = kDuckBowl, .chef = {340, 48}, .tick = {178, 175}},
    {.id = kDuckBowl + 1, .chef = {340, 48}, .tick = {106, 175}, .step = kDuckBowl},
    {.id = kDuckBowl + 2, .chef = {340, 48}, .tick = {37, 175}, .step = kDuckBowl},
    {.id = kDuckOven, .bar = {73, 87}, .tap = OnTap::Direct, .squashes = false, .hintDelay = 1},
    {.id = kDustbin, .chef = {526, 15}, .tick = {610, 218}},
    {.id = kFirstStoragePlate, .chef = {380, 67}, .tick = {364, 312}},
    {.id = kFirstStoragePlate + 1, .chef = {541, 67}, .tick = {505, 312}},
    {.id = kFirstStoragePlate + 2, .chef = {698, 67}, .tick = {639, 312}},
};

// Each row lists a dish's steps in the order they are taken, ending in kServeStep. Where a dish
// has both toppings the lemon comes before the sauce, because installToppings has no pair that
// adds lemon to a sauced dish.
constexpr WalkThrough kWalkThroughs[] = {
    {kOysters, {kOysterTray, kGrillSlot, kServeStep}},
    {kLemonOysters, {kOysterTray, kGrillSlot, kLemonDish, kServeStep}},
    {kKabab, {kKababTray, kGrillSlot, kServeStep}},
    {kLemonKabab, {kKababTray, kGrillSlot, kLemonDish, kServeStep}},
    {kCalamari, {kCalamariTray, kGrillSlot, kServeStep}},
    {kLemonCalamari, {kCalamariTray, kGrillSlot, kLemonDish, kServeStep}},
    {kXiaolongbao, {kXiaolongbaoBasket, kBoilingBowl, kServeStep}},
    {kLemonXiaolongbao, {kXiaolongbaoBasket, kBoilingBowl, kLemonDish, kServeStep}},
    {kSaucedXiaolongbao, {kXiaolongbaoBasket, kBoilingBowl, kSauceBowl, kServeStep}},
    {kSaucedLemonXiaolongbao, {kXiaolongbaoBasket, kBoilingBowl, kLemonDish, kSauceBowl, kServeStep}},
    {kCrab, {kCrabCrate, kBoilingBowl, kServeStep}},
    {kLemonCrab, {kCrabCrate, kBoilingBowl, kLemonDish, kServeStep}},
    {kSaucedCrab, {kCrabCrate, kBoilingBowl, kSauceBowl, kServeStep}},
    {kSaucedLemonCrab, {kCrabCrate, kBoilingBowl, kLemonDish, kSauceBowl, kServeStep}},
    {kRoastDuck, {kDuckOven, kDuckBowl, kServeStep}},
    {kDuckDumpling, {kDuckSteamer, kServeStep}},
    {kPandaDumpling, {kPandaSteamer, kServeStep}},
    {kPigDumpling, {kPigSteamer, kServeStep}},
    {kTea, {kTeaJug, kTeaCup, kServeStep}},
};

// The grill step has three rows, since its text depends on the dish: two rows name the oysters and
// the calamari with their lemon versions, and the row without a dish list is left for the kababs.
constexpr HintRow kHints[] = {
    {kServeStep, "Serve It To The Customer"},
    {kOysterTray, "Tap On Oysters"},
    {kKababTray, "Tap On Raw Kebabs"},
    {kCalamariTray, "Tap On Calamari"},
    {.step = kGrillSlot, .text = "Get The Grilled Oysters", .dishes = {kOysters, kLemonOysters}},
    {.step = kGrillSlot, .text = "Get The BBQ Calamari", .dishes = {kCalamari, kLemonCalamari}},
    {kGrillSlot, "Get The BBQ Kebabs"},
    {kLemonDish, "Now Add Lemon N Coriander"},
    {.step = kXiaolongbaoBasket, .text = "Tap On Soup Dumplings", .offset = {10, 50}, .look = {.spotScale = 0.7f}},
    {kCrabCrate, "Tap On Hairy Crab"},
    {kBoilingBowl, "Tap On The Steamer"},
    {kSauceBowl, "Add Black Bean Sauce"},
    {kDuckOven, "Tap On The Oven"},
    {kDuckBowl, "Get The Roasted Duck"},
    {kDuckSteamer, "Get The Duck Dumpling"},
    {kPandaSteamer, "Get The Panda Dumpling"},
    {kPigSteamer, "Get The Pig Dumpling"},
    {kTeaJug, "Tap On The Tea Pot"},
    {kTeaCup, "Get The Chinese Tea Cup"},
};

// Lists the files that the install functions below name, and the dustbin's. The names must match
// those in the functions letter for letter, so a changed sound has to be changed in both places.
constexpr const char* kSounds[] = {
    "tea pick_china food truck.mp3",     "sweet pick_china food truck.mp3",
    "chicken pick_china food truck.mp3", "steam release_china food truck.mp3",
    "bbq pick_china food truck.mp3",     "extra item add_china food truck.mp3",
    "cream add_china food truck.mp3",    "dustbin throw.mp3",
    "tea pour_china food truck.mp3",     "sweet process_china food truck.mp3",
    "chicken bake_china food truck.mp3", "steam_china food truck.mp3",
    "bbq_china food truck.mp3",
};

// A source row reads tray, dish, sound: the kababs' tray, for example, puts kKabab into one of the
// grill's slots. The trays of a cooker compete for the same slots, so one slot may hold oysters
// now and calamari next.
void installCookers(Kitchen& kitchen) {
    const CookingSound grilling{"bbq_china food truck.mp3", {0, 0.05f}, {0.99f}};
    install(kitchen, Cooker{
                         .machine = kGrill,
                         .slots = {kGrillSlot, kGrillSlot + 1, kGrillSlot + 2, kGrillSlot + 3, kGrillSlot + 4},
                         .sources = {{kOysterTray, kOysters, grilling},
                                     {kKababTray, kKabab, grilling},
                                     {kCalamariTray, kCalamari, grilling}},
                         .noSpaceAt = {488, 160},
                         .takeSound = "bbq pick_china food truck.mp3",
                     });
    const CookingSound steaming{"steam_china food truck.mp3", {0, 0.05f}, {0.99f}};
    install(kitchen, Cooker{
                         .machine = kBoilingStove,
                         .slots = {kBoilingBowl, kBoilingBowl + 1, kBoilingBowl + 2, kBoilingBowl + 3},
                         .sources = {{kXiaolongbaoBasket, kXiaolongbao, steaming}, {kCrabCrate, kCrab, steaming}},
                         .noSpaceAt = {961, 196},
                         .takeSound = "steam release_china food truck.mp3",
                     });
    // The duck oven is its own source: kDuckOven is both the slot and the station that feeds it,
    // so there is no raw tray. The roast moves from the oven to the bowls, identities 26 to 28,
    // and fillsAllShelves has one batch fill them together.
    install(kitchen, HoldingOven{
                         .oven = {.machine = kOven,
                                  .slots = {kDuckOven},
                                  .sources = {{kDuckOven, kRoastDuck, {"chicken bake_china food truck.mp3"}}}},
                         .shelves = {kDuckBowl, kDuckBowl + 1, kDuckBowl + 2},
                         .fillsAllShelves = true,
                         .handOver = 0.5f,
                         .shelfSound = "chicken pick_china food truck.mp3",
                         .stillWaitingAt = Vec2{130, 158},
                     });
}

// Each steamer gets a refiller of its own, because a SelfRefiller takes one dish for its slots and
// the three steamers make different ones.
void installSteamer(Kitchen& kitchen, int steamer, int dish) {
    install(kitchen, SelfRefiller{
                         .slots = {steamer},
                         .dish = dish,
                         .sound = {"sweet process_china food truck.mp3"},
                         .takeSound = "sweet pick_china food truck.mp3",
                         .spillsOnFullHand = true,
                     });
}

void installDumplingsAndTea(Kitchen& kitchen) {
    installSteamer(kitchen, kPigSteamer, kPigDumpling);
    installSteamer(kitchen, kDuckSteamer, kDuckDumpling);
    installSteamer(kitchen, kPandaSteamer, kPandaDumpling);
    // The glasses are listed in the order of the jug's stops in createYellowTea, so cup 0 here is
    // stop 0 there.
    install(kitchen, Pourer{
                         .jug = kTeaJug,
                         .glasses = {kTeaCup, kTeaCup + 1, kTeaCup + 2},
                         .dish = kTea,
                         .sound = {"tea pour_china food truck.mp3", {0.5f}, {0.5f}},
                         .takeSound = "tea pick_china food truck.mp3",
                         .noSpaceAt = {206, 316},
                         .leadIn = 0.3f,
                     });
}

void installToppings(Kitchen& kitchen) {
    // A pair turns the dish on the left into the one on the right: kCrab, 511, becomes kLemonCrab,
    // 512. A dish without a pair, such as kRoastDuck, has no lemon version.
    install(kitchen, Topping{kLemonDish,
                             {{kOysters, kLemonOysters},
                              {kKabab, kLemonKabab},
                              {kCalamari, kLemonCalamari},
                              {kXiaolongbao, kLemonXiaolongbao},
                              {kCrab, kLemonCrab}},
                             "extra item add_china food truck.mp3"});
    // Sauce goes on plain or lemon food: 507 becomes 509, and 508 becomes 510. Grilled dishes have
    // no pair here.
    install(kitchen, Topping{kSauceBowl,
                             {{kXiaolongbao, kSaucedXiaolongbao},
                              {kCrab, kSaucedCrab},
                              {kLemonXiaolongbao, kSaucedLemonXiaolongbao},
                              {kLemonCrab, kSaucedLemonCrab}},
                             "cream add_china food truck.mp3"});
}

void setupPlayArea(Kitchen& kitchen) {
    buildKitchen(kitchen);
    installCookers(kitchen);
    installDumplingsAndTea(kitchen);
    installToppings(kitchen);
}

} // namespace

// constinit makes the compiler reject an initialiser that would need to run at start-up, so code
// in other files can use kDescription during its own static initialisation.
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

} // namespace quillan::shanghai

// Food is ready after its dish's cook time and burns when the whole seconds of its machine's burn time have passed,
// at the lowest and at the highest item levels.

#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/item_values.h"
#include "catalogue/recipes.h"
#include "restaurants/afghanistan/description.h"
#include "restaurants/argentina/description.h"
#include "restaurants/bangkok/description.h"
#include "restaurants/berlin/description.h"
#include "restaurants/cambodia/description.h"
#include "restaurants/canada/description.h"
#include "restaurants/cape_town/description.h"
#include "restaurants/france/description.h"
#include "restaurants/indonesia/description.h"
#include "restaurants/mauritius/description.h"
#include "restaurants/melbourne/description.h"
#include "restaurants/poland/description.h"
#include "restaurants/seoul/description.h"
#include "restaurants/sheffield/description.h"
#include "restaurants/turkey/description.h"
#include "restaurants/vietnam/description.h"
#include "support/level_play.h"

namespace quillan {
namespace {

// Slack in seconds for both the cook and the burn times. It has to stay well below the differences
// the table is meant to show, such as the 0.1 seconds that a rose spaghetti needs after its cook
// time.
constexpr double kFrames = 0.04;

// One dish to be timed: the source is tapped, the slot is watched, the dish gives the cook time
// and the machine the burn time. Source and slot are the same where a station makes its food in
// place. The rows fill these fields by position and the test unpacks them by position, so moving
// one of the numbers would swap meanings without an error from the compiler.
struct Cooker {
    /// No machine for food that never burns.
    int truck, source, slot, dish, machine;
    /// Of the cook time, for food that shares its machine's time and is ready before its end.
    float share = 1;
    /// After the cook time, for a plate or bowl that fills in a short animation of its own.
    float after = 0;
    /// Tapped before the source, for food that is assembled on it.
    int first = 0;
};

// A zero for the machine leaves out the burn check. Rows that need a later field must spell out
// the ones before it: the pizza gives a share of 1 and an extra time of 0 just to reach the base
// button that is tapped first. Two foods can share a machine and still differ, as on the Berlin
// karahi, where the raw meat is ready at 0.89 of the schnitzel's cook time and the meatballs at
// 0.99.
constexpr Cooker kCookers[] = {
    {4, berlin::kBeerGlass, berlin::kBeerGlass, berlin::kBeer, 0},
    {4, berlin::kPastry, berlin::kPastry, berlin::kAppleCake, 0},
    {4, berlin::kRawMeat, berlin::kKarahi, berlin::kSchnitzel, berlin::kKarahis, 0.89f},
    {4, berlin::kMeatballs, berlin::kKarahi, berlin::kSchnitzel, berlin::kKarahis, 0.99f},
    {5, canada::kCoffeeCup, canada::kCoffeeCup, canada::kCoffee, 0},
    {5, canada::kLiqueurGlass, canada::kLiqueurGlass, canada::kLiqueur, 0},
    {5, canada::kDonutButton, canada::kFryerSlot, canada::kDonut, canada::kFryer},
    {5, canada::kRawPizza, canada::kPizzaPlate, canada::kPizza, 0, 1, 0, canada::kBaseButton},
    {6, seoul::kRawChicken, seoul::kFryerSlot, seoul::kChicken, seoul::kFryer},
    {6, seoul::kRawBeef, seoul::kGrillSlot, seoul::kBeef, seoul::kGrill},
    {6, seoul::kRawPork, seoul::kGrillSlot + 1, seoul::kPork, seoul::kGrill},
    {6, seoul::kSoftyLever, seoul::kCone, seoul::kSofty, 0},
    {6, seoul::kWineGlass, seoul::kWineGlass, seoul::kWine, 0},
    {6, seoul::kSoupCup, seoul::kSoupCup, seoul::kSoup, 0},
    {8, bangkok::kSausageTray, bangkok::kGrillSlot, bangkok::kSausage, bangkok::kGrill},
    {8, bangkok::kIsawTray, bangkok::kGrillSlot, bangkok::kIsaw, bangkok::kGrill},
    {8, bangkok::kEggTray, bangkok::kEggCooker, bangkok::kQuailEggs, bangkok::kQuailEggCooker},
    {8, bangkok::kFishCakeTray, bangkok::kWok, bangkok::kFishCake, bangkok::kKarahi},
    {8, bangkok::kJug, bangkok::kGlass, bangkok::kJuice, 0},
    {8, bangkok::kRiceCakeBox, bangkok::kRiceCakeBox, bangkok::kRiceCake, 0},
    {8, bangkok::kSoupPot, bangkok::kSoupPot, bangkok::kTomYum, 0},
    {9, cape_town::kGameMeatTray, cape_town::kGrillSlot, cape_town::kGameMeat, cape_town::kGrill},
    {9, cape_town::kSteakTray, cape_town::kGrillSlot, cape_town::kSteak, cape_town::kGrill},
    {9, cape_town::kFishTray, cape_town::kKarahiSlot, cape_town::kFish, cape_town::kKarahi},
    {9, cape_town::kBobotieMaker, cape_town::kBobotieMaker, cape_town::kBobotie, 0},
    // The machine pours, and then the shakes spring up in turn.
    {9, cape_town::kShakeMachine, cape_town::kGlass, cape_town::kMintShake, 0, cape_town::kPourShare,
     cape_town::kGlassGap + 0.3f},
    {9, cape_town::kShakeMachine, cape_town::kGlass + 2, cape_town::kMintShake, 0, cape_town::kPourShare,
     3 * cape_town::kGlassGap + 0.3f},
    {10, melbourne::kSteamer, melbourne::kDumplingPlate, melbourne::kDumplings, 0, 1, 0.32f},
    {10, melbourne::kCrabTray, melbourne::kFryer, melbourne::kCrab, melbourne::kDeepFryer},
    {10, melbourne::kMuffinTray, melbourne::kFryer, melbourne::kMuffin, melbourne::kDeepFryer},
    {10, melbourne::kSoupPot, melbourne::kSoupBowl, melbourne::kDragonSoup, 0, 1, 0.3f},
    {10, melbourne::kMojitoBar, melbourne::kGlassStand, melbourne::kMojito, 0, 1, 0.3f},
    {10, melbourne::kRoseTub, melbourne::kSpaghettiPlate, melbourne::kRoseSpaghetti, 0, 1, 0.1f},
    {12, sheffield::kBangerTray, sheffield::kPan, sheffield::kBangers, sheffield::kFryingPan},
    {12, sheffield::kTortillaPile, sheffield::kTava, sheffield::kBurrito, sheffield::kTavaStove},
    {12, sheffield::kDoughBowl, sheffield::kWaffleIron, sheffield::kWaffle, sheffield::kWaffleMaker},
    {12, sheffield::kRoastTray, sheffield::kBasket, sheffield::kRoast, sheffield::kDeepFryer},
    {12, sheffield::kFishCakeTray, sheffield::kBasket, sheffield::kFishCakes, sheffield::kDeepFryer},
    {20, afghanistan::kMantuTray, afghanistan::kKarahi, afghanistan::kMantu, afghanistan::kKarahiMachine},
    {20, afghanistan::kPulaoTray, afghanistan::kKarahi, afghanistan::kPulao, afghanistan::kKarahiMachine},
    {20, afghanistan::kBolaniTray, afghanistan::kFryPan, afghanistan::kBolani, afghanistan::kFryPanMachine},
    {20, afghanistan::kDoughBowl, afghanistan::kWok, afghanistan::kGoshEFil, afghanistan::kWokMachine},
    {19, cambodia::kFishPile, cambodia::kSteamer, cambodia::kFishAmok, cambodia::kSteamerMachine},
    {19, cambodia::kBeefPile, cambodia::kPan, cambodia::kLokLak, cambodia::kFryPan},
    {19, cambodia::kBambooPile, cambodia::kPitSlot, cambodia::kKralan, cambodia::kFirePit},
    {21, indonesia::kBananaTray, indonesia::kFryPan, indonesia::kPisangGoreng, indonesia::kFryPanMachine},
    {21, indonesia::kChickenTray, indonesia::kKarahi, indonesia::kChickenFeetSoup, indonesia::kKarahiMachine},
    {21, indonesia::kSatayTray, indonesia::kGrillSlot, indonesia::kSatay, indonesia::kGrillMachine},
    {21, indonesia::kPopiahTray, indonesia::kFryer, indonesia::kPopiah, indonesia::kFryerMachine},
    {22, france::kDuckTray, france::kFryer, france::kDuckConfit, france::kDeepFryer},
    {22, france::kEscargotTray, france::kMaker, france::kEscargots, france::kEscargotsMaker},
    {22, france::kDoughPlate, france::kOvenDeck, france::kParisBrest, france::kOven},
    {23, turkey::kCakeMixBowl, turkey::kFridgeShelf, turkey::kCake, turkey::kFridge},
    {23, turkey::kKofteTray, turkey::kKarahiPan, turkey::kIcliKofte, turkey::kKarahi},
    {23, turkey::kLambTray, turkey::kGrillSlot, turkey::kCagKebab, turkey::kGrill},
    {23, turkey::kLentilTray, turkey::kFryer, turkey::kLentilKofte, turkey::kDeepFryer},
    {23, turkey::kFlatbreadBoard, turkey::kOvenSlot, turkey::kLahmasun, turkey::kFireOven},
    {24, poland::kRolmopsyTray, poland::kGrillSlot, poland::kRollmops, poland::kGrill},
    {24, poland::kFasolkaTray, poland::kPan, poland::kFasolka, poland::kFryingPan},
    {24, poland::kGolabkiTray, poland::kSteamer, poland::kGolabki, poland::kSteamCooker},
    {25, argentina::kOven, argentina::kOven, argentina::kEmpanadas, argentina::kOvenMachine},
    {25, argentina::kBaguetteTray, argentina::kGrill, argentina::kBaguette, argentina::kGrillMachine},
    {25, argentina::kBeefTray, argentina::kFryer, argentina::kMilanesa, argentina::kDeepFryer},
    {26, vietnam::kFishPile, vietnam::kPan, vietnam::kFish, vietnam::kPanMachine},
    {26, vietnam::kGoicuonPile, vietnam::kStoveBowl, vietnam::kGoicuon, vietnam::kStoveBowlMachine},
    {26, vietnam::kRicePile, vietnam::kKarahi, vietnam::kXoiXeo, vietnam::kKarahiMachine},
    {27, mauritius::kDimsumPile, mauritius::kSteamer, mauritius::kDimsum, mauritius::kSteamerMachine},
    {27, mauritius::kMineFritePile, mauritius::kKarahi, mauritius::kMineFrites, mauritius::kKarahiMachine},
    {27, mauritius::kVindayePile, mauritius::kPan, mauritius::kVindaye, mauritius::kPanMachine},
};

// Runs through the table twice and times each row in a level of its own. The two measurements
// follow one another: first from the start of cooking until the food is ready, then from there
// until it burns. Nothing may pass time between them, or the burn time would come out too short.
TEST(Kitchens, FoodIsReadyAfterItsCookTimeAndBurnsAfterTheWholeSecondsOfItsBurnTime) {
    LevelPlay play;
    // The first pass uses a kitchen without upgrades and the second an upgraded one. A slot that
    // is shut is skipped for that pass, so a new row needs a slot that is open in at least one of
    // them to be tested at all.
    for (const bool upgraded : {false, true})
        for (const auto& [truck, source, slot, dish, machine, share, after, first] : kCookers) {
            // A failed expectation does not end the loop, so this label is what tells which row
            // and which pass went wrong.
            SCOPED_TRACE(testing::Message() << "truck " << truck << ", dish " << dish << ", upgraded " << upgraded);
            // Starting afresh for each row keeps food, a full hand or a busy machine from the row
            // before out of the timing.
            play.start({.truck = truck, .level = 48, .upgraded = upgraded});
            // A third glass, say, that only the upgrades open.
            if (!play.station(slot).isOpen())
                continue;
            // What works by itself from the opening is timed from a pick-up. A jug pours at the tap, before the chef
            // has come.
            if (play.station(slot).getIsBusy())
                play.secondsUntilReady(slot);
            // Zero means that nothing is tapped first, so a station numbered zero could not be
            // named here. The tap must come before the source, because the raw pizza can go into
            // the oven only once its base is there.
            if (first)
                play.use(first);
            // The clock must start when the cooking does. A station that works at the tap itself
            // is tapped without waiting for the chef, as her walk would otherwise be missing from
            // the measured time. With the others the cooking begins with her visit, so the test
            // lets her finish it first.
            play.station(source).row().tap == OnTap::DirectAndWalk ? play.tapStation(source) : play.use(source);
            // Looked up after the level has started, so that it is read with the item levels of
            // this pass in place.
            const float cooking = getActivityPatience(truck, truck, dish, true, false);
            // With a cook time of 10 seconds, a share of 0.89 gives 8.9 seconds, and an extra 0.32
            // for the dumplings gives 10.32. Rows without either expect the plain cook time.
            EXPECT_NEAR(play.secondsUntilReady(slot), share * cooking + after, kFrames);
            if (machine) {
                // Counted from the moment the food is ready, so share and extra time play no part
                // here. A burn time of 9.7 seconds counts as 9, and food that burnt after the full
                // 9.7 would miss the expected value by far more than the slack.
                EXPECT_NEAR(play.secondsUntilBurnt(slot), std::trunc(getItemBurningTime(truck, truck, machine)),
                            kFrames);
            }
        }
}

} // namespace
} // namespace quillan

/*
 * Checks the bakso machine of truck 21, and two points on which the trucks from 19 to 27 are
 * compared: whether a second chance rescues burnt food, and how a full cooker refuses more. The
 * comparisons run from tables, one row for each truck, and the trace names the truck that failed.
 * Stations are named through their restaurant's namespace, because the same identifier can exist
 * in several.
 */
#include <gtest/gtest.h>

#include "engine/skeleton.h"
#include "play/chef.h"
#include "restaurants/afghanistan/description.h"
#include "restaurants/argentina/description.h"
#include "restaurants/cambodia/description.h"
#include "restaurants/france/description.h"
#include "restaurants/indonesia/description.h"
#include "restaurants/mauritius/description.h"
#include "restaurants/poland/description.h"
#include "restaurants/turkey/description.h"
#include "restaurants/vietnam/description.h"
#include "support/level_play.h"

namespace quillan::indonesia {
namespace {

constexpr int kTruck = 21;

TEST(Truck21, TheBaksoBowlsFillWithoutATap) {
    LevelPlay play({.truck = kTruck, .level = 40, .items = {{kBaksoMachine, 4}}});
    EXPECT_NEAR(play.secondsUntilReady(kBaksoBowl), 2.0, 0.06);
    // The third bowl is full when the first is, so the bowls fill side by side and not in turn.
    EXPECT_TRUE(play.station(kBaksoBowl + 2).getIsItemReady());

    play.use(kBaksoBowl + 1);
    EXPECT_EQ(play.hand(), std::vector<int>{kBakso});
    EXPECT_NEAR(play.secondsUntilReady(kBaksoBowl + 1), 2.0, 0.06);
}

TEST(Truck21, ASecondChanceSavesBurntFoodHereButNotInKabulOrPhnomPenh) {
    const struct {
        // The tray is tapped to fill the slot, and the slot is then left until its food burns.
        int truck, tray, slot;
        bool staysBurnt, hearsTapsDuringGift;
    } cases[] = {
        {19, cambodia::kBambooPile, cambodia::kPitSlot, true, false},
        {20, afghanistan::kPulaoTray, afghanistan::kKarahi, true, true},
        {kTruck, kRawonTray, kKarahi, false, true},
    };
    constexpr int kNoBurntFoodLevel = 18;
    LevelPlay play;
    for (const auto& [truck, tray, slot, staysBurnt, hearsTapsDuringGift] : cases) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = kNoBurntFoodLevel, .upgraded = true});
        play.use(tray);
        play.secondsUntilBurnt(slot);
        play.acceptSecondChance();
        // The level stands still while the gift is shown. The tap below has to fall into that
        // time, or it would say nothing about taps during the gift.
        ASSERT_FALSE(play.truck().isPlaying()) << "the gift of no burning is on its way";
        play.tapStation(slot);
        EXPECT_EQ(play.station(slot).isQueued(), hearsTapsDuringGift);

        play.secondsUntil([&] { return play.truck().isPlaying(); });
        // Gives the rescue time to take effect before the food is picked up.
        play.wait(3);
        play.use(slot);
        ASSERT_EQ(play.hand().size(), 1u);
        // The dish is the same either way, so the flag on the held item has to be read and not
        // just its number.
        EXPECT_EQ(play.chef().hand().front().burnt, staysBurnt);
    }
}

TEST(Truck19To27, AFullCookerSaysNoSpaceThreeTenthsAfterTheTapAndCalmly) {
    const struct {
        int truck, source;
    } cases[] = {
        {19, cambodia::kFishPile},   {20, afghanistan::kBolaniTray}, {kTruck, kRawonTray},
        {22, france::kEscargotTray}, {23, turkey::kKofteTray},       {24, poland::kFasolkaTray},
        {25, argentina::kSteakTray}, {26, vietnam::kFishPile},       {27, mauritius::kRougaillePile},
    };
    LevelPlay play;
    for (const auto& [truck, source] : cases) {
        SCOPED_TRACE(truck);
        // Up to five taps fill the cooker, however many slots it has.
        play.start({.truck = truck, .level = 48, .upgraded = true});
        // Until every slot of its cooker is taken.
        for (int tap = 0; tap < 5 && !play.shows("No Space"); ++tap) {
            play.tapStation(source);
            // The two waits bracket the delay of 0.3 s: the message must still be absent at 0.25 s
            // and is looked for at 0.35 s.
            play.wait(0.25);
            EXPECT_FALSE(play.shows("No Space"));
            play.wait(0.1);
        }
        ASSERT_TRUE(play.shows("No Space"));
        // The name has to match the skeleton's own spelling, because this comparison would hold
        // for any other text. The cast expects the chef's body to be a Skeleton in each of these
        // trucks.
        EXPECT_NE(static_cast<const Skeleton*>(play.chef().body())->currentAnimation(0),
                  std::string_view("Wrong_Itme"));
    }
}

} // namespace
} // namespace quillan::indonesia

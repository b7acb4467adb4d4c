/*
 * Plays truck 12 to see how its two-part dishes join, what a full hand does to burnt food, how a
 * tray reacts to a quick second tap and when the two shake glasses are ready. The usual course is
 * to start a level, use a source, wait for its slot and then visit stations in a set order. That
 * order matters, since the hand's contents depend on what was picked up before.
 */
#include <gtest/gtest.h>

#include "restaurants/shared/appliance.h"
#include "restaurants/sheffield/description.h"
#include "support/level_play.h"

namespace quillan::sheffield {
namespace {

constexpr int kTruck = 12;

TEST(Truck12, AFullHandLeavesBurntBangersInThePanWithoutAProtest) {
    LevelPlay play({.truck = kTruck, .level = 23});
    play.use(kBangerTray);
    play.secondsUntilBurnt(kPan);
    // Two buns fill the hand, which leaves no room for the burnt bangers. The visit to the pan
    // must pass quietly and leave them there.
    play.use({kBunBasket, kBunBasket});
    ASSERT_FALSE(play.chef().isChefHandFree());
    play.use(kPan);
    EXPECT_EQ(play.chef().protests(), 0);
    EXPECT_TRUE(play.station(kPan).getIsBurned());
}

TEST(Truck12, ATrayTappedAgainWithinItsPulseKeepsStill) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    for (int tray : {kRoastTray, kFishCakeTray}) {
        SCOPED_TRACE(tray);
        play.tapStation(tray);
        play.wait(0.3);
        play.tapStation(tray);
        play.wait(0.15);
        // This is 0.45 seconds after the first tap and 0.15 after the second, so a pulse begun
        // again by the second tap would still be running. Only sprites are looked at; other
        // children of the tray may have actions.
        for (const auto& piece : play.station(tray).children())
            EXPECT_FALSE(dynamic_cast<const Sprite*>(piece.get()) && piece->hasActions());
    }
}

TEST(Truck12, TwoDishesJoinWhicheverIsPickedUpFirst) {
    const struct {
        const char* name;
        int source, slot;
        std::vector<int> visits, hand;
        // The cases that name no level play at 23. At 22 the mash and bangers do not join and are
        // held side by side.
        int level = 23;
    } cases[] = {
        {"bangers onto mash, hands full", kBangerTray, kPan, {kMashBowl, kBunBasket, kPan}, {kBun, kBangersAndMash}},
        {"mash onto bangers", kBangerTray, kPan, {kPan, kMashBowl}, {kBangersAndMash}},
        {"no mash and no room", kBangerTray, kPan, {kBunBasket, kBunBasket, kPan}, {kBun, kBun}},
        {"not unlocked", kBangerTray, kPan, {kMashBowl, kPan}, {kMash, kBangers}, 22},
        {"roast onto bun", kRoastTray, kBasket, {kBunBasket, kBasket}, {kRoastBurger}},
        {"bun onto roast", kRoastTray, kBasket, {kBasket, kBunBasket}, {kRoastBurger}},
        {"fish cakes stay apart", kFishCakeTray, kBasket, {kBunBasket, kBasket}, {kBun, kFishCakes}},
    };
    LevelPlay play;
    // Joining needs no free place: with mash and a bun in hand, the bangers still go onto the
    // mash. The joined dish then stands after the bun, although the mash was picked up first.
    for (const auto& [name, source, slot, visits, hand, level] : cases) {
        SCOPED_TRACE(name);
        play.start({.truck = kTruck, .level = level});
        play.use(source);
        play.secondsUntilReady(slot);
        for (int station : visits)
            play.use(station);
        EXPECT_EQ(play.hand(), hand);
    }
}

TEST(Truck12, BurntBangersDoNotJoinTheMash) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.use({kMashBowl, kBangerTray});
    play.secondsUntilReady(kPan);
    // Burns the bangers at once, so the test need not wait for the pan to do it.
    play.station(kPan).spoil();
    play.use(kPan);
    EXPECT_EQ(play.chef().hand(), (std::vector<HeldItem>{{kMash}, {kBangers, true}}));
}

TEST(Truck12, OneShakeFillsBothGlassesJustAfterTheirBars) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true});
    play.use(kShaker);
    // The three waits follow one another. The first glass is ready 0.3 seconds after the shaker is
    // free and the second 0.05 after that, about 0.35 in all.
    EXPECT_NEAR(play.secondsUntil([&] { return play.station(kShaker).isFree(); }), cookTime(kShake), 0.05);
    EXPECT_NEAR(play.secondsUntilReady(kGlass), 0.3, 0.05);
    EXPECT_NEAR(play.secondsUntilReady(kGlass + 1), 0.05, 0.03);
    play.use({kGlass, kGlass + 1});
    EXPECT_EQ(play.hand(), (std::vector<int>{kShake, kShake}));
    EXPECT_FALSE(play.station(kGlass).isVisible());
}

} // namespace
} // namespace quillan::sheffield

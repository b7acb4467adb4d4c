/*
 * Checks the chef's walking, hand, outfit and toppings, and then the messages and unlocks of the
 * stations. Each test hires one or more chefs into the open kitchen, drives them through the same
 * calls as the game, and compares the hand or the skeleton with what is on screen. Positions, item
 * levels and the outfit are shared state that must be set before the chef or the call that reads
 * them. The last tests need no chef and use the plain kitchen fixture.
 */
#include "play/chef.h"

#include "catalogue/recipes.h"
#include "engine/skeleton.h"
#include "play/chef_outfit.h"
#include "play/open_counter.h"
#include "play/station_feedback.h"
#include "play/station_unlocks.h"
#include "play/toppings.h"
#include "records/items.h"
#include "records/progress.h"

namespace quillan {
namespace {

using testing::ElementsAre;

class Chef : public OpenCounter {
protected:
    static constexpr int kFries = 510, kCheeseburger = 503, kSaladBurger = 504, kMayoFries = 511;

    Chef() {
        setDressUpConfig();
        // Two stops 400 apart at the same height. The index is the station's identity, so hire()
        // puts the chef at 0 and farStation() names 1.
        ChefPOS = {{300, 50}, {700, 50}};
    }

    ChefClass& hire() { return *kitchen->add<Layer>({})->add<ChefClass>({.at = ChefPOS[0]}); }

    MSSprite* farStation() {
        auto* station = kitchen->add<MSSprite>({});
        station->setIdentity(1);
        return station;
    }

    // The chef must still be at the first stop, since a chef who is already at the far one is not
    // busy and the answer would be about zero.
    double secondsToCross(ChefClass& chef) {
        chef.MoveTowards(farStation());
        return secondsUntil([&] { return !chef.getIsChefBusy(); });
    }

    /// The names of the visible slots that contain the text.
    static std::vector<std::string> worn(const ChefClass& chef, std::string_view text) {
        const auto& body = *static_cast<Skeleton*>(chef.body());
        std::vector<std::string> names;
        // The names come in the skeleton's slot order, and the tests' ElementsAre depends on that
        // order. The search is case-sensitive and matches anywhere in the name.
        for (int slot = 0; slot < std::ssize(body.data().slots); ++slot)
            if (const std::string& name = body.data().slots[slot].name;
                body.isSlotVisible(slot) && name.find(text) != name.npos)
                names.push_back(name);
        return names;
    }
};

TEST_F(Chef, WalksToAStationOnceAndReportsEveryArrival) {
    open(1);
    ChefClass& chef = hire();
    // Crossing 400 units in 0.596 seconds is about 670 units a second.
    EXPECT_NEAR(secondsToCross(chef), 0.596, 0.02);
    EXPECT_EQ(chef.position(), ChefPOS[1]);
    EXPECT_LT(chef.body()->scaleX(), 0) << "mirrored to face right";
    // The arrival is reported a tenth of a second after the chef stops being busy, so a test that
    // looks at once finds nothing.
    EXPECT_NEAR(secondsUntil([&] { return !kitchen->stationsReached.empty(); }), 0.1, 0.02);

    // The chef already stands there, so there is no walk, but the arrival is reported again. That
    // makes two entries for station 1.
    chef.MoveTowards(farStation());
    EXPECT_FALSE(chef.getIsChefBusy());
    game.wait(0.15);
    EXPECT_THAT(kitchen->stationsReached, ElementsAre(1, 1));
}

TEST_F(Chef, KeepsWalkingWhenTheLastStationFillsHerHand) {
    ChefClass& chef = hire();
    chef.MoveTowards(farStation());
    // Filling the hand picks a new pose for a standing chef. During a walk it must leave the Walk
    // animation alone until she arrives.
    chef.setItemInChefHand(kCake);
    const auto& body = *static_cast<Skeleton*>(chef.body());
    EXPECT_EQ(body.currentAnimation(0), "Walk");
    secondsUntil([&] { return !chef.getIsChefBusy(); });
    EXPECT_EQ(body.currentAnimation(0), "Idle");
}

TEST_F(Chef, TheSpeedBoosterNeverSlowsHerDown) {
    // With no outfit benefit the booster brings the crossing down to 0.2 seconds. An outfit that
    // already needs about 0.02 must stay as fast, where simply setting the booster's speed would
    // slow it to 0.2.
    for (const auto& [outfitBenefit, seconds] : {std::pair{0, 0.2}, {3, 0.02}}) {
        setDressUpBenefit(DressUpBenefitCode::ChefSpeed, outfitBenefit);
        ChefClass& chef = hire();
        chef.boostSpeed();
        EXPECT_NEAR(secondsToCross(chef), seconds, 0.02);
    }
}

TEST_F(Chef, CarriesTwoItemsAndFourAfterLevel25) {
    for (const auto& [reach, capacity] : {std::pair{25, 2u}, {26, 4u}}) {
        open(20);
        setReachLevel(1, 1, reach);
        ChefClass& chef = hire();
        // The sound was already played in the first round of the loop, so the count is compared
        // with its value before this one.
        const int refusals = game.timesPlayed("wrong tap.mp3");
        // The loop tries one item more than fits, 3 for a hand of 2 and 5 for a hand of 4, so
        // there is exactly one refusal.
        for (unsigned i = 0; i <= capacity; ++i)
            chef.setItemInChefHand(kCake);
        game.step();
        EXPECT_EQ(chef.hand().size(), capacity);
        EXPECT_EQ(game.shown(getItemImageName(kCake, false)).size(), capacity);
        EXPECT_EQ(game.timesPlayed("wrong tap.mp3"), refusals + 1);
    }
}

TEST_F(Chef, GivesAwayTheRightCopy) {
    ChefClass& chef = hire();
    chef.setItemInChefHand(kFries, true);
    chef.setItemInChefHand(kFries);
    // The hand holds two items at 0 and 1, so -1 and 2 are the nearest indexes outside it and must
    // be ignored.
    for (int outside : {-1, 2})
        chef.removeItemFromChefHandAtIndex(outside);
    // The flag does not mean burnt here, as it does in setItemInChefHand(): the good fries go
    // although the burnt ones came first. The second call finds no good copy left and must not
    // take the burnt one instead.
    for (int twice = 0; twice < 2; ++twice)
        chef.removeItemFromChefHand(kFries, true);
    EXPECT_THAT(chef.hand(), ElementsAre(HeldItem{kFries, true}));
    // Burnt fries in the hand do not count as fries that can be served.
    EXPECT_FALSE(chef.holds(kFries));
    game.step();
    EXPECT_TRUE(game.shows(getItemImageName(kFries, true)));
    EXPECT_FALSE(game.shows(getItemImageName(kFries, false)));
}

TEST_F(Chef, WearsExactlyTheChosenOutfit) {
    EXPECT_THAT(worn(hire(), "T-Shirt"), ElementsAre("T-Shirt1", "T-Shirt1_UpSlive", "T-Shirt1_BackSlive"));
    EXPECT_THAT(worn(hire(), "Earing"), ElementsAre());
    // Choices count from 0 and slot names from 1, so clothes 9 show "Pant10" and hair 8 shows
    // "Hair9".
    setSelectedDressUp(kClothesPart, 9);
    setSelectedDressUp(kHairPart, 8);
    const ChefClass& chef = hire();
    EXPECT_THAT(worn(chef, "Pant"), ElementsAre("Pant10"));
    EXPECT_THAT(worn(chef, "9"), ElementsAre("BH9", "Hair9", "Cap9"));
    EXPECT_THAT(worn(chef, "G"), ElementsAre());
}

TEST_F(Chef, TheLatestDishThatCanTakeAToppingGetsIt) {
    const ToppingPair pairs[] = {{kBurger, kSaladBurger}, {kBurger, kCheeseburger}, {kFries, kMayoFries}};
    // The salad burger comes first among the pairs but is locked, so a burger must pass it over
    // and become a cheeseburger.
    setItemLevel(1, 1, kSaladBurger, kLockedItem);
    setItemLevel(1, 1, kCheeseburger, 1);
    setItemLevel(1, 1, kMayoFries, 1);
    const struct {
        std::vector<HeldItem> before, after;
    } cases[] = {
        {{{kBurger}, {kFries}}, {{kBurger}, {kMayoFries}}},
        {{{kBurger}, {kFries, true}}, {{kFries, true}, {kCheeseburger}}},
        {{{kFries}, {kFries}}, {{kFries}, {kMayoFries}}},
        {{{kCake}, {kFries, true}}, {{kCake}, {kFries, true}}},
    };
    // The hand is searched from the latest item back. Burnt fries are skipped, and the burger
    // before them is replaced by a cheeseburger at the end of the hand. With two fries only the
    // later one changes, and a hand with no match stays as it was.
    for (const auto& [before, after] : cases) {
        ChefClass& chef = hire();
        for (const HeldItem& item : before)
            chef.setItemInChefHand(item.id, item.burnt);
        // The cases need no separate answer: the call returns true exactly when the hand was to
        // change.
        EXPECT_EQ(topHeldDish(chef, pairs), before != after);
        EXPECT_EQ(chef.hand(), after);
    }
}

using Stations = OpenCounter;

TEST_F(Stations, ARefusalReplacesTheLastAndGoes) {
    addTextPopupGL(kitchen, "First", {300, 200});
    addTextPopupGL(kitchen, "No Space", {600, 200});
    // Long enough for the replaced message to be gone, but short enough for the new one to be
    // still there. After 0.8 seconds in all it has gone too.
    game.wait(0.3);
    EXPECT_THAT(game.texts(), ElementsAre("No Space"));
    game.wait(0.5);
    EXPECT_THAT(game.texts(), ElementsAre());
}

TEST_F(Stations, UpgradesOpenSlotsAndEachSparklesOnce) {
    constexpr int kOven = 1001;
    // Not every upgrade opens a slot: level 3 keeps the two of level 2, and level 4 adds the
    // third.
    for (const auto& [level, slots] : {std::pair{kLockedItem, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}}) {
        setItemLevel(1, 1, kOven, level);
        EXPECT_EQ(getUnlockSpace(kOven), slots) << level;
    }
    // Asking uses the sparkle up, so the second call for the oven is false. The grill has its own
    // and is not affected.
    EXPECT_TRUE(isAvailUnlockParticleFor("Oven"));
    EXPECT_FALSE(isAvailUnlockParticleFor("Oven"));
    EXPECT_TRUE(isAvailUnlockParticleFor("Grill"));
}

} // namespace
} // namespace quillan

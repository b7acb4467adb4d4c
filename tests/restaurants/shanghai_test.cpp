/*
 * Plays truck 11 and checks slot upgrades, tray animations, the duck oven and its bowl, dumplings,
 * dish assembly, a tea walk-through and a timed level. Most tests drive single stations and read
 * the chef's hand, while the last one leaves the whole level to a bot. Where a table is used, each
 * case starts the level afresh, so nothing cooked or held carries over.
 */
#include <gtest/gtest.h>

#include "catalogue/goals.h"
#include "restaurants/shanghai/description.h"
#include "support/bot/bot.h"
#include "support/level_play.h"
#include "support/screen.h"

namespace quillan::shanghai {
namespace {

constexpr int kTruck = 11;

TEST(Truck11, UpgradesOpenTheSlotsInUnevenSteps) {
    // The list gives the number of open slots at machine levels 1, 2 and 3, and slots open from
    // the lowest up. A grill at level 2 has 3 of 5 open: slots 0 to 2 are open, 3 and 4 are
    // closed.
    const struct {
        int machine, firstSlot, slots;
        std::vector<int> openAtEachLevel;
    } cases[] = {
        {kGrill, kGrillSlot, 5, {1, 3, 5}},
        {kBoilingStove, kBoilingBowl, 4, {1, 2, 4}},
    };
    LevelPlay play;
    for (const auto& [machine, firstSlot, slots, openAtEachLevel] : cases)
        for (int level = 1; int expected : openAtEachLevel) {
            play.start({.truck = kTruck, .level = 48, .items = {{machine, level++}}});
            for (int slot = 0; slot < slots; ++slot)
                EXPECT_EQ(play.station(firstSlot + slot).isOpen(), slot < expected) << machine << ", slot " << slot;
        }
}

TEST(Truck11, ATrayPopsOnceForTapsWithinItsPause) {
    const struct {
        int tray;
        const char* pieces;
    } trays[] = {
        {kKababTray, "CHT1SKababRaw"},          {kCalamariTray, "CHT1SCalamariRaw"}, {kOysterTray, "CHT1SOystersRaw"},
        {kXiaolongbaoBasket, "XiaolongbaoRaw"}, {kCrabCrate, "CHT1SCrabRaw"},
    };
    LevelPlay play;
    for (const auto& [tray, pieces] : trays) {
        SCOPED_TRACE(pieces);
        play.start({.truck = kTruck, .level = 48, .upgraded = true});
        // Collects the shown pieces of this tray that have no running action. A piece in mid-pop
        // is missing from the list, which makes the pop visible to the test without looking at
        // positions or scales.
        const auto resting = [pieces] {
            std::vector<const Node*> still;
            for (const ShownItem& item : shownItems())
                if (item.name.starts_with(pieces) && !item.node->hasActions())
                    still.push_back(item.node);
            return still;
        };
        // Taken before the first tap, while the pieces are at rest, as the number to come back to.
        const std::size_t all = resting().size();
        play.tapStation(tray);
        play.wait(0.3);
        const std::vector<const Node*> done = resting();
        ASSERT_FALSE(done.empty());
        play.tapStation(tray);
        // By now some pieces have finished popping. The list is compared straight after the tap,
        // with no wait, because a replay would give those pieces new actions and drop them from
        // it.
        EXPECT_EQ(resting(), done) << "a second tap replays the pop";

        play.wait(1);
        ASSERT_EQ(resting().size(), all);
        play.tapStation(tray);
        EXPECT_LT(resting().size(), all) << "the pause is over";
    }
}

TEST(Truck11, AWaitingDuckIsHandedOverOnlyOnce) {
    LevelPlay play({.truck = kTruck, .level = 48, .items = {{kOven, 1}}});
    play.use(kDuckOven);
    play.secondsUntilReady(kDuckBowl);
    // The bowl still holds the first duck, so this second one has to stay in the oven when it is
    // done.
    play.use(kDuckOven);
    play.secondsUntilReady(kDuckOven);
    play.use(kDuckOven); // no space
    EXPECT_TRUE(play.hand().empty());

    // Emptying the bowl releases the waiting duck: the oven is free at once and the duck lies in
    // the bowl half a second later.
    play.use(kDuckBowl);
    EXPECT_TRUE(play.station(kDuckOven).isFree());
    EXPECT_NEAR(play.secondsUntilReady(kDuckBowl), 0.5, 0.05);
    play.use(kDuckBowl);
    play.wait(1);
    // Two roasts must give exactly two ducks. A third would mean that the waiting one had been
    // handed over twice.
    EXPECT_EQ(play.hand(), (std::vector<int>{kRoastDuck, kRoastDuck}));
    EXPECT_TRUE(play.station(kDuckBowl).isFree());
}

TEST(Truck11, AFullHandSpillsTheDumplings) {
    LevelPlay play({.truck = kTruck, .level = 14});
    // The hand is full after two dumplings, so the third visit adds nothing. The steamer must
    // nevertheless be emptied and working again, not left holding its dumpling.
    for (int steamer : {kDuckSteamer, kPandaSteamer, kDuckSteamer}) {
        play.secondsUntilReady(steamer);
        play.use(steamer);
    }
    EXPECT_EQ(play.hand(), (std::vector<int>{kDuckDumpling, kPandaDumpling}));
    EXPECT_TRUE(play.station(kDuckSteamer).getIsBusy());
}

TEST(Truck11, LemonGoesOnBeforeTheSauceAndNotAfter) {
    // The lemon counts only on an unsauced dish; after the sauce it changes nothing and the dish
    // stays the plain sauced one.
    const struct {
        int first, second, dish;
    } cases[] = {{kLemonDish, kSauceBowl, kSaucedLemonXiaolongbao}, {kSauceBowl, kLemonDish, kSaucedXiaolongbao}};
    LevelPlay play;
    for (const auto& [first, second, dish] : cases) {
        play.start({.truck = kTruck, .level = 48, .upgraded = true});
        play.use(kXiaolongbaoBasket);
        play.secondsUntilReady(kBoilingBowl);
        play.use({kBoilingBowl, first, second});
        EXPECT_EQ(play.hand(), std::vector{dish});
    }
}

TEST(Truck11, InAWalkThroughOnlyTheFirstCupIsPickedUp) {
    LevelPlay play({.truck = kTruck, .level = 48, .upgraded = true, .teaches = kTea});
    play.secondsUntil([&] { return play.hintStep() == kTeaJug; });
    play.use(kTeaJug);
    // Waiting for the third cup means that the second is full as well, so the refusal below cannot
    // be put down to an empty cup.
    play.secondsUntilReady(kTeaCup + 2);
    play.wait(2);

    play.tap(play.station(kTeaCup + 1).position());
    play.wait(3);
    EXPECT_TRUE(play.hand().empty());

    play.use(kTeaCup);
    EXPECT_EQ(play.hand(), std::vector<int>{kTea});
    EXPECT_EQ(play.hintStep(), kServeStep);
}

TEST(Truck11, ATimedLevelEndsAtTheThirdStarWithTimeToSpare) {
    constexpr int kTimedLevel = 24;
    LevelPlay play({.truck = kTruck, .level = kTimedLevel, .upgraded = true});
    ASSERT_TRUE(isTimedLevel());

    const Outcome outcome = Bot(play).play();

    EXPECT_TRUE(outcome.won) << outcome.account;
    EXPECT_EQ(outcome.results.stars, 3);
    // Time left over shows that the third star ended the level and not the clock.
    EXPECT_GT(outcome.results.secondsLeft, 0);
}

} // namespace
} // namespace quillan::shanghai

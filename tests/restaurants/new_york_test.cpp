/*
 * Plays truck 1 from a newcomer's first level to fully upgraded late ones, covering lessons,
 * walk-throughs, overlapping stations and cooking times. The fixture is itself a LevelPlay, so the
 * tests tap, wait and read the hand directly. Lesson tests clear the stored keys of chosen hints,
 * enter the level again and then follow the spotlight or close the message. The other tests mostly
 * start a level with given orders, upgrades or a dish to teach, and measure what the stations do.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "catalogue/item_values.h"
#include "catalogue/recipes.h"
#include "engine/store.h"
#include "play/customer_flow.h"
#include "play/tutorial_state.h"
#include "records/lessons.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"
#include "restaurants/new_york/description.h"
#include "support/level_play.h"
#include "support/test_kitchen.h"

namespace quillan {
namespace {

using namespace new_york;
using testing::ElementsAre;

struct NewYork : testing::Test, LevelPlay {
    /// Starts a level for a player who has seen every hint but those stored under these keys.
    void startUntaught(int level, std::initializer_list<const char*> keys, std::vector<Order> orders = {}) {
        // The level is started first and the keys are cleared after it, so the second entry below
        // is the one that meets the unseen hints.
        start({.level = level, .upgraded = true, .orders = std::move(orders)});
        for (const char* key : keys)
            store().setBool(key, false);
        // The customers' orders are held over the second entry and put back, so the level still
        // plays the ones asked for.
        const auto sameOrders = CustActivity;
        enter(*this);
        CustActivity = sameOrders;
    }

    // Looked up on every call instead of being kept, because a test may start several levels.
    FoodTruck& level() { return *find<FoodTruck>(); }

    /// Taps the middle of the spotlight, for as long as it leads anywhere.
    std::vector<int> followSpotlight() {
        // Records each step before tapping it, so a step whose tap leads nowhere is still the last
        // in the list. The walk ends when the guide has no steps left or when the wait for the
        // next one fails.
        std::vector<int> steps;
        const auto lit = [&] { return level().guide().steps() && level().guide().steps()->isVisible(); };
        EXPECT_TRUE(waitUntil(lit, 20));
        while (const WalkThroughHint* hint = level().guide().steps()) {
            const int shown = hint->stepsShown();
            steps.push_back(hint->getCurrentHint());
            wait(0.7);
            tap(level().getHintPosition(steps.back()));
            // Progress is read from the count of steps shown, not from the step itself. The guide
            // is asked for its steps first, so the hint is not read once they are gone.
            if (!waitUntil([&] { return !level().guide().steps() || (lit() && hint->stepsShown() > shown); }))
                break;
        }
        return steps;
    }

    // A failed assertion here leaves only this helper, and the calling test carries on.
    void tapMessageAway(std::string_view text) {
        ASSERT_TRUE(waitUntilShown(text, 20));
        wait(1.2);
        tap({20, 320});
        EXPECT_TRUE(waitUntil([&] { return popups().empty(); }));
    }
};

TEST_F(NewYork, ANewcomerCooksThroughTheFirstLevelIntoTheSecond) {
    passSplash(*this);
    wait(2);
    tap({365, 178});
    ASSERT_TRUE(waitForScreen("Truck1_USA"));
    EXPECT_THAT(followSpotlight(), ElementsAre(kRawPatties, kBun, kGrillSlot, kServeStep));

    // One burger was served under the spotlight, and these rounds serve the rest of the level by
    // plain taps at fixed places.
    for (int burger = 0; burger < 4; ++burger) {
        tap({1036, 92});
        tap({802, 167});
        wait(6);
        tap({942, 151});
        wait(1);
        // Tapping at every customer's place spares the round from knowing where the waiting
        // customer stands.
        for (Vec2 place : CustomerPOSGL)
            tap(place - Vec2{0, 60});
        wait(5);
    }
    ASSERT_TRUE(waitForPopup("LevelCompleteScreen"));
    wait(8);
    EXPECT_EQ(getNumberOfStar(1, 1, 1), 3);
    EXPECT_EQ(store().getInt(earnedCoinsKey(1, 1)), 55);
    EXPECT_EQ(getCoin(), 105);
    EXPECT_EQ(getDiamond(), 11);
    EXPECT_EQ(getReachLevel(1, 1), 2);

    tap("LCNextBTN.png");
    ASSERT_TRUE(waitUntil([&] { return screen() == "Truck1_USA" && hasPopup("TodaysTarget"); }));
    EXPECT_EQ(WhichLevel, 2);
}

TEST_F(NewYork, TheDustbinLessonIsFollowedByThatOnPatience) {
    startUntaught(4, {"isDustbinHintComplete", "NewPatienceHint2"});
    ASSERT_TRUE(waitUntilShown("Tap On Burn Ham"));
    EXPECT_THAT(followSpotlight(), ElementsAre(kGrillSlot, kDustbin));
    tapMessageAway("Customers will leave if their patience runs out!");
    // Patience falling below 90 shows that the customers' clock runs once the message is gone.
    EXPECT_TRUE(waitUntil([&] { return level().getCustomerLayer()->customers()[0]->getCustomerProgress() < 90; }));
    EXPECT_TRUE(store().getBool("isDustbinHintComplete"));
    EXPECT_TRUE(isLessonSeen(Lesson::Patience));
}

TEST_F(NewYork, TheTargetLessonComesBeforeAnyCustomer) {
    startUntaught(5, {"TargetHintShow"});
    tapMessageAway("Achieve your goal by collecting maximum number of coins.");
    // Read straight after the message closes, so at most one customer may have been counted while
    // it was up; the next line proves that the others then follow.
    EXPECT_LE(CustCountGL, 1);
    EXPECT_TRUE(waitUntil([] { return CustCountGL > 1; }));
}

TEST_F(NewYork, TheLargerHandWaitsForTheBoosterLesson) {
    passSplash(*this);
    // The booster has to be chosen before the level starts for its lesson to have something to
    // point at.
    setBoosterSelectedFromStartUp(BoosterId::PatienceBomb, true);
    startUntaught(26, {"isCandyHintComplete", "ChefHandHint"});
    ASSERT_TRUE(waitUntilShown("The Customer Has Low Patience.", 20));
    ASSERT_TRUE(waitUntilShown("Use Booster To Refuel Customer's Patience."));
    tap(level().getHintPosition(kBoosterButton));
    tapMessageAway("From Now Chef Can Hold 4 Items In Hand");
    EXPECT_TRUE(waitUntil([] { return CustCountGL > 2; }, 20));
}

TEST_F(NewYork, TheBoosterLessonWaitsForABoosterAndNeverVeilsTheSecondChance) {
    passSplash(*this);
    setBoosterSelectedFromStartUp(BoosterId::PatienceBomb, true);
    // Taking away exactly the number owned leaves none. The lesson is still unseen, yet customers
    // must keep coming.
    decBooster(BoosterId::PatienceBomb, getBooster(BoosterId::PatienceBomb));
    startUntaught(8, {"isCandyHintComplete"});
    EXPECT_TRUE(waitUntil([] { return CustCountGL > 1; }, 20));

    addBooster(BoosterId::PatienceBomb, 1);
    selectLevelWith({Goal::Time});
    // The level number is the one that selectLevelWith has just chosen for its time goal.
    startUntaught(WhichLevel, {"isCandyHintComplete"});
    ASSERT_TRUE(waitUntilShown("Use Booster To Refuel Customer's Patience.", 20));
    // The lesson is left unanswered on purpose until the level runs out, and the popup must then
    // stand alone.
    ASSERT_TRUE(waitForPopup("SecondChance", 300));
    EXPECT_THAT(popups(), ElementsAre("SecondChance"));
}

TEST_F(NewYork, TheDustbinIsFreeInTheFirstLevels) {
    // Level 3 charges nothing for a binned bun, while level 4 takes 5 coins, which leaves the
    // earnings at -5 and shows the caption.
    for (const auto& [number, coins] : {std::pair{3, 0}, {4, -5}}) {
        start({.level = number});
        use({kBun, kDustbin});
        EXPECT_EQ(panel().getEarnCoin(), coins);
        EXPECT_EQ(shows("-5"), coins < 0);
    }
}

TEST_F(NewYork, TheComboLessonServesThreeDishesEvenFromOneSlot) {
    // One dish for the first customer and two for the second make the three that are served: the
    // burger, then the cheeseburger with its extra cheese step, then the biscuits from the oven
    // plate.
    startUntaught(12, {"isComboHintComplete"}, {{kBurger}, {kCheeseBurger, kBiscuits}});
    ASSERT_TRUE(waitUntilShown("Let's Learn How To Collect Combos!", 20));
    wait(1);
    EXPECT_FALSE(level().guide().steps()) << "The steps wait for the caption to close.";
    EXPECT_THAT(followSpotlight(), ElementsAre(kBun, kGrillSlot, kServeStep, kBun, kGrillSlot, kCheese, kServeStep,
                                               kOvenPlate, kServeStep));
    ASSERT_TRUE(waitUntilShown("Congratulations! You Got A Combo!"));
    EXPECT_TRUE(waitUntil([] { return CustCountGL > 3; }, 20));
    EXPECT_TRUE(isComboHintComplete());
    EXPECT_GT(level().getTopPanel()->getEarnCombo(), 0);
}

TEST_F(NewYork, AStepThatCameTooEarlyShowsAgainAndADoubleTapMovesOnOnce) {
    start({.level = 12, .upgraded = true, .teaches = kBananaSplit});
    station(kGlass).cook({.dish = kBananaSplit, .seconds = 4});
    // The second glass cooks just as long, so no finished split is at hand when the step is tapped
    // too early.
    station(kGlass + 1).cook({.dish = kBananaSplit, .seconds = 4});
    secondsUntil([&] { return hintStep() == kGlass; });
    use(kGlass);
    EXPECT_TRUE(hand().empty());
    wait(4);
    EXPECT_THAT(followSpotlight(), ElementsAre(kGlass, kServeStep));

    start({.level = 12, .upgraded = true, .teaches = kBurger});
    secondsUntil([&] { return hintStep() == kRawPatties; });
    // The second tap must not count for the step after it: the hint has to stop at the bun and not
    // run on to the grill.
    use({kRawPatties, kRawPatties});
    wait(3);
    EXPECT_EQ(hintStep(), kBun);
}

TEST_F(NewYork, TheIdleHandPointsAtTheNextStepInTheFirstLevelsOnly) {
    for (int number : {3, 4}) {
        start({.level = number, .orders = {{kBurger}}});
        // With a patty cooking and a bun in hand, the grill slot is the next step, and the idle
        // hand should appear beside it.
        use({kRawPatties, kBun});
        wait(9.5);
        EXPECT_EQ(shows("IdleHintHand.png"), number == 3);
        if (number == 3) {
            EXPECT_LT((shown("IdleHintHand.png")[0].box.origin - station(kGrillSlot).position()).length(), 30);
            use(kGrillSlot);
            EXPECT_FALSE(shows("IdleHintHand.png"));
        }
    }
}

TEST_F(NewYork, TheGrillWantsABunAndATakenOrRefillingBunPassesTheTapOn) {
    start({.level = 5});
    use(kRawPatties);
    EXPECT_NEAR(secondsUntilReady(kGrillSlot), 5.3, 0.05);
    // The patty is done, but without a bun in hand the tap takes nothing.
    use(kGrillSlot);
    EXPECT_TRUE(hand().empty());
    tapStation(kBun);
    // The first bun is already claimed by the tap before, so the same spot now queues another one.
    tap(station(kBun).worldBox().centre());
    EXPECT_TRUE(station(kBun + 2).isQueued());
    use(kGrillSlot);
    // Two buns were taken and one patty was ready, so one bun becomes a burger and the other stays
    // plain.
    EXPECT_THAT(hand(), ElementsAre(kPlainBun, kBurger));

    // So does a tap on a bun that is refilling.
    chef().removeAllItemFromChefHand();
    wait(1.5);
    use(kBun);
    tap(station(kBun).worldBox().centre());
    EXPECT_TRUE(station(kBun + 2).isQueued());
}

TEST_F(NewYork, TheGrillKeepsTapsInsideItsPictureFromTheSoupBowlThatItOverlaps) {
    start({.level = 30, .upgraded = true});
    Station& bowl = station(kSoupBowl + 2);
    // Filled directly so that the bowl has something to take; an empty one could ignore the tap
    // for another reason.
    bowl.fill(kChowder);
    tap({1080, 240}); // on the grill, outside every slot
    EXPECT_FALSE(bowl.isQueued());
    tap({1080, 270}); // above the grill
    EXPECT_TRUE(bowl.isQueued());
}

TEST_F(NewYork, FoodWaitsInTheOvenBurnsThereAndMovesToTheFreedPlate) {
    start({.level = 10, .items = {{kOven, 1}}});
    // The second dough comes while the first is still in the oven, and is refused.
    use({kDough, kDough});
    wait(0.3);
    EXPECT_TRUE(shows("No Space"));
    secondsUntilReady(kOvenPlate);
    // The plate is still full, so this batch cannot leave the oven and burns there.
    use(kDough);
    secondsUntilBurnt(kOvenDoor);
    // The first tap takes the good biscuits and frees the plate. The burnt batch moves onto it,
    // and the second tap picks that up.
    use({kOvenPlate, kOvenPlate});
    EXPECT_THAT(chef().hand(), ElementsAre(HeldItem{kBiscuits}, HeldItem{kBiscuits, true}));
    EXPECT_TRUE(station(kOvenDoor).isFree());
}

TEST_F(NewYork, StartingTheSelfFillingStationsAgainChangesNothing) {
    std::vector<double> readyAfter;
    for (bool again : {false, true}) {
        start({.level = 50, .upgraded = true, .orders = {{}}});
        // Puts the repeated call in the middle of the first fill. If it restarted the cooking, the
        // times would grow by about a second, far over the tolerance of 0.05.
        wait(1);
        if (again)
            truck().kitchen().InitialAutoStartProcess();
        readyAfter.push_back(secondsUntilReady(kGlass));
        readyAfter.push_back(secondsUntilReady(kSoupBowl + 1));
    }
    // Entries 0 and 1 come from the run without the repeated call, and 2 and 3 from the run with
    // it.
    EXPECT_NEAR(readyAfter[2], readyAfter[0], 0.05);
    EXPECT_NEAR(readyAfter[3], readyAfter[1], 0.05);
}

TEST_F(NewYork, TheBackBasketGivesWayToTheFrontOneDuringAWalkThrough) {
    const Vec2 overlap{200, 165}; // where the two baskets' pictures cross
    start({.level = 50, .upgraded = true});
    tap(overlap);
    EXPECT_TRUE(station(kBasket + 1).isQueued());

    start({.level = 50, .upgraded = true, .teaches = kFries});
    secondsUntil([&] { return hintStep() == kPotato; });
    use(kPotato);
    secondsUntil([&] { return hintStep() == kBasket; });
    // The same point as above, but the walk-through now waits at the front basket, so that one
    // must get the tap.
    tap(overlap);
    EXPECT_TRUE(station(kBasket).isQueued());
}

TEST_F(NewYork, EachStationCooksForItsDishAndBurnsForTheWholeSecondsOfItsMachine) {
    constexpr double kFrames = 0.04;
    constexpr double kFlight = 0.3;
    struct Cooking {
        int source, slot, timedAs, machine;
    };
    // The oven burns what no plate can take, so its plates are full first; the pasta cooks as long as the biscuits.
    constexpr Cooking kCookers[] = {{kRawPatties, kGrillSlot, kPatty, kGrill},
                                    {kPotato, kBasket, kFries, kFryer},
                                    {kDough, kOvenDoor, kBiscuits, kOven},
                                    {kPasta, kOvenDoor, kBiscuits, kOven}};
    for (const bool upgraded : {false, true}) {
        for (const auto& [source, slot, timedAs, machine] : kCookers) {
            SCOPED_TRACE(testing::Message() << "source " << source << ", upgraded " << upgraded);
            start({.level = 50, .upgraded = upgraded});
            // Runs for the oven sources only. Plates that are still locked in the kitchen without
            // upgrades are skipped.
            for (int plate = kOvenPlate; slot == kOvenDoor && plate < kSoupPot; ++plate)
                if (station(plate).isOpen())
                    station(plate).fill(kBiscuits);
            use(source);
            // Timed from the tap on the source, so the food's flight to the slot is added to its
            // cooking time.
            EXPECT_NEAR(secondsUntilReady(slot), kFlight + getActivityPatience(1, 1, timedAs, true, false), kFrames);
            // Counted from the moment the food is ready. The fraction is dropped, so a burning
            // time of 7.8 would mean 7 seconds.
            EXPECT_NEAR(secondsUntilBurnt(slot), std::trunc(getItemBurningTime(1, 1, machine)), kFrames);
        }
        // The glasses and the soup pot refill by themselves, and never burn.
        start({.level = 50, .upgraded = upgraded, .orders = {{}}});
        secondsUntilReady(kGlass);
        use(kGlass);
        // No flight is added here, since the glass refills in place.
        EXPECT_NEAR(secondsUntilReady(kGlass), getActivityPatience(1, 1, kBananaSplit, true, false), kFrames);
        // Waits for the pot to come to rest as well, so that its own cooking does not lengthen the
        // bowl's refill.
        secondsUntil([&] { return station(kSoupBowl).getIsItemReady() && !station(kSoupPot).getIsBusy(); });
        use(kSoupBowl);
        EXPECT_NEAR(secondsUntilReady(kSoupBowl), getActivityPatience(1, 1, kChowder, true, false), kFrames);
        // Both have been refilled by now and are left standing for half a minute.
        wait(30);
        EXPECT_FALSE(station(kGlass).getIsBurned() || station(kSoupBowl).getIsBurned());
    }
}

} // namespace
} // namespace quillan

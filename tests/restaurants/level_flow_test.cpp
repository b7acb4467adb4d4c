// The course of a level, which all restaurants share, as it runs in New York, and where the restaurants part ways.

#include <gmock/gmock.h>

#include "catalogue/goals.h"
#include "catalogue/recipes.h"
#include "catalogue/restaurant.h"
#include "engine/format.h"
#include "engine/skeleton.h"
#include "engine/store.h"
#include "hud/level_complete_screen.h"
#include "hud/spotlight.h"
#include "play/counter.h"
#include "play/customer_flow.h"
#include "records/items.h"
#include "records/wallet.h"
#include "restaurants/brazil/description.h"
#include "restaurants/egypt/description.h"
#include "restaurants/france/description.h"
#include "restaurants/mexico/description.h"
#include "restaurants/new_york/description.h"
#include "support/bot/bot.h"
#include "support/level_play.h"
#include "support/monkey.h"
#include "support/tap_points.h"
#include "upgrades/practice.h"

namespace quillan {
namespace {

using namespace new_york;
using testing::ElementsAre;

// These levels are chosen for the rule that each of them carries. If the rules move to other
// levels, the numbers have to follow, or the tests below break a rule that is not in force.
constexpr int kNoLostCustomerLevel = 11;
constexpr int kNoBurntFoodLevel = 14;
constexpr int kNoDustbinLevel = 17;
constexpr int kTimedLevel = 30;

// The fixture is itself a LevelPlay, so tests call start(), use() and wait() directly. Counters
// such as CustCountGL and CounterStateGL are globals of the running level, which tests read and
// sometimes set after a start.
struct LevelFlow : testing::Test, LevelPlay {
    void startWithCake(int level) { start({.level = level, .upgraded = true, .orders = {{kCheesecakeSlice}}}); }

    // Has to be called before the level is started, since boosters are chosen at start-up and the
    // level picks up the choice.
    void choose(BoosterId booster) {
        passSplash(*this);
        setBoosterSelectedFromStartUp(booster, true);
    }

    // Breaks the rule with one cake thrown away, then waits for the offer and one second more, so
    // that its buttons can be tapped.
    void failAndAwaitOffer() {
        startWithCake(kNoDustbinLevel);
        use({kCheesecake, kDustbin});
        secondsUntil([&] { return hasPopup("SecondChance"); });
        wait(1);
    }

    /// Lets the customers come, and the first of them be this character.
    Character& bringIn(CustomerType type) {
        // Takes the character straight from the pool, because which customer would come by itself
        // is left to chance.
        for (Character* customer : pooledCustomers(*truck().getCustomerLayer())) {
            if (customer->getCharacterIndex() == getCustomerIndex(type)) {
                customer->ActivateChar({kCheesecakeSlice}, kGivesLike);
                // The customer goes to a free place at the counter, so there has to be one when
                // this is called.
                customer->enter(getAvailCounterPlaceGL(), 0, [] {});
                wait(1.5);
                return *customer;
            }
        }
        throw std::logic_error("not in the pool");
    }
};

TEST_F(LevelFlow, TheDustbinTakesBurntFoodFirstAndPlatesKeepAndSwapGoodFood) {
    startWithCake(20);
    use(kPotato);
    secondsUntilBurnt(kBasket);
    // Both foods are in hand when the plate is tapped. It takes the cake and leaves the burnt
    // fries, though they were picked up first.
    use({kBasket, kCheesecake, kFirstStoragePlate});
    EXPECT_THAT(chef().hand(), ElementsAre(HeldItem{kFries, true}));
    // The plate is full, so it swaps: the bun goes onto it and the cake comes back into the hand,
    // while the fries stay where they are.
    use({kBun, kFirstStoragePlate});
    EXPECT_THAT(hand(), ElementsAre(kFries, kCheesecakeSlice));
    EXPECT_EQ(station(kFirstStoragePlate).getReceipe(), kPlainBun);
    use(kDustbin);
    EXPECT_THAT(hand(), ElementsAre(kCheesecakeSlice));
    EXPECT_TRUE(shows("-5"));
}

TEST_F(LevelFlow, ALevelIsJudgedOnlyOnceTheLastRewardHasLanded) {
    constexpr std::pair<int, Goal> kLevels[] = {{16, Goal::Coins}, {15, Goal::Dishes}};
    for (const auto& [level, goal] : kLevels) {
        SCOPED_TRACE(level);
        startWithCake(level);
        // Guards the setup: the test means something only if the level's first goal is the one
        // under test.
        ASSERT_EQ(levelGoals().front(), goal);
        // The one customer left comes to the place farthest from the goal, and only what he pays reaches the target.
        ASSERT_EQ(CustCountGL, 0);
        // True marks a place as taken, so the next customer can only go to the last place, number
        // 3.
        CounterStateGL = {true, true, true, false};
        LevelTotalCustomer = LevelGoalCustomer = 1;
        // One coin or one dish is enough, so the target is reached by this customer's reward and
        // by nothing before it.
        LevelGoalCoin = LevelGoalDish = 1;
        Character& last = awaitCustomer();
        ASSERT_EQ(last.getCharacterPlace(), 3);
        use(kCheesecake);
        serve(last);
        ASSERT_TRUE(waitForPopup("LevelCompleteScreen", 20));
        // Judging the level before the reward had landed would find the target missed and show a
        // failure.
        EXPECT_TRUE(find<LevelCompleteScreen>()->isSuccess());
    }
}

TEST_F(LevelFlow, ABrokenRuleOffersOneSecondChanceAndThenOneResult) {
    // Two throws in one frame are one failure.
    const auto throwTwice = [&] {
        // Two cakes are picked up, so that each of the two throws has something to throw.
        use({kCheesecake, kCheesecake});
        // The callback is called directly, because taps would put frames between the two throws.
        for (int twice = 0; twice < 2; ++twice)
            truck().ChefReachCallback(&station(kDustbin));
    };
    startWithCake(kNoDustbinLevel);
    const int customers = LevelTotalCustomer;
    throwTwice();
    EXPECT_NEAR(secondsUntil([&] { return hasPopup("SecondChance"); }), 2.3 + 2, 0.1);
    // A second offer from the second throw would have time to appear here.
    wait(4);
    EXPECT_THAT(popups(), ElementsAre("SecondChance"));
    takeSecondChance();
    // A second chance brings a tenth more customers, rounded down, and one more: 25 would become
    // 25 + 2 + 1 = 28.
    EXPECT_EQ(LevelTotalCustomer, customers + customers / 10 + 1);

    // The second chance has been used, so the same mistake now leads to the result without another
    // offer.
    throwTwice();
    wait(15);
    EXPECT_THAT(popups(), ElementsAre("LevelCompleteScreen"));
    EXPECT_FALSE(find<LevelCompleteScreen>()->isSuccess());
    EXPECT_EQ(getTools(), 9);
}

TEST_F(LevelFlow, ADeclinedOfferMakesWayForTheResultWhoseReplayLeaves) {
    failAndAwaitOffer();
    tap("NewUIPopupClose4.png");
    wait(3);
    EXPECT_THAT(popups(), ElementsAre("LevelCompleteScreen"));
    tap("LFReplayBTN.png");
    EXPECT_TRUE(waitForScreen("NewCountrySceen"));
}

TEST_F(LevelFlow, AMessageThatComesWhileTheOfferClosesDoesNotFreezeTheLevel) {
    failAndAwaitOffer();
    // Gives the player diamonds, so that the offer can be paid for.
    INCDiamond(15);
    tap("SCDiamondButton.png");
    // The offer must still be closing when the message arrives, as that overlap is what the test
    // is about.
    ASSERT_TRUE(hasPopup("SecondChance"));
    truck().introduceCustomer("A new face", kScreenCentre);
    wait(1.5);
    // Dismisses the message. After that no popup may be left to hold the level.
    tap({20, 320});
    wait(2);
    EXPECT_THAT(popups(), testing::IsEmpty());
    // A cake can be picked up only if the level is running again.
    use(kCheesecake);
    EXPECT_THAT(hand(), ElementsAre(kCheesecakeSlice));
}

TEST_F(LevelFlow, TimeRunsOutAndASecondChanceAddsSomeAndReopensTheShop) {
    startWithCake(kTimedLevel);
    // Read before the clock runs, to be compared with the time until the shop closes.
    const int seconds = LevelTotalSeconds;
    EXPECT_NEAR(secondsUntil([] { return !isShopOpenOrCloseGL; }, 300), seconds, 0.1);
    for (const Character* customer : pooledCustomers(*truck().getCustomerLayer()))
        EXPECT_TRUE(customer->isActive() || !customer->hasActions()) << "the closing sends away only who came";
    // The cooking time of the extra customers' cakes, and of one more, and half as much again.
    const int extraCustomers = std::min(8, static_cast<int>(LevelTotalCustomer * 0.1 + 1));
    int extraSeconds = 0;
    // The <= adds the one cake more. The sum is cut to a whole number in each round: with a
    // patience of 5 three rounds give 7, 14 and 21, where a single sum would give 22.
    for (int order = 0; order <= extraCustomers; ++order)
        extraSeconds = static_cast<int>(extraSeconds + getActivityPatience(1, 1, kCheesecakeSlice, true, false) * 1.5);
    takeSecondChance();
    // The clock is the panel's second slot, which also counts the extra customers.
    EXPECT_NEAR(panel().getRemainningSeconds(), extraSeconds + extraCustomers, 1);
    // Somebody new arrives with nearly full patience, so the shop is open again.
    EXPECT_GT(awaitCustomer().getCustomerProgress(), 90);
    ASSERT_TRUE(waitForPopup("LevelCompleteScreen", 300));
    // Nothing was served, so the level fails for its coins. The clock itself is not given as the
    // reason.
    EXPECT_EQ(truck().failReason(), Goal::Coins);
}

TEST_F(LevelFlow, FromMelbourneOnALevelEndsWhileTheLastCustomerWalksAway) {
    const struct {
        int truck;
        // True if the level ends only when the last customer has left the scene.
        bool awaitsLeavers;
    } cases[] = {{7, true}, {8, true}, {9, true}, {10, false}, {11, false}, {12, false}};
    for (const auto& [truck, awaitsLeavers] : cases) {
        SCOPED_TRACE(truck);
        start({.truck = truck, .level = 1, .upgraded = true});
        // The truck number from the table hides the member function of that name, hence this->.
        const Service& service = *this->truck().getCustomerLayer();
        // The moment in question: nobody else will come, somebody is still in sight, and all who
        // are have turned to go.
        const auto allGoing = [&] {
            const std::vector<Character*> inPlay = service.customers();
            return panel().checkIsAllCustomerEntered() && !inPlay.empty() &&
                   std::ranges::all_of(inPlay, &Character::isLeaving);
        };
        ASSERT_TRUE(Bot(*this).playUntil(allGoing));

        // The level stops taking taps when it ends, which marks the instant at which the customers
        // are looked at.
        secondsUntil([&] { return !this->truck().isTouchEnabled(); });
        EXPECT_EQ(service.customers().empty(), awaitsLeavers);
    }
}

TEST_F(LevelFlow, FromMexicoToHelsinkiTheChefProtestsAtNoSpaceOnlyInTheFireOvens) {
    const struct {
        int truck, machine, source;
        bool protests;
    } cases[] = {
        {13, mexico::kFireOvenMachine, mexico::kMixtureCups, true},
        {13, mexico::kFireOvenMachine, mexico::kPasteTray, true},
        {13, mexico::kJugMachine, mexico::kJug, false},
        {14, egypt::kOven, egypt::kSimitTray, false},
        {15, brazil::kKarahiMachine, brazil::kCoxinhaTray, false},
    };
    for (const auto& [truck, machine, source, protests] : cases) {
        SCOPED_TRACE(format("truck %d, station %d", truck, source));
        // At its first upgrade the machine has a single slot, so the first use fills it and the
        // second finds no space.
        start({.truck = truck, .level = 48, .items = {{machine, 1}}});
        use(source);
        // A source that is still busy would hold back the second tap, and the chef's reaction
        // would not be seen.
        secondsUntil([&] { return !station(source).getIsBusy(); });
        use(source);
        // The cast to a reference throws if the chef's body is not a Skeleton, so such a truck
        // fails instead of passing.
        const auto& figure = dynamic_cast<const Skeleton&>(*chef().body());
        EXPECT_EQ(figure.currentAnimation(0) == "Wrong_Itme", protests);
    }
}

// Only a served customer's walk-out ends a practice run, so one whose customers all left unserved waits for Skip.
TEST_F(LevelFlow, APracticeRunWhoseCustomersLeaveUnservedEndsBySkip) {
    startWithCake(20);
    startPractice(kCheesecakeSlice);
    step();
    // The bot plays only until the walk-through is over. From then on nobody is served and the
    // customers leave by themselves.
    ASSERT_TRUE(Bot(*this).playUntil([] { return !isHintAvailable; }));
    secondsUntil([] { return CustCountGL >= LevelTotalCustomer; }, 600);
    // An entry is true while its place is taken, so this waits until the counter is empty.
    secondsUntil([] { return std::ranges::none_of(CounterStateGL, std::identity{}); }, 120);
    wait(30);
    // Half a minute after the last customer the run still has not ended by itself.
    ASSERT_EQ(screen(), "Truck1_USA");
    tap("Skip");
    EXPECT_TRUE(waitForScreen("NewCountrySceen"));
}

TEST_F(LevelFlow, AStationBelowFullOpacityTakesNoTapButTheDustbinAlwaysDoes) {
    startWithCake(20);
    // The + 0 yields a plain int, so that all elements of the braced list have the single type its
    // deduction needs.
    for (const int identity : {kCheesecake + 0, kDustbin}) {
        SCOPED_TRACE(identity);
        Station& shown = station(identity);
        // Looked up at full opacity, because below it the cake would offer no point to tap.
        const Vec2 point = tapPointOf(truck(), shown).value();
        // One step below the full 255 is already enough for a station to refuse the tap.
        shown.setOpacity(254);
        tap(point);
        EXPECT_EQ(shown.isQueued(), identity == kDustbin);
        shown.setOpacity(255);
        tap(point);
        EXPECT_TRUE(shown.isQueued());
    }
}

TEST_F(LevelFlow, DuringAWalkThroughATapThatAStationRefusesEndsThere) {
    using namespace france;
    start({.truck = 22, .level = 20, .upgraded = true, .teaches = kRoundMacarons});
    // The machine's area leads to a cup only while one is ready, so the point is found first and
    // the cups are emptied afterwards.
    secondsUntilReady(kCup);
    const Vec2 machine = tapPointOf(truck(), station(kCup)).value();
    for (const int cup : {kCup + 0, kCup + 1})
        station(cup).empty();
    wait(1);
    tap(machine);
    wait(0.5);
    // The tap stops at the machine although no cup could take it, so the hint stays. The floor
    // below has nothing to stop a tap, and the walk-through ends.
    EXPECT_EQ(hintStep(), kRoundPlate);
    EXPECT_TRUE(isHintAvailable);

    tap({330, 220}); // the floor
    wait(0.5);
    EXPECT_FALSE(isHintAvailable);
}

TEST_F(LevelFlow, AFailureForgetsTheQueuedStations) {
    startWithCake(kNoLostCustomerLevel);
    Character& customer = awaitCustomer();
    // Patience is a percentage, and with less than half a percent left the customer leaves while
    // the taps below are still queued.
    secondsUntil([&] { return customer.getCustomerProgress() < 0.5f; });
    for (int identity : {kCheesecake + 0, kBun + 0, kBun + 1, kBun + 2})
        tapStation(identity);
    takeSecondChance();
    // This mark stands on queued stations, so none may be left once the failure has been dealt
    // with.
    EXPECT_FALSE(shows("NewDRightMark.png"));
    // Drops what the chef picked up before the failure, so that the hand shows only what comes
    // after it.
    chef().removeAllItemFromChefHand();
    use(kBun + 2);
    // Had the queue survived, the cake or another bun would be in the hand as well.
    EXPECT_THAT(hand(), ElementsAre(kPlainBun));
}

TEST_F(LevelFlow, AfterASecondChanceForBurntFoodNothingBurns) {
    startWithCake(kNoBurntFoodLevel);
    use(kRawPatties);
    secondsUntilBurnt(kGrillSlot);
    EXPECT_TRUE(waitUntilShown("Sorry! You Burned The Food."));
    takeSecondChance();
    // The second batch goes to the next slot, as the burnt patty still holds the first.
    use(kRawPatties);
    wait(22);
    EXPECT_TRUE(station(kGrillSlot + 1).getIsItemReady());
    EXPECT_FALSE(station(kGrillSlot + 1).getIsBurned());
}

TEST_F(LevelFlow, FoodCookedWhileBurningWasOffNeverBurns) {
    startWithCake(20);
    // The flag counts at the moment the food is ready. Switching it off afterwards must not let
    // that food burn.
    isNoBurning = true;
    use(kPotato);
    secondsUntilReady(kBasket);
    isNoBurning = false;
    wait(22);
    EXPECT_FALSE(station(kBasket).getIsBurned());
}

TEST_F(LevelFlow, TheInspectorFailsTheLevelAndHisMessageNeverCoversTheResult) {
    startWithCake(20);
    bringIn(CustomerType::Inspector);
    ASSERT_TRUE(waitUntilShown("Sorry! You Forget To Serve The Inspector.", 30));
    wait(1.5);
    // Dismisses the inspector's message, so that the second chance can be taken.
    tap(kScreenCentre);
    takeSecondChance();

    // The second inspector needs a free place, and customers must be coming again after the second
    // chance.
    secondsUntil([&] { return !isCounterFullGL() && CustCountGL > 0; });
    bringIn(CustomerType::Inspector);
    ASSERT_TRUE(waitForPopup("LevelCompleteScreen", 40));
    const int entered = CustCountGL;
    wait(3);
    // Taps away whatever might lie over the result. After twenty more seconds the result must
    // still be the only popup.
    tap({5, 5});
    wait(20);
    EXPECT_THAT(popups(), ElementsAre("LevelCompleteScreen"));
    // No customer may enter any more once the result is up.
    EXPECT_EQ(CustCountGL, entered);
}

TEST_F(LevelFlow, ASleeperPaysOnlyWhenWokenBeforeHeTurnsToLeave) {
    for (const bool early : {true, false}) {
        SCOPED_TRACE(early ? "woken at the counter" : "tapped as he leaves");
        startWithCake(20);
        Character& sleeper = bringIn(CustomerType::Sleep);
        use(kCheesecake);
        serve(sleeper);
        // The point is found while he sleeps at the counter. In the second round it is kept until
        // he has turned to leave.
        const Vec2 point = tapPointOf(truck(), sleeper).value();
        if (!early)
            secondsUntil([&] { return sleeper.isLeaving(); });
        tap(point);
        wait(3);
        EXPECT_EQ(panel().getEarnCoin() > 0, early);
        // His place becomes free in both cases, paid or not.
        EXPECT_FALSE(CounterStateGL[sleeper.getCharacterPlace()]);
    }
}

TEST_F(LevelFlow, AutoServeServesEverybodyAndCountsAFedSleeperOnce) {
    constexpr int kLikesLevel = 25;
    choose(BoosterId::AutoServe);
    startWithCake(kLikesLevel);
    tap(panel().getBoosterPosition(BoosterId::AutoServe));
    // With nobody to serve the tap must not use the booster up.
    EXPECT_EQ(getBooster(BoosterId::AutoServe), 1) << "nobody is there yet";

    // The store keeps this count across levels, so the test compares the difference and not the
    // total.
    const auto served = [&] { return store().getInt("addAchievementServeCustomer_1_1"); };
    const int servedBefore = served();
    Character& sleeper = bringIn(CustomerType::Sleep);
    use(kCheesecake);
    serve(sleeper);
    Character& other = awaitCustomer();
    // The 1 is the sleeper, who was brought in as one who gives a like. The other customer adds
    // one if he gives one too.
    const int likes = 1 + other.isLiked();
    tap(panel().getBoosterPosition(BoosterId::AutoServe));
    secondsUntil([&] { return !sleeper.isActive() && !other.isActive(); }, 5);
    wait(2);
    EXPECT_EQ(getBooster(BoosterId::AutoServe), 0);
    EXPECT_GE(panel().getTotalDishServed(), 2);
    EXPECT_EQ(panel().getTotalLikeServed(), likes);
    // The sleeper was served by hand and then reached by the booster, yet counts once: two
    // customers add two.
    EXPECT_EQ(served(), servedBefore + 2);
    EXPECT_GT(sleeper.getEarnCoin(), 0);
}

TEST_F(LevelFlow, ThePatienceBombCalmsTheLeastPatientCustomerForGood) {
    choose(BoosterId::PatienceBomb);
    startWithCake(20);
    Character& first = awaitCustomer();
    // Lets some patience run out first, so that the bomb has something to restore.
    wait(8);
    tap(panel().getBoosterPosition(BoosterId::PatienceBomb));
    wait(30);
    // Patience is still full after thirty seconds, so the bomb stops the loss and does not just
    // refill it once.
    EXPECT_EQ(first.getCustomerProgress(), 100);
    EXPECT_EQ(getBooster(BoosterId::PatienceBomb), 0);
}

TEST_F(LevelFlow, TheFirstAndTheLastTenRestaurantsAnnounceTheirStorageOnce) {
    for (int number : {1, 2, 17, 18, 22, 27}) {
        SCOPED_TRACE(number);
        // Makes this restaurant the current one before its storage level is looked up. The second
        // call then prepares that level.
        prepare(*this, {.truck = number});
        const int level = getItemUnlockLevel(number, number, findRestaurant(number)->storage(), 1);
        prepare(*this, {.truck = number, .level = level, .upgraded = true, .taught = true});
        const std::string seen = format("FoodTruck_%d_%d_StorageHint", number, number);
        // Must follow prepare(), which with .taught marks the hints as seen. Only this one is made
        // new again.
        store().setBool(seen, false);
        enter(*this);

        const bool announces = number == 1 || number >= 18;
        EXPECT_EQ(waitUntilShown("Storage Space Unlocked", 6), announces);
        wait(1.2);
        // Dismisses the message where there is one. In the other restaurants the tap must not set
        // the mark either.
        tap({568, 630});
        EXPECT_EQ(store().getBool(seen), announces);
        // Customers keep coming, so neither the message nor its absence has stopped the level.
        EXPECT_TRUE(waitUntil([] { return CustCountGL > 1; }));
    }
}

TEST_F(LevelFlow, ARuleIsRecalledAtItsSlotOnThePanel) {
    constexpr const char* kSeen = "isHintDoneForTarget_2";
    prepare(*this, {.level = kNoDustbinLevel, .upgraded = true, .taught = true});
    // Cleared after prepare() for the same reason as with the storage hint: .taught would
    // otherwise keep the message away.
    store().setBool(kSeen, false);
    ASSERT_TRUE(hasGoal(Goal::NoDustbin));
    FoodTruck& level = enter(*this);
    ASSERT_TRUE(waitUntilShown("Hey! Use Of Dustbin Is Prohibited.", 10));
    wait(1);
    const Vec2 spot = spotlightOf(*level.guide().message()).hole().centre();
    // The centre of the spotlight's hole must lie within two units of the rule's slot, which
    // leaves room for rounding.
    EXPECT_LT((spot - level.getTopPanel()->getRulePosition()).length(), 2);
    EXPECT_TRUE(store().getBool(kSeen));
}

TEST_F(LevelFlow, TenMinutesOfRandomTapsDoNoHarm) {
    // The fixed seed makes each run tap the same points, so a failure can be repeated.
    Random random(6);
    for (int level : {4, 11, 17, 26, 50}) {
        prepare(*this, {.level = level, .upgraded = true});
        enter(*this);
        // Five levels of 120 seconds each make the ten minutes. Checks inside the game and the
        // missing crash count as much as the line below.
        runMonkey(*this, random, 120);
        EXPECT_GE(getCoin(), 0);
    }
}

} // namespace
} // namespace quillan

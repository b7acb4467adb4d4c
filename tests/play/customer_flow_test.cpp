/*
 * Checks who comes to the counter, when, and what stops them. The tests set the flow's global
 * state, such as the count of customers, the places and the lesson flags, and call letIn() by
 * hand, which gives a customer or null. The later tests leave out the walk to the counter and draw
 * from the character pool directly. Since that choice is random, they check quotas, or shares over
 * many draws. Counts and delays carry over from one draw to the next, so a test resets them where
 * draws must not influence each other.
 */
#include "play/open_counter.h"

namespace quillan {
namespace {

using enum CustomerType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CustomerFlow : public OpenCounter {
protected:
    /// Lets customers come and go until the flow sends in one of that type.
    Character& letInA(CustomerType type) {
        // The type is drawn at random, so the flow is retried up to 2000 times. Resetting both
        // counts on each try keeps the total and the quotas from closing the door before the
        // wanted type comes.
        for (int tries = 0; tries < 2000; ++tries) {
            CustCountGL = 1;
            SpecialCharCount = {};
            Character* customer = letIn();
            if (customer && customer->is(type))
                return *customer;
            if (customer) {
                // The walk in has already begun. Its actions are stopped first so that none of
                // them runs on a customer who is back in the pool.
                customer->stopActions();
                customer->deactivate();
            }
        }
        throw std::runtime_error("that type never came");
    }
};

TEST_F(CustomerFlow, AnUnservedCustomerComesWaitsAndGoesOnTime) {
    // Only place 1 is free, which fixes the position expected below.
    CounterStateGL = {true, false, true, true};
    CustCountGL = 1;
    Character& customer = *letIn();
    EXPECT_FALSE(isCustReadyGL);
    EXPECT_EQ(kitchen->customersEntered, 1);
    EXPECT_NEAR(secondsUntil([&] { return !customer.isEntering(); }), 3.82, kFrames);
    EXPECT_EQ(customer.position(), Vec2(380, 538));
    // The bar turns orange after 14.4 of 24 seconds, with 40 of 100 left, and runs out in the
    // remaining 9.6.
    EXPECT_NEAR(secondsUntil([&] { return game.shows("CommonThinkingNewOrange.png"); }), 14.4, kFrames);
    EXPECT_NEAR(secondsUntil([&] { return customer.getCustomerProgress() <= 0; }), 24 - 14.4, kFrames);

    removeUnsatisfiedCustomerGL(customer);
    // The place is marked free after one second, but the leaver takes about three more to
    // disappear. Between the two, letIn() must still refuse.
    EXPECT_NEAR(secondsUntil([&] { return !CounterStateGL[1]; }), 1, kFrames);
    EXPECT_EQ(customer.name(), "LeavingCustomer");
    EXPECT_EQ(letIn(), nullptr) << "the place waits until the lost customer is gone";
    EXPECT_NEAR(secondsUntil([&] { return !customer.isActive(); }), 3.1, 0.5 + kFrames);
    EXPECT_NE(letIn(), nullptr);
}

TEST_F(CustomerFlow, NobodyEntersUnlessEverythingAllowsIt) {
    constexpr int kTimedLevel = 30;
    const struct {
        const char* reason;
        std::function<void()> arrange;
        // The defaults describe the usual case, a refusal in level 20, so a row names only what
        // differs from it.
        bool enters = false;
        int level = 20;
    } cases[] = {
        {"shop closed", [] { isShopOpenOrCloseGL = false; }},
        {"dustbin lesson", [] { isDustbinHint = true; }},
        {"counter full", [] { CounterStateGL.fill(true); }},
        {"panel is done", [this] { kitchen->acceptsCustomers = false; }},
        {"all have come", [] { CustCountGL = LevelTotalCustomer; }},
        {"three stars", [this] { kitchen->thirdStar = true; }, true},
        {"timed, all have come", [] { CustCountGL = LevelTotalCustomer; }, true, kTimedLevel},
        {"timed, three stars", [this] { kitchen->thirdStar = true; }, false, kTimedLevel},
    };
    for (const auto& [reason, arrange, enters, level] : cases) {
        // The lesson flags are global, so the dustbin case would keep all later cases from letting
        // anyone in. The arrangement comes after open() so that opening does not undo it.
        clearTutorialState();
        open(level);
        arrange();
        EXPECT_EQ(letIn() != nullptr, enters) << reason;
    }
}

TEST_F(CustomerFlow, TellsThePanelWhenOrdersRunOut) {
    // Customer 5 has an empty order, and kMaxOrdinals lies past the last order there is. Both must
    // count as running out. The level is timed, so the customer total does not stop the flow
    // first.
    for (int ordinal : {5, kMaxOrdinals}) {
        open(30);
        CustActivity[5].clear();
        CustCountGL = ordinal;
        EXPECT_EQ(letIn(), nullptr);
        EXPECT_TRUE(kitchen->outOfOrders);
    }
}

TEST_F(CustomerFlow, AWalkThroughGetsThePatientCustomerAtOnce) {
    isHintAvailable = true;
    Character* customer = letIn();
    EXPECT_TRUE(customer->is(White));
    game.wait(0.35);
    EXPECT_THAT(kitchen->hints, ElementsAre("step"));
    EXPECT_FALSE(store().getBool("Customer_Hint_Type_1236"));
}

TEST_F(CustomerFlow, TheClownAmusesTheWaitingAndIsIntroducedOnce) {
    for (int visit = 0; visit < 2; ++visit) {
        Character& plain = seat(Plain);
        Character& white = seat(White);
        Character& clown = letInA(Funny);
        secondsUntil([&] { return !clown.isEntering(); });
        EXPECT_TRUE(plain.is(Blue));
        EXPECT_TRUE(white.is(White));
        // The list still has one entry after the second visit, so the clown was introduced on the
        // first visit alone. His effect on the plain customer comes both times.
        EXPECT_THAT(kitchen->hints, ElementsAre(HasSubstr("Joker")));
        // Frees the places for the next visit.
        for (Character* customer : {&plain, &white, &clown})
            customer->deactivate();
    }
}

TEST_F(CustomerFlow, TheComboLessonCollectsThreeDishes) {
    isComboHint = true;
    CustActivity[0] = {kSplit, kBurger, kCake};
    CustActivity[1] = {kSplit, kCake};
    letIn();
    game.wait(0.5);
    // One customer at the counter is not enough to start the lesson; it begins when the second
    // arrives.
    EXPECT_TRUE(isCustReadyGL);
    EXPECT_FALSE(isComboHintStart);
    letIn();
    game.wait(0.5);
    // The two orders hold five dishes but three different ones, and the lesson lists each of those
    // once.
    EXPECT_THAT(isComboHintRecipe, ElementsAre(kBurger, kCake, kSplit));
    EXPECT_TRUE(isComboHintStart);
}

TEST_F(CustomerFlow, TheAutoServeHintComesOnceWhenSeveralWait) {
    setBoosterSelectedFromStartUp(BoosterId::AutoServe, true);
    letIn();
    // The same wait with a single customer gives no hint, which shows that the number waiting
    // matters and not the time alone.
    game.wait(9);
    EXPECT_THAT(kitchen->hints, IsEmpty());
    for (int i = 0; i < 3; ++i)
        letIn();
    game.wait(9);
    EXPECT_THAT(kitchen->hints, ElementsAre("Use Auto Serve Booster To Serve All Customers."));
}

TEST_F(CustomerFlow, ThePoolHoldsOnlyUnlockedCharacters) {
    // The pairs show the pool growing with the level: level 5 has one character more than level 4.
    for (const auto& [level, size] : {std::pair{4, 6u}, {5, 7u}, {7, 9u}, {19, 15u}}) {
        open(level);
        EXPECT_EQ(pooledCustomers(*kitchen->customers).size(), size) << level;
    }
}

TEST_F(CustomerFlow, SpecialCustomersComeEverySixthChoiceAndOneAtATime) {
    // Five choices in a row are plain, which makes a special one due next. Seating the VIP now
    // holds it back.
    for (int choice = 1; choice <= 5; ++choice)
        EXPECT_LT(getNextCharacterGL(*kitchen->customers), kPlainCharacterCount);
    Character& vip = seat(VIP);
    // Twenty choices would include several special turns, yet none is taken while a special
    // customer is present.
    for (int choice = 0; choice < 20; ++choice)
        EXPECT_LT(getNextCharacterGL(*kitchen->customers), kPlainCharacterCount);
    vip.deactivate();
    // The delay ran out long ago, so the first choice after the VIP has gone is special and sets
    // the delay back to 0.
    getNextCharacterGL(*kitchen->customers);
    EXPECT_EQ(SpecialCharDelay, 0);
    EXPECT_EQ(std::ranges::count(SpecialCharCount, 1), 1);
}

TEST_F(CustomerFlow, QuotasLimitTheTroublesomeButNotTheHelpful) {
    open(7);
    LevelTotalCustomer = 10;
    EXPECT_EQ(getSpecialCharCount(), 2);
    open(30);
    std::map<CustomerType, int> came;
    // The counts are not reset between draws, so each troublesome type is used up after one visit
    // while the clown keeps coming.
    for (int draw = 0; draw < 300; ++draw)
        ++came[getCustomerTypeGL(newCustomerEntryGL())];
    for (CustomerType type : {Red, Inspector, Sleep, QuestionMark})
        EXPECT_EQ(came[type], 1);
    EXPECT_GT(came[Funny], 20);
    EXPECT_EQ(came[White], 0);
    LevelTotalCustomer = 10;
    EXPECT_EQ(newCustomerEntryGL(), kNoCharacter) << "eleven types share ten customers";
}

TEST_F(CustomerFlow, TheSpecialCustomerSuitsLevelAndCounter) {
    using enum ViewConditionCode;
    const struct {
        int level;
        ViewConditionCode condition;
        double troublesomeShare;
    } cases[] = {{14, Relaxed, 0},     {14, Desperate, 0}, {15, Relaxed, 0.3},   {29, Desperate, 0.6},
                 {30, Relaxed, 0.405}, {30, Tense, 0.405}, {30, Desperate, 0.27}};
    constexpr int kDraws = 3000;
    for (const auto& [level, condition, share] : cases) {
        // The level and the condition are set directly, without opening a kitchen, because the
        // draw reads these globals.
        WhichLevel = level;
        ViewCondition = condition;
        int troublesome = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            // Without this reset the quotas would use up the troublesome types after a few draws
            // and pull their share towards zero.
            SpecialCharCount = {};
            const CustomerType type = getCustomerTypeGL(newCustomerEntryGL());
            troublesome += type == Red || type == Inspector;
        }
        // For a share of 0.6 over 3000 draws the standard deviation is about 0.009, so 0.03 is
        // more than three of them. Fewer draws would need a wider margin.
        EXPECT_NEAR(double(troublesome) / kDraws, share, 0.03) << level;
    }
}

} // namespace
} // namespace quillan

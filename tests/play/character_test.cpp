/*
 * Checks how one customer at the counter behaves: patience, orders, likes, moods and the effects
 * that customers have on each other. The tests seat customers of chosen types in an open kitchen,
 * let game time pass and read the result from the character and from the pictures on screen. Many
 * expected values follow from one rate: a full bar of 100 lasts 24 seconds, about 4.17 a second.
 * Several effects run on timers, so the waits are chosen to end just before or after one of them.
 */
#include "catalogue/recipes.h"
#include "engine/skeleton.h"
#include "play/open_counter.h"

namespace quillan {
namespace {

using enum CustomerType;
using testing::ElementsAre;

class Customer : public OpenCounter {
protected:
    bool showsDish(int dish) { return game.shows(getItemImageName(dish, false)); }
    void waitUntilBelow(const Character& customer, float patience) {
        ASSERT_TRUE(game.waitUntil([&] { return customer.getCustomerProgress() < patience; }, 30));
        // One more frame lets the mood, the like and the pictures follow the patience that has
        // just been reached.
        game.step();
    }
};

TEST_F(Customer, ServingRefillsPatienceExceptForTheLastDish) {
    Character& customer = seat(Plain, {kBurger, kCake, kBurger});
    game.wait(10);
    customer.DeleteActivity(kBurger);
    EXPECT_EQ(customer.getCustomerProgress(), 100);
    // A dish that was not ordered changes nothing. Of the two burgers the earlier call took one,
    // so the cake and a burger remain.
    customer.DeleteActivity(kSplit);
    EXPECT_THAT(customer.getActivityList(), ElementsAre(kCake, kBurger));
    customer.DeleteActivity(kCake);
    // Long enough for the tick marks and served dishes to disappear, and it costs patience that
    // the last dish must not give back.
    game.wait(6);
    EXPECT_FALSE(game.shows("NewDRightMark.png"));
    EXPECT_FALSE(showsDish(kCake));
    EXPECT_EQ(game.shown(getItemImageName(kBurger, false)).size(), 1u);

    customer.DeleteActivity(kBurger);
    // The cake refilled the bar to 100 and six seconds passed: 100 - 6 × 100 / 24 = 75. Any refill
    // by the last burger would show as 100.
    EXPECT_NEAR(customer.getCustomerProgress(), 75, 0.2);
    EXPECT_EQ(customer.getRemainingActCount(), 0);
}

TEST_F(Customer, PatienceHoldsInTheFirstLevelsAndInLessons) {
    const auto patienceAfterAWhile = [this](int level) {
        open(level);
        Character& customer = seat(Plain, {kSplit, kCake});
        game.wait(3);
        return customer.getCustomerProgress();
    };
    EXPECT_EQ(patienceAfterAWhile(1), 100);
    // Three seconds at the usual rate cost 12.5, which leaves 87.5.
    EXPECT_LT(patienceAfterAWhile(2), 90);
    isCandyHint = true;
    // In this lesson the bar stands still at 39 instead of at full.
    EXPECT_EQ(patienceAfterAWhile(7), 39);
    // The flag is global and outlasts open(), so it must be cleared before the next case.
    isCandyHint = false;
    store().setBool("isFirstTimeRedirectPlay", false);
    EXPECT_EQ(patienceAfterAWhile(3), 100);
    EXPECT_FALSE(game.shows("CustomerThinkingProgressBackNew.png"));
}

TEST_F(Customer, NothingStartsACountdownBehindAHiddenBar) {
    Character* const patient[] = {&seat(White, {kSplit, kCake}), &seat(Plain, {kSplit, kCake}),
                                  &seat(Sleep, {kSplit, kCake})};
    // Turned blue first, so that the end of the blue spell falls due while the customer is already
    // white.
    patient[1]->convertCharacterToBlueCharacter();
    for (Character* customer : patient) {
        customer->convertCharacterToWhiteCharacter();
        customer->DeleteActivity(kSplit);
    }
    const auto expectFull = [&](double wait) {
        game.wait(wait);
        for (const Character* customer : patient)
            EXPECT_EQ(customer->getCustomerProgress(), 100) << customer->getCharacterIndex();
    };
    // Eleven seconds outlast the ten of a blue spell, whose end would normally set patience
    // running again. The red customer's coming and going below are two more events that could do
    // so.
    expectFull(11);
    AffectAllCharByRedCharGL(*kitchen->customers);
    expectFull(1);
    ReleaseAllCharByRedCharGL(*kitchen->customers);
    expectFull(1);
    EXPECT_TRUE(patient[1]->is(White));
    // The sleeper keeps his type through the conversion, while the plain customer turned white for
    // good.
    EXPECT_TRUE(patient[2]->is(Sleep));
}

TEST_F(Customer, TheLikeIsLostBelowTwentyPercentAndWonBackByARefill) {
    Character& customer = seat(Plain, {kSplit, kCake}, kGivesLike);
    // Checks both sides of the limit: the like is still there just under 20.5 and gone just under
    // 20.
    waitUntilBelow(customer, 20.5f);
    EXPECT_TRUE(customer.isLiked());
    waitUntilBelow(customer, 20);
    EXPECT_FALSE(customer.isLiked());
    EXPECT_TRUE(game.shows("CommonThinkingNewRed.png"));
    EXPECT_EQ(game.timesPlayed("female_angry.mp3"), 1);
    customer.DeleteActivity(kCake);
    game.step();
    EXPECT_TRUE(customer.isLiked());

    const std::string icon = getGoalIconImageName(Goal::Likes);
    // Giving the like away takes it from the customer at once, while one icon is still flying to
    // the goal. Three seconds later the icon has landed and gone.
    customer.AddLikeToTarget({500, 600});
    game.wait(0.3);
    EXPECT_FALSE(customer.isLiked());
    EXPECT_EQ(game.shown(icon).size(), 1u);
    game.wait(3);
    EXPECT_FALSE(game.shows(icon));
}

TEST_F(Customer, TheBusyOneHidesHisOrderUntilHisMoodDrops) {
    Character& customer = seat(QuestionMark, {kSplit, kCake, kBurger});
    // Three dishes were asked for, but this type keeps the first two.
    EXPECT_THAT(customer.getActivityList(), ElementsAre(kSplit, kCake));
    const auto isHidden = [&] { return game.shows("CommonQueMarkNew.png") && !showsDish(kCake); };
    // The sums fit a visit that is already 0.8 seconds old: the order hides at 4 seconds and shows
    // again at 14.4, when the bar has 40 left and the mood drops. From then on it hides again
    // after 3 seconds.
    EXPECT_NEAR(secondsUntil(isHidden), 4 - 0.8, 0.1);
    EXPECT_NEAR(secondsUntil([&] { return showsDish(kCake); }), 14.4 - 4, 0.1);
    EXPECT_NEAR(secondsUntil(isHidden), 3, 0.1);

    // The order is hidden at this moment. Turning white must reveal it and also stop the timers
    // that would hide it again.
    customer.convertCharacterToWhiteCharacter();
    game.wait(5);
    EXPECT_TRUE(showsDish(kCake));
}

TEST_F(Customer, ANewVisitKeepsNothingOfTheLast) {
    Character& first = seat(QuestionMark);
    first.IncEarnCoin(7);
    first.convertCharacterToBlueCharacter();
    game.wait(1);
    // Starts a second visit on the same character, as the pool does, while timers of the first are
    // still due.
    first.ActivateChar({kCake}, kGivesNoLike);
    first.enter(0, 0, [] {});
    // With the second before, 4.5 seconds have passed since the first visit began, beyond the 4 at
    // which its order would have been hidden.
    game.wait(3.5);
    EXPECT_TRUE(showsDish(kCake)) << "hidden by the last visit's timer";
    EXPECT_EQ(first.getEarnCoin(), 0);
    first.stopCustomerProgress();
    // By now 1 + 3.5 + 7 = 11.5 seconds have passed since the customer turned blue, so a surviving
    // ten-second timer would have restarted the stopped bar.
    game.wait(7);
    EXPECT_EQ(lossPerSecond(first), 0) << "restarted by the last visit's blue timer";
}

TEST_F(Customer, APlaceIsFreedOnlyOnce) {
    Character& leaving = seat(Sleep);
    const int place = leaving.getCharacterPlace();
    leaving.leaveCounter();
    EXPECT_FALSE(CounterStateGL[place]);
    // Stands for a new customer who has taken the place. The late calls of the one who left must
    // not free it under him.
    CounterStateGL[place] = true;
    leaving.leaveCounter(Character::kWokenDepth);
    leaving.deactivate();
    EXPECT_TRUE(CounterStateGL[place]);
}

TEST_F(Customer, TheRedOneDoublesEverybodysImpatienceUntilHeLeaves) {
    Character& red = seat(Red);
    // A head start of 8 seconds costs about 33 at the usual rate, so the red one falls below 50
    // well before the other does.
    game.wait(8);
    Character& other = seat(Plain);
    EXPECT_NEAR(lossPerSecond(other), kUsualLoss, 0.1);
    waitUntilBelow(red, 50);
    EXPECT_NEAR(lossPerSecond(other), 2 * kUsualLoss, 0.1);
    EXPECT_NEAR(lossPerSecond(red), 2 * kUsualLoss, 0.1);
    EXPECT_EQ(other.mood(), Mood::Upset);

    removeUnsatisfiedCustomerGL(red);
    game.wait(1.1);
    EXPECT_EQ(other.mood(), Mood::Content);
    EXPECT_NEAR(lossPerSecond(other), kUsualLoss, 0.2);
}

TEST_F(Customer, TheMusicianHoldsTheOthersPatienceWhileHerOwnLasts) {
    Character& listener = seat(Plain);
    Character& musician = seat(Musician);
    musician.startPlaying();
    AffectAllCharByMusicianCharGL(*kitchen->customers);
    EXPECT_EQ(lossPerSecond(listener), 0);
    // Her effect ends with her own patience: below 80 the listener's bar runs again, though she is
    // still at the counter.
    waitUntilBelow(musician, 80);
    EXPECT_NEAR(lossPerSecond(listener), kUsualLoss, 0.1);
}

TEST_F(Customer, ASongTurnsTheOthersBlueForTenSeconds) {
    Character &plain = seat(Plain), &sleeper = seat(Sleep), &inspector = seat(Inspector), &singer = seat(Singer);
    singToOtherCustomers(singer);
    // The waits end at 9.9 and 10.1 seconds, on either side of the ten.
    game.wait(9.9);
    EXPECT_TRUE(plain.is(Blue));
    EXPECT_TRUE(sleeper.is(Sleep));
    EXPECT_EQ(plain.getCustomerProgress(), 100);
    EXPECT_EQ(sleeper.getCustomerProgress(), 100);
    // The inspector is not held: 9.9 seconds at the usual rate leave about 59. The sleeper is held
    // but does not turn blue.
    EXPECT_LT(inspector.getCustomerProgress(), 60);
    game.wait(0.2);
    EXPECT_TRUE(plain.is(Plain));
    EXPECT_NEAR(lossPerSecond(plain), kUsualLoss, 0.1);
}

TEST_F(Customer, EveryCharacterCanBeTappedAndHasItsAnimations) {
    const std::vector<Character*> pool = pooledCustomers(*kitchen->customers);
    ASSERT_EQ(pool.size(), 16u);
    for (Character* customer : pool) {
        SCOPED_TRACE(characterKind(customer->getCharacterIndex()).stem);
        // The point lies 20 to the right of the character's position and 50 below it, so the area
        // that takes taps must reach there for all 16.
        EXPECT_TRUE(customer->covers(customer->position() + Vec2{20, -50}));
        // A duration of zero would mean a missing or empty animation, so a skeleton that lacks one
        // of these names fails here with the character's stem in the trace.
        for (const char* animation : {"Idle", "Walk", "Talk", "SadAngry", "When_All_Item_Serve", "Music_Time",
                                      "Sleeping", "Playing_Guitar", "Singing"})
            EXPECT_GT(static_cast<Skeleton*>(customer->body())->animationDuration(animation), 0) << animation;
    }
}

} // namespace
} // namespace quillan

/*
 * Checks the hints laid over a level: which step or message is up, when it goes, and which taps
 * get past it. startWalkThrough runs a list of numbered steps, showMessage a single text over a
 * paused level, and reachesKitchen tells whether a tap was let through. Since hints change with
 * time, the waits in between are part of what is tested.
 */
#include "hud/walk_through_hint.h"

#include "engine/skeleton.h"
#include "engine/store.h"
#include "hud/hud_fixture.h"

namespace quillan {
namespace {

using testing::ElementsAre;

constexpr Vec2 kElsewhere{900, 60};

class Hints : public HudTest {
protected:
    void startWalkThrough(std::vector<int> steps, bool compulsory = false) {
        enter();
        isHintAvailable = true;
        hint = WalkThroughHint::CreateHintFor(*kitchen, std::move(steps));
        hint->isCompulsory = compulsory;
        hint->ShowHint();
    }
    void showMessage(const SingleHint& message) {
        enter();
        panel->PauseAllActivity();
        hint = WalkThroughHint::CreateHintFor(*kitchen);
        hint->ShowSingleHint(message);
    }
    bool reachesKitchen(Vec2 point) {
        const int before = kitchen->taps;
        game.tap(point);
        return kitchen->taps > before;
    }

    // Not owned; a hint can take itself off the screen, so ask the scene whether it is still
    // there.
    WalkThroughHint* hint = nullptr;
};

TEST_F(Hints, ACompulsoryWalkThroughOnlyEverLetsTheSpotlightBeTapped) {
    startWalkThrough({36, 12, 1}, true);
    game.wait(3);
    EXPECT_TRUE(game.shows("Station 36"));
    EXPECT_EQ(hint->getCurrentHint(), 36);
    // With 36 up, this names the step after it and getNextHint the one after that; neither moves
    // on.
    EXPECT_EQ(hint->checkHintFinish(), 12);
    EXPECT_EQ(hint->getNextHint(), 1);
    const Vec2 spot = kitchen->getHintPosition(36);
    EXPECT_TRUE(reachesKitchen(spot + Vec2{115, 0}));
    EXPECT_FALSE(reachesKitchen(spot + Vec2{120, 0}));

    hint->HideHint();
    // Hiding takes the opening away but keeps the rest of the screen blocked.
    EXPECT_FALSE(reachesKitchen(spot));
    hint->ShowHintAgain();
    EXPECT_TRUE(reachesKitchen(spot));
    EXPECT_EQ(hint->getCurrentHint(), 36);
}

TEST_F(Hints, AnyOtherWalkThroughLetsGoAfterASecond) {
    startWalkThrough({12});
    EXPECT_TRUE(game.shows("Station 12"));
    EXPECT_FALSE(reachesKitchen(kElsewhere));
    game.wait(1);
    EXPECT_TRUE(reachesKitchen(kElsewhere));

    EXPECT_EQ(hint->checkHintFinish(), kNoHintStep);
    // There is no step after 12, so a closing message comes up and the current step stays.
    hint->ShowHint();
    EXPECT_TRUE(game.shows("Take the coins & check out the patient"));
    EXPECT_EQ(hint->getCurrentHint(), 12);
}

TEST_F(Hints, TheGuideStaysOnTheScreenWhereverTheSpotlightIs) {
    for (Vec2 spot : {Vec2{568, 320}, {570, 320}, {100, 20}, {1000, 530}}) {
        showMessage({.text = "Lesson", .spot = spot, .spotScale = {1.5, 1.5}});
        const Rect guide = game.find<Skeleton>()->worldBox();
        EXPECT_TRUE(guide.left() >= 0 && guide.right() <= kScreen.width) << spot.x;
        EXPECT_TRUE(guide.bottom() >= 0 && guide.top() <= kScreen.height) << spot.y;
    }
}

TEST_F(Hints, ADelayedAdvanceActsOnceAndOnlyOnItsOwnStep) {
    startWalkThrough({9, 10, 11, 12});
    hint->ShowHintAfter(0.5f);
    game.wait(0.2);
    // Two requests for step 9 are pending, 0.2 seconds apart, and together move on by one step.
    hint->ShowHintAfter(0.5f);
    game.wait(2);
    EXPECT_EQ(hint->getCurrentHint(), 10);

    hint->ShowHintAfter(0.5f);
    // The direct call moves to 11 first; the request made at step 10 must then lapse, or 12 would
    // be up.
    hint->ShowHint();
    game.wait(2);
    EXPECT_EQ(hint->getCurrentHint(), 11);
}

TEST_F(Hints, AMessageWaitsForATapAfterItsFirstSecond) {
    showMessage({.text = "Keep A Dish Here", .spot = {400, 280}});
    hint->isStorageHint = true;
    // Comes within the first second, so it is ignored, and the message is still up five seconds
    // later.
    game.tap(kElsewhere);
    game.wait(5);
    EXPECT_TRUE(kitchen->isPaused() && game.shows("Keep A Dish Here"));

    game.tap(kElsewhere);
    game.wait(0.2);
    EXPECT_FALSE(kitchen->isPaused());
    EXPECT_THAT(kitchen->calls, ElementsAre("removeWalkThrough"));
    EXPECT_TRUE(store().getBool("FoodTruck_1_1_StorageHint"));
}

TEST_F(Hints, ALessonIsStoredWhenItIsTappedAway) {
    // The pairs refer to the flags themselves, so setting running below sets the flag of that
    // lesson.
    const std::pair<bool&, const char*> lessons[] = {
        {isPatienceHint, "NewPatienceHint2"}, {isChefHandHint, "ChefHandHint"}, {isTargetHint, "TargetHintShow"}};
    for (const auto& [running, key] : lessons) {
        running = true;
        showMessage({.text = "Lesson", .spot = {400, 280}});
        game.wait(1.1);
        EXPECT_FALSE(store().getBool(key));
        game.tap(kElsewhere);
        EXPECT_TRUE(store().getBool(key) && !running) << key;
        EXPECT_THAT(kitchen->calls, ElementsAre("PatienceHintOver"));
    }
}

TEST_F(Hints, ABrokenRuleClosesItself) {
    showMessage({.text = "Sorry! You Used The Dustbin.", .spot = {90, 150}, .goal = Goal::NoDustbin});
    game.wait(1.9);
    EXPECT_TRUE(kitchen->isPaused() && game.shows("PAGoalIcon_DontUseDustbin_NEW.png"));
    game.wait(0.2);
    EXPECT_FALSE(game.find<WalkThroughHint>());
    EXPECT_FALSE(kitchen->isPaused());
}

TEST_F(Hints, ACompulsoryHintNeverLetsGo) {
    enter();
    WalkThroughHint::CreateHintFor(*kitchen)->NewCmplsryHint(0.7f, 0.7f, "Tap Here For Upgrade", {751, 213});
    EXPECT_FALSE(reachesKitchen(kElsewhere)) << "while the spotlight is still closing in";
    // Unlike the walk-through that is not compulsory, this one still blocks the rest of the screen
    // after five seconds.
    game.wait(5);
    EXPECT_FALSE(reachesKitchen(kElsewhere));
    EXPECT_TRUE(reachesKitchen({751, 213}));
}

} // namespace
} // namespace quillan

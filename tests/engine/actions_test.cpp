/*
 * Tests how actions and schedules behave over time, from easing and sequences to stopping,
 * rotation and pausing. The fixture supplies a running scene, and the tests advance it by counted
 * frames, 60 to a second. Callbacks made by logs append to log, so its text shows what fired, how
 * often and in which order.
 */
#include "engine/engine_fixture.h"
#include "engine/progress_timer.h"

namespace quillan {
namespace {

using namespace act;
using ActionTest = EngineTest;

TEST_F(ActionTest, EveryEasingLandsExactlyOnItsEndValues) {
    // ElasticInOut has to remain the last curve for this loop to reach them all.
    for (int curve = 0; curve <= static_cast<int>(Ease::ElasticInOut); ++curve) {
        Node* node = scene->add<Node>({.at = Vec2{0.1, 0.7}, .scale = 0.3f, .hidden = true, .opacity = 7});
        // 0.33 seconds are 19.8 frames, so no frame falls on the end; the 21 frames waited pass
        // it, and the values must still be exact.
        node->run(ease(Ease(curve), together({scaleTo(0.33f, 1.1f), fadeTo(0.33f, 254), moveTo(0.33f, {333.3, 1})})));
        wait(0.35f);
        EXPECT_EQ(node->scaleX(), 1.1f);
        EXPECT_EQ(node->opacity(), 254);
        EXPECT_EQ(node->position(), Vec2(333.3, 1));
        EXPECT_NEAR(eased(Ease(curve), 0.001f), 0, 0.01f);
        EXPECT_NEAR(eased(Ease(curve), 0.999f), 1, 0.01f);
    }
}

TEST_F(ActionTest, TheCountHoldsOwnTopLevelActionsWhichWaitForTheRunningScene) {
    auto outside = std::make_unique<Node>();
    outside->run(sequence({delay(0.25f), delay(0.25f)}));
    outside->run(forever(rotateBy(0.1f, 10)));
    outside->add<Node>({})->run(delay(9));
    wait(1);
    Node* node = scene->addChild(std::move(outside));
    // The second spent outside the scene did not count, so the sequence still needs its full 0.5
    // seconds, or 30 frames. After 29 it and the endless rotation are both there. The child's
    // delay is not in the count.
    frames(29);
    EXPECT_EQ(node->actionCount(), 2);
    frames(1);
    EXPECT_EQ(node->actionCount(), 1);

    node->stopActions();
    EXPECT_FALSE(node->hasActions());
    EXPECT_TRUE(node->children()[0]->hasActions());
}

TEST_F(ActionTest, SequencesCarryLeftoverTimeAndEndInTheOrderTheyStarted) {
    Node* first = scene->add<Node>({});
    // A hundred delays of 0.01 seconds fit into 60 frames only if the time left over in a frame
    // goes to the next delay. With one delay a frame they would take 100 frames.
    scene->add<Node>({})->run(sequence({repeat(100, delay(0.01f)), delay(0), call(logs("a"))}));
    // This node comes first in the scene, but its action starts second. The result "ab" thus shows
    // the order of starting, not that of the nodes.
    first->after(1, logs("b"));
    frames(59);
    EXPECT_EQ(log, "");
    frames(1);
    EXPECT_EQ(log, "ab");
}

TEST_F(ActionTest, StoppingReachesTheStepInProgressAndNothingStoppedFires) {
    Node* node = scene->add<Node>({});
    const Action sound = during(5, [this](Node&) { return logs("hook "); });
    // Stops the node while the group is in progress. The sound's ending still runs, but neither
    // the sequence's last call nor the callback due in this same frame does.
    scene->after(1, [&] { node->stopActions(); });
    node->run(sequence({delay(0.5f), together({sound, delay(9)}), call(logs("never"))}));
    node->after(1, logs("never"));
    wait(20);
    EXPECT_EQ(log, "hook ");
}

TEST_F(ActionTest, WhatHasBegunTogetherEndsOnceWhenAPartRemovesTheNode) {
    const auto sound = [this](float seconds) { return during(seconds, [this](Node&) { return logs("hook "); }); };
    // The node is removed in the middle of the group, yet all three sounds end, including the one
    // listed after removeSelf. Waiting past the 5 seconds would reveal an ending that ran twice.
    scene->add<Node>({})->run(together({sound(0), removeSelf(), sound(0), sound(5), call(logs("never"))}));
    wait(6);
    EXPECT_EQ(log, "hook hook hook ");
}

TEST_F(ActionTest, ACallbackMayStopAndRestartItsOwnNode) {
    // Stops the loop from within one of its own callbacks. The call beside it and the next step
    // must not run, while the action started here must survive.
    const auto restart = [this] {
        scene->stopActions();
        scene->after(0.5f, logs("again"));
    };
    scene->run(loop({delay(0.5f), together({call(restart), call(logs("never"))}), call(logs("never"))}));
    wait(2);
    EXPECT_EQ(log, "again");
}

TEST_F(ActionTest, RotateToTiltsTheShortWayYetSpinsAWheel) {
    // From 0 to 340 is a tilt of 20 degrees backwards, so halfway is -10. From 3690 to 1890 the
    // wheel makes five whole turns and is at 2790 halfway, which is 270; the short way would have
    // stayed at 90.
    const struct {
        float from, to, halfway;
    } cases[] = {{0, 340, -10}, {340, 0, -10}, {10, -10, 0}, {0, 3690, 45}, {3690, 1890, 270}};
    for (const auto& [from, to, halfway] : cases) {
        Node* node = scene->add<Node>({.rotation = from});
        node->run(rotateTo(1, to));
        wait(0.5f);
        // Compares angles modulo 360, so that 350 and -10 count as equal.
        EXPECT_NEAR(std::remainder(node->rotation() - halfway, 360.0f), 0, 0.1f) << from << " to " << to;
    }
}

TEST_F(ActionTest, MovementsAddUp) {
    scene->run(together({moveTo(1, {100, 0}), hop(1, 30)}));
    // Halfway the hop is at its full height of 30, on top of the 50 already moved; at the end it
    // adds nothing.
    wait(0.5f);
    EXPECT_LT((scene->position() - Vec2{50, 30}).length(), 0.01f);
    wait(0.5f);
    EXPECT_LT((scene->position() - Vec2{100, 0}).length(), 0.01f);
}

TEST_F(ActionTest, APercentageIsLinearClampedExactAndFrozenWhenStopped) {
    auto* timer = scene->add<ProgressTimer>({}, "bar", ProgressTimer::Fill::FromLeft);
    // The clamp applies to the value shown, not to the start: after 0.5 seconds 150 reads as 100,
    // and after 1.5 seconds 50 is left. Starting from a clamped 100 would give 25.
    timer->run(progressFromTo(2, 200, 0));
    wait(0.5f);
    EXPECT_EQ(timer->percentage(), 100);
    wait(1);
    timer->stopActions();
    wait(1);
    EXPECT_NEAR(timer->percentage(), 50, 0.01f);
    timer->run(progressTo(0.33f, 100));
    wait(0.35f);
    EXPECT_EQ(timer->percentage(), 100);
}

TEST_F(ActionTest, SchedulesNeverDoubleAndMayUnscheduleOrRearmThemselves) {
    scene->schedule("tick", 1, logs("t"));
    // Scheduling under a name in use does not add a second timer, so one "t" appears each second.
    scene->schedule("tick", 1, logs("t"));
    scene->schedule("first frame", 0, [this] {
        scene->unschedule("first frame");
        log += "f";
    });
    scene->scheduleOnce("once", 1.25f, [this] {
        scene->scheduleOnce("once", 0.5f, logs("2"));
        log += "1";
    });
    frames(59);
    EXPECT_EQ(log, "f");
    frames(121);
    // Three seconds have passed: ticks at 1, 2 and 3, with "1" at 1.25 and the rearmed "2" at 1.75
    // between the first two.
    EXPECT_EQ(log, "ft12tt");
}

TEST_F(ActionTest, PauseIsASnapshotThatOneResumeFrees) {
    Node* busy = scene->add<Node>({});
    Node* idle = scene->add<Node>({});
    busy->after(0.1f, logs("frozen "));
    busy->scheduleOnce("once", 0.3f, logs("schedule"));
    scene->pauseTree();
    // Pausing twice must not require two resumes.
    scene->pauseTree();
    busy->after(0.2f, logs("joined "));
    idle->after(0.1f, logs("idle "));
    busy->add<Node>({})->after(0.2f, logs("new "));
    wait(1);
    // Busy had something running when the tree was paused, so even what it is given later is held.
    // Idle had nothing to pause and the new child came afterwards, so both go on.
    EXPECT_EQ(log, "idle new ");
    scene->resumeTree();
    wait(1);
    EXPECT_EQ(log, "idle new frozen joined schedule");
}

} // namespace
} // namespace quillan

/*
 * Checks what the shell's callbacks do to the game's state, and how rewarded videos are paid.
 * Callbacks only queue their work and the next frame carries it out, in the order of the calls,
 * which is why the tests step frames before they look. This lets the shell call from another
 * thread without touching game state there.
 */
#include "core/shell_callbacks.h"

#include <gtest/gtest.h>
#include <thread>

#include "core/rewarded_video.h"
#include "core/shell_state.h"
#include "engine/director.h"
#include "engine/store.h"
#include "records/challenges.h"
#include "records/running.h"
#include "records/tuning.h"
#include "records/wallet.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        director().step();
}

TEST(ShellCallbacks, TuningValuesAreKeptWithinTheirLimits) {
    const struct {
        void (*send)(const std::string&);
        const char* text;
        const float& value;
        float expected;
    } cases[] = {
        {callback::StarIncrease, " +95x", StarValue, 95},
        {callback::StarIncrease, "abc", StarValue, 70},
        {callback::StarIncrease, "99999999999999999999999", StarValue, 110},
        {callback::IncreseDiamond, "0.75", diamond_increase, 0.75f},
        {callback::IncreseDiamond, "-3", diamond_increase, 0.5f},
        {callback::IncreseDiamond, "1.5", diamond_increase, 1},
        {callback::IncreseDiamond, "nan", diamond_increase, 0.5f},
        {callback::TimeDifficulty, "4", Time_Difficulty, 4},
        {callback::TimeDifficulty, "5", Time_Difficulty, 2},
        {callback::TimeDifficulty, "1", Time_Difficulty, 1},
        {callback::TimeDifficulty, "0", Time_Difficulty, 2},
    };
    for (const auto& [send, text, value, expected] : cases) {
        send(text);
        runFrames(1);
        EXPECT_EQ(value, expected) << text;
    }
}

TEST(ShellCallbacks, WorkFromAnotherThreadWaitsForTheFrameAndKeepsItsOrder) {
    std::thread([] {
        callback::PauseView();
        callback::SignOutSuccessfully();
        // Signing in after signing out leaves isSignIn true only if the two are carried out in
        // this order.
        callback::SignInSuccessfully();
        callback::downloadFIleSuccess("NewTruckRes2_2.zip");
    }).join();
    EXPECT_FALSE(director().isPaused() || isSignIn_OutCalled || store().getBool(kFileDownloadedKey));

    runFrames(1);
    EXPECT_TRUE(director().isPaused() && isSignIn && store().getBool(kFileDownloadedKey));
    callback::ResumeView();
    runFrames(1);
    EXPECT_FALSE(director().isPaused());
}

TEST(ShellCallbacks, TheBannerSqueezesTheSceneOnce) {
    store().setBool("Ad_Gravity_Bottom", true);
    director().replaceScene(std::make_unique<Scene>());
    runFrames(1);
    const Scene& scene = *director().runningScene();

    callback::ScaleMyView("90");
    runFrames(15);
    // About halfway from 1 to 0.91, which shows that the squeeze is gradual.
    EXPECT_NEAR(scene.scaleY(), 0.955f, 0.01f);
    runFrames(20);
    EXPECT_EQ(scene.scaleY(), 0.91f);
    EXPECT_EQ(store().getFloat("Scale_Ratio"), 0.91f);

    // A repeated banner must not squeeze the squeezed scene again, which would give 0.91 x 0.91,
    // about 0.83.
    callback::ScaleMyView("90");
    runFrames(2);
    EXPECT_EQ(scene.scaleY(), 0.91f);
}

TEST(RewardedVideo, OnlyTheLatestRequestIsRewardedAndOnlyOnce) {
    ScriptedShell shell;
    shell.holdsAnswers = true;
    requestVideo(VideoPurpose::SpinVideo);
    // This request replaces the one for the spin, which can no longer earn a reward.
    requestVideo(VideoPurpose::DoubleCoins);
    EXPECT_FALSE(takeVideoReward(VideoPurpose::DoubleCoins));

    shell.answer();
    runFrames(1);
    EXPECT_TRUE(store().getBool("DoubleCoins"));
    EXPECT_FALSE(takeVideoReward(VideoPurpose::SpinVideo));
    // Taking the reward uses it up, so the same question gets false right after.
    EXPECT_TRUE(takeVideoReward(VideoPurpose::DoubleCoins));
    EXPECT_FALSE(takeVideoReward(VideoPurpose::DoubleCoins));
}

TEST(RewardedVideo, CountsForTheChallengeAndOutsideALevelsRecipeBookForTheAchievement) {
    ScriptedShell shell;
    for (const bool inRecipeBook : {false, true}) {
        isPlayArea = inRecipeBook;
        requestVideo(VideoPurpose::FreePlay);
        runFrames(1);
    }
    // Both videos count for the challenge. The achievement gets 1, because the second was watched
    // with isPlayArea set.
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind::WatchVideos), 2);
    EXPECT_EQ(store().getInt("addAchievementWatchAds_1_1"), 1);
}

} // namespace
} // namespace quillan

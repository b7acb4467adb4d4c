#include "platform/desktop/mixer_audio.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "platform/art/art_assets.h"

namespace quillan {
namespace {

class MixerAudioTest : public testing::Test {
protected:
    MixerAudio& open(const char* driver = "dummy") {
        setenv("SDL_AUDIODRIVER", driver, 1);
        mixer.emplace(art);
        // SDL_mixer marks a channel as paused with the time, and so cannot pause at time 0.
        while (SDL_GetTicks() == 0)
            SDL_Delay(1);
        return *mixer;
    }

    ArtAssets art{std::vector<ArtSource>{{"sounds.art", "beep.mp3: tone sine 0.05 440"}}};
    std::optional<MixerAudio> mixer;
};

TEST_F(MixerAudioTest, AStaleIdLeavesTheChannelsNextEffectAlone) {
    MixerAudio& audio = open();
    const SoundId first = audio.playEffect("beep.mp3");
    ASSERT_NE(first, 0u);
    for (int tries = 0; tries < 1000 && audio.isEffectPlaying(first); ++tries)
        SDL_Delay(10);
    ASSERT_FALSE(audio.isEffectPlaying(first));

    const SoundId second = audio.playEffect("beep.mp3", true);
    audio.stopEffect(first);
    audio.stopEffect(audio.playEffect(""));
    audio.stopEffect(audio.playEffect("unknown.mp3"));
    EXPECT_TRUE(audio.isEffectPlaying(second));
    audio.stopEffect(second);
    EXPECT_FALSE(audio.isEffectPlaying(second));
}

TEST_F(MixerAudioTest, PausingTouchesOnlyTheEffectsThatPlayNow) {
    MixerAudio& audio = open();
    audio.playMusic("beep.mp3", true);
    const SoundId before = audio.playEffect("beep.mp3", true);
    audio.pauseAllEffects();
    const SoundId after = audio.playEffect("beep.mp3", true);
    EXPECT_FALSE(audio.isEffectPlaying(before));
    EXPECT_TRUE(audio.isEffectPlaying(after));

    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(before));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(after));
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(MixerAudioTest, ForgottenEffectsDoNotUseUpTheChannels) {
    MixerAudio& audio = open();
    for (int channel = 0; channel < MixerAudio::kEffectChannels; ++channel)
        audio.playEffect("beep.mp3", true);
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("beep.mp3", true)));
}

TEST_F(MixerAudioTest, MakingRoomForOtherSoundsSparesThoseThatPlay) {
    MixerAudio& audio = open();
    const SoundId hum = audio.playEffect("beep.mp3", true);
    for (int number = 0; number < 500; ++number)
        audio.preloadEffect(std::to_string(number) + ".mp3");
    EXPECT_TRUE(audio.isEffectPlaying(hum));
}

TEST_F(MixerAudioTest, AGarbledFileGivesWayToTheBuiltInSound) {
    struct : Files {
        std::string read(std::string_view) override { return "RIFF and then rubbish"; }
    } disk;
    setFiles(&disk);
    EXPECT_NE(open().playEffect("beep.mp3"), 0u);
    setFiles(nullptr);
}

TEST_F(MixerAudioTest, AnEffectAskedForManyTimesAtOnceDoesNotPileUp) {
    MixerAudio& audio = open();
    int started = 0;
    for (int coin = 0; coin < 20; ++coin)
        started += audio.playEffect("beep.mp3") != 0;
    EXPECT_GT(started, 0);
    EXPECT_LT(started, 10);
}

TEST_F(MixerAudioTest, IsSilentWithoutADeviceAndDoesNotComplain) {
    setenv("AUDIODEV", "no such card", 1);
    testing::internal::CaptureStderr();
    MixerAudio& audio = open("alsa");
    std::fputs("heard again", stderr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "heard again");
    audio.playMusic("beep.mp3", true);
    audio.pauseAllEffects();
    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(audio.playEffect("beep.mp3"), 0u);
    EXPECT_FALSE(audio.isMusicPlaying());
}

} // namespace
} // namespace quillan

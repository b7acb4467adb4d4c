#include "platform/desktop/mixer_audio.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

#include "engine/files.h"
#include "platform/art/art_assets.h"
#include "support/peak_memory.h"

namespace quillan {
namespace {

using testing::HasSubstr;

/// Far below what decoding any of the hostile sounds whole would take.
constexpr long kMostMemoryForASound = 64L << 20;
constexpr Uint64 kLongestWaitMilliseconds = 20'000;

std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte)
        text += static_cast<char>(value >> (8 * byte));
    return text;
}

struct WaveFormat {
    std::uint32_t rate;
    std::uint16_t channels = 1;
    std::uint16_t bits = 8;
};

/// A wave file with a data chunk of each of the lengths given, in frames.
std::string waveFile(WaveFormat format, std::initializer_list<std::uint32_t> dataChunks) {
    const std::uint32_t frameBytes = format.channels * format.bits / 8;
    std::string body = "WAVEfmt " + littleEndian(16, 4) + littleEndian(1, 2) + littleEndian(format.channels, 2) +
                       littleEndian(format.rate, 4) + littleEndian(format.rate * frameBytes, 4) +
                       littleEndian(frameBytes, 2) + littleEndian(format.bits, 2);
    for (const std::uint32_t frames : dataChunks) {
        const std::uint32_t bytes = frames * frameBytes;
        body += "data" + littleEndian(bytes, 4);
        for (std::uint32_t byte = 0; byte < bytes; ++byte)
            body += static_cast<char>(byte * 37);
        if (bytes % 2 != 0)
            body += '\0';
    }
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

/// A MIDI file of one note held for 2^28 ticks at the slowest tempo.
std::string heldNote() {
    const char bytes[] = "MThd\0\0\0\6\0\0\0\1\0\x60"
                         "MTrk\0\0\0\x16"
                         "\0\xFF\x51\3\xFF\xFF\xFF"
                         "\0\x90\x3C\x64"
                         "\xFF\xFF\xFF\x7F\x80\x3C\x40"
                         "\0\xFF\x2F\0";
    return {bytes, sizeof bytes - 1};
}

/// One second of a tone, as Ogg Vorbis.
std::string oggTone() {
    std::ostringstream bytes;
    bytes << std::ifstream(QUILLAN_TONE_FILE, std::ios::binary).rdbuf();
    return bytes.str();
}

class MixerAudioTest : public testing::Test {
protected:
    ~MixerAudioTest() override { setFiles(nullptr); }

    MixerAudio& open(const char* driver = "dummy") {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setFiles(&disk);
        mixer.emplace(art);
        // SDL_mixer marks a channel as paused with the time, and so cannot pause at time 0.
        while (SDL_GetTicks() == 0)
            SDL_Delay(1);
        return *mixer;
    }

    /// How long a sound is heard, from now, in milliseconds; at most `kLongestWaitMilliseconds`.
    template <class Heard>
    static Uint64 millisecondsHeard(Heard heard) {
        const Uint64 start = SDL_GetTicks64();
        while (heard() && SDL_GetTicks64() - start < kLongestWaitMilliseconds)
            SDL_Delay(5);
        return SDL_GetTicks64() - start;
    }

    struct : Files {
        std::string bytesOf(std::string_view name) override {
            const auto found = held.find(name);
            return found == held.end() ? std::string() : found->second;
        }
        std::map<std::string, std::string, std::less<>> held;
    } disk;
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
    disk.held["beep.mp3"] = "RIFF and then rubbish";
    MixerAudio& audio = open();
    EXPECT_NE(audio.playEffect("beep.mp3"), 0u);
    audio.playMusic("beep.mp3", true);
    EXPECT_TRUE(audio.isMusicPlaying());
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

TEST_F(MixerAudioTest, ShortEffectsFromFilesPlayForTheirLength) {
    const struct {
        const char* name;
        std::string bytes;
        Uint64 milliseconds;
    } effects[] = {{"chime.wav", waveFile({22050}, {11025}), 500},
                   {"chime.ogg", oggTone(), 1000},
                   {"fanfare.wav", waveFile({48000, 2, 16}, {9 * 48000}), 9000}};
    MixerAudio& audio = open();
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.name);
        disk.held[effect.name] = effect.bytes;
        const SoundId id = audio.playEffect(effect.name);
        ASSERT_TRUE(audio.isEffectPlaying(id));
        const Uint64 heard = millisecondsHeard([&] { return audio.isEffectPlaying(id); });
        EXPECT_GE(heard, effect.milliseconds * 9 / 10);
        EXPECT_LT(heard, kLongestWaitMilliseconds);
    }
}

TEST_F(MixerAudioTest, AnOggTrackStreamsOnceOrOverAndOver) {
    disk.held["tune.ogg"] = oggTone();
    MixerAudio& audio = open();
    audio.playMusic("tune.ogg", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    const Uint64 heard = millisecondsHeard([&] { return audio.isMusicPlaying(); });
    EXPECT_GE(heard, 900u);
    EXPECT_LT(heard, kLongestWaitMilliseconds);

    audio.playMusic("tune.ogg", true);
    SDL_Delay(1500);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

struct HostileSound {
    const char* what;
    std::string bytes;
    const char* whyNotAnEffect;
};

void PrintTo(const HostileSound& sound, std::ostream* out) {
    *out << sound.what;
}

/// Small files that cost far more than they play for, as an effect or as music.
std::vector<HostileSound> hostileSounds() {
    return {{"a MIDI note held for 2^28 ticks at the slowest tempo", heldNote(), "its length cannot be told"},
            {"2,000 samples at 1 Hz", waveFile({1}, {2000}), "it plays for 2000 s"},
            {"a long data chunk at 1 Hz, then a short one that the length is read from", waveFile({1}, {2048, 1}),
             "it holds more sound than its header says"}};
}

/// Those, and one that is too long only for an effect.
std::vector<HostileSound> hostileEffects() {
    std::vector<HostileSound> effects = hostileSounds();
    effects.push_back({"20 s at 22,050 Hz, then one sample that the length is read from",
                       waveFile({22050}, {20 * 22050, 1}), "it holds more sound than its header says"});
    return effects;
}

class HostileEffectTest : public MixerAudioTest, public testing::WithParamInterface<HostileSound> {};
class HostileMusicTest : public MixerAudioTest, public testing::WithParamInterface<HostileSound> {};

TEST_P(HostileEffectTest, IsPassedOverBeforeItIsDecoded) {
    disk.held["beep.mp3"] = GetParam().bytes;
    MixerAudio& audio = open();
    const long before = peakMemory();
    testing::internal::CaptureStderr();
    const SoundId beep = audio.playEffect("beep.mp3");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("the sound file beep.mp3 is passed over: " + std::string(GetParam().whyNotAnEffect)));
    EXPECT_NE(beep, 0u);
    EXPECT_LT(peakMemory() - before, kMostMemoryForASound);
}

TEST_P(HostileMusicTest, CostsLittle) {
    disk.held["tune.mp3"] = GetParam().bytes;
    MixerAudio& audio = open();
    const long before = peakMemory();
    audio.playMusic("tune.mp3", true);
    SDL_Delay(1000);
    EXPECT_LT(peakMemory() - before, kMostMemoryForASound);
}

std::string rowNumber(const testing::TestParamInfo<HostileSound>& row) {
    return std::to_string(row.index);
}

INSTANTIATE_TEST_SUITE_P(Outside, HostileEffectTest, testing::ValuesIn(hostileEffects()), rowNumber);
INSTANTIATE_TEST_SUITE_P(Outside, HostileMusicTest, testing::ValuesIn(hostileSounds()), rowNumber);

} // namespace
} // namespace quillan

#include "platform/desktop/mixer_audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <numeric>
#include <sstream>

#include "engine/files.h"
#include "platform/art/art_assets.h"
#include "platform/art/image_file.h"
#include "support/peak_memory.h"
#include "support/temporary_folder.h"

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

std::string bigEndian(std::uint32_t value, int bytes) {
    std::string text = littleEndian(value, bytes);
    std::reverse(text.begin(), text.end());
    return text;
}

/// A chunk of a wave file.
std::string chunk(std::string_view id, std::string body) {
    if (body.size() % 2 != 0)
        body += '\0';
    return std::string(id) + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

struct WaveFormat {
    std::uint32_t rate;
    std::uint16_t channels = 1;
    std::uint16_t bits = 8;
};

/// A 16-bit sample of each frame, the same in every channel.
using Wave = std::function<std::int16_t(std::uint32_t frame)>;

/// A wave file with a data chunk of each of the lengths given, in frames, after any other chunks given. The samples
/// are those of `wave`, or else a pattern of bytes.
std::string waveFile(WaveFormat format, std::initializer_list<std::uint32_t> dataChunks, std::string chunks = {},
                     const Wave& wave = nullptr) {
    const std::uint32_t frameBytes = format.channels * format.bits / 8;
    chunks.insert(0, chunk("fmt ", littleEndian(1, 2) + littleEndian(format.channels, 2) +
                                       littleEndian(format.rate, 4) + littleEndian(format.rate * frameBytes, 4) +
                                       littleEndian(frameBytes, 2) + littleEndian(format.bits, 2)));
    for (const std::uint32_t frames : dataChunks) {
        std::string samples(frames * frameBytes, '\0');
        for (std::size_t byte = 0; byte < samples.size(); ++byte)
            samples[byte] = static_cast<char>(byte * 37);
        for (std::uint32_t frame = 0; wave && frame < frames; ++frame)
            for (int channel = 0; channel < format.channels; ++channel)
                samples.replace((frame * format.channels + channel) * 2, 2,
                                littleEndian(static_cast<std::uint16_t>(wave(frame)), 2));
        chunks += chunk("data", std::move(samples));
    }
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

constexpr double kToneHertz = 440;
constexpr double kToneLoudness = 16384;

/// That many seconds of a 16-bit stereo tone at that rate, from silence; a square one for a piece whose turns are to be
/// found.
std::string toneAt(std::uint32_t rate, double seconds, double hertz = kToneHertz, bool square = false) {
    const auto wave = [=](std::uint32_t frame) {
        const double sine = std::sin(2 * std::numbers::pi * hertz * frame / rate);
        return static_cast<std::int16_t>(std::lround(kToneLoudness * (square ? (sine < 0 ? -1 : 1) : sine)));
    };
    return waveFile({rate, 2, 16}, {static_cast<std::uint32_t>(std::lround(seconds * rate))}, {}, wave);
}

/// Close to 16 MB of IMA ADPCM in blocks of 256 bytes, each of silence. It is made in place, so that making it takes
/// no more memory than it holds.
std::string adpcmWaveFile() {
    constexpr std::uint32_t kBlockBytes = 256;
    constexpr std::uint32_t kDataBytes = 65'000 * kBlockBytes;
    constexpr std::uint32_t kSamplesInABlock = 505;
    const std::string format = littleEndian(0x11, 2) + littleEndian(1, 2) + littleEndian(44100, 4) +
                               littleEndian(44100 * kBlockBytes / kSamplesInABlock, 4) + littleEndian(kBlockBytes, 2) +
                               littleEndian(4, 2) + littleEndian(2, 2) + littleEndian(kSamplesInABlock, 2);
    std::string file = "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + 8 + format.size() + 8 + kDataBytes), 4) +
                       "WAVE" + chunk("fmt ", format) + "data" + littleEndian(kDataBytes, 4);
    file.resize(file.size() + kDataBytes, '\0');
    return file;
}

/// A sampler chunk of the usual 36 bytes, which claims to be followed by that many loops.
std::string samplerChunk(std::uint32_t loops) {
    return chunk("smpl", std::string(28, '\0') + littleEndian(loops, 4) + littleEndian(0, 4));
}

/// A wave file of one data chunk, as `waveFile` makes it, whose header claims that many bytes.
std::string waveFileClaiming(WaveFormat format, std::uint32_t frames, std::uint32_t claimedBytes) {
    // Past the RIFF header, the format chunk and the data chunk's name.
    constexpr std::size_t kDataLength = 12 + 24 + 4;
    return waveFile(format, {frames}).replace(kDataLength, 4, littleEndian(claimedBytes, 4));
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

/// A file that the build made with the tools that players use.
std::string madeSound(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(QUILLAN_SOUNDS_FOLDER "/" + name, std::ios::binary).rdbuf();
    return bytes.str();
}

/// One second of a tone, in stereo at 44.1 kHz, as the encoder of its format made it.
std::string tone(std::string_view format) {
    return madeSound("tone." + std::string(format));
}

/// Where the stream information of a FLAC file begins, after its signature and the block's header, and how long it is.
constexpr std::size_t kStreamInformation = 8;
constexpr std::size_t kStreamInformationBytes = 34;
constexpr int kVorbisCommentBlock = 4;

/// The tone as FLAC with one more metadata block after its stream information.
std::string flacToneWith(int blockType, const std::string& block) {
    return tone("flac").insert(kStreamInformation + kStreamInformationBytes,
                               static_cast<char>(blockType) + bigEndian(static_cast<std::uint32_t>(block.size()), 3) +
                                   block);
}

std::string vorbisComment(std::initializer_list<std::string_view> comments) {
    std::string block = littleEndian(0, 4) + littleEndian(static_cast<std::uint32_t>(comments.size()), 4);
    for (const std::string_view comment : comments)
        block += littleEndian(static_cast<std::uint32_t>(comment.size()), 4) + std::string(comment);
    return block;
}

/// The tone as FLAC, whose stream information says that it has three channels where its frames have two.
std::string flacToneOfThreeChannelsInName() {
    std::string flac = tone("flac");
    // Past the minimum and most block and frame sizes and the rate's first 16 bits: the rate's last 4 bits, the
    // channels less one, and the first bit of the sample's bits less one.
    flac[kStreamInformation + 12] = static_cast<char>((flac[kStreamInformation + 12] & 0xF1) | 2 << 1);
    return flac;
}

/// The tone as MP3 behind an ID3v2 tag of 11 bytes: a title frame's header and its text's encoding, where the frame
/// claims 64 KB more.
std::string mp3ToneBehindALongTagFrame() {
    constexpr std::uint32_t kClaimedText = 1 + (64 << 10);
    return "ID3\3" + std::string(2, '\0') + bigEndian(11, 4) + "TIT2" + bigEndian(kClaimedText, 4) +
           std::string(3, '\0') + tone("mp3");
}

/// The check of a FLAC frame's header, which libFLAC trusts before it reads on.
char flacHeaderCheck(std::string_view header) {
    unsigned check = 0;
    for (const char byte : header) {
        check ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            check = (check & 0x80 ? check << 1 ^ 0x07 : check << 1) & 0xFF;
    }
    return static_cast<char>(check);
}

/// The tone as FLAC, where its frames stop before the one of that number.
std::string flacToneUpToFrame(int frame) {
    const std::string flac = tone("flac");
    // Its frames are of 4,096 samples at 44.1 kHz, so a header holds the sync code, two bytes that say that, the
    // frame's number in one byte, and the check.
    for (std::size_t at = flac.find("\xFF\xF8"); at != std::string::npos; at = flac.find("\xFF\xF8", at + 1))
        if (flac[at + 4] == frame && flacHeaderCheck(flac.substr(at, 5)) == flac[at + 5])
            return flac.substr(0, at);
    return flac;
}

/// After `start`, frames up to `size` bytes, each a header with a right check and a subframe of a reserved type.
std::string withReservedFlacFrames(std::string start, std::size_t size) {
    for (int frame = 0; start.size() < size; ++frame) {
        std::string header = std::string("\xFF\xF8\xC0\x10", 4) + static_cast<char>(frame % 128);
        start += header + flacHeaderCheck(header) + '\x04';
    }
    start.resize(size);
    return start;
}

/// The tone's stream information alone, as the last block of metadata.
std::string flacStreamInformation() {
    std::string flac = tone("flac").substr(0, kStreamInformation + kStreamInformationBytes);
    flac[4] = static_cast<char>(flac[4] | 0x80);
    return flac;
}

/// An Ogg page of the tone's stream with no packet, whose number skips the one before it.
std::string oggPageAfterAMissingOne(std::uint32_t number) {
    std::string page = "OggS" + std::string(2, '\0') + std::string(8, '\xFF') + littleEndian(1, 4) +
                       littleEndian(2 * number + 1000, 4) + std::string(5, '\0');
    std::uint32_t check = 0;
    for (const char byte : page) {
        check ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            check = check & 0x8000'0000 ? check << 1 ^ 0x04C1'1DB7 : check << 1;
    }
    return page.replace(22, 4, littleEndian(check, 4));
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
                   {"chime.flac", tone("flac"), 1000},
                   {"chime.opus", tone("opus"), 1000},
                   {"chime.mp3", tone("mp3"), 1000},
                   {"fanfare.wav", waveFile({48000, 2, 16}, {9 * 48000}), 9000},
                   {"surround.wav", waveFile({44100, 6, 16}, {22050}), 500}};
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

class MusicFileTest : public MixerAudioTest, public testing::WithParamInterface<const char*> {};

TEST_P(MusicFileTest, StreamsOnceOrOverAndOver) {
    disk.held["tune.mp3"] = tone(GetParam());
    MixerAudio& audio = open();
    audio.playMusic("tune.mp3", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    const Uint64 heard = millisecondsHeard([&] { return audio.isMusicPlaying(); });
    EXPECT_GE(heard, 900u);
    EXPECT_LT(heard, kLongestWaitMilliseconds);

    audio.playMusic("tune.mp3", true);
    SDL_Delay(2500);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(Formats, MusicFileTest, testing::Values("mp3", "flac", "opus", "wav"));

/// The loudest of the samples that the disk driver wrote last, after a moment for what was asked to be heard.
std::int16_t loudestLately(const TemporaryFolder& folder) {
    constexpr std::size_t kSamples = 4096;
    SDL_Delay(300);
    const std::string heard = folder.read("heard");
    const std::size_t samples = heard.size() / sizeof(std::int16_t);
    int loudest = 0;
    for (std::size_t at = samples - std::min(samples, kSamples); at < samples; ++at) {
        std::int16_t sample = 0;
        std::memcpy(&sample, heard.data() + at * sizeof sample, sizeof sample);
        loudest = std::max(loudest, std::abs(sample));
    }
    return static_cast<std::int16_t>(loudest);
}

TEST_F(MixerAudioTest, TheMusicIsHeardAtItsVolumeAndNotWhilePaused) {
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    disk.held["tune.mp3"] = tone("wav");
    MixerAudio& audio = open("disk");
    audio.setMusicVolume(1);
    audio.playMusic("tune.mp3", true);
    const std::int16_t full = loudestLately(folder);
    EXPECT_GT(full, 1000);
    audio.setMusicVolume(0.5f);
    EXPECT_NEAR(loudestLately(folder), full / 2, full / 10);
    audio.pauseMusic();
    EXPECT_EQ(loudestLately(folder), 0);
    audio.resumeMusic();
    EXPECT_NEAR(loudestLately(folder), full / 2, full / 10);
    audio.setMusicVolume(0);
    EXPECT_EQ(loudestLately(folder), 0);
}

/// The left channel of a raw file of 16-bit stereo.
std::vector<int> leftOf(std::string_view raw) {
    std::vector<int> left;
    for (std::size_t at = 0; at + 2 * sizeof(std::int16_t) <= raw.size(); at += 2 * sizeof(std::int16_t)) {
        std::int16_t sample = 0;
        std::memcpy(&sample, raw.data() + at, sizeof sample);
        left.push_back(sample);
    }
    return left;
}

/// The left channel of all that the disk driver has written.
std::vector<int> heardOnTheLeft(const TemporaryFolder& folder) {
    return leftOf(folder.read("heard"));
}

/// Each stretch of sound, from its first sample that is not silent to its last; 10 ms of silence part them.
std::vector<std::span<const int>> stretchesOf(const std::vector<int>& heard) {
    constexpr std::size_t kParting = kSampleRate / 100;
    std::vector<std::span<const int>> stretches;
    std::size_t first = 0;
    std::size_t last = 0;
    for (std::size_t at = 0; at <= heard.size(); ++at) {
        if (at < heard.size() && heard[at] == 0)
            continue;
        if (at == heard.size() || at - last > kParting) {
            if (last > first || heard[first] != 0)
                stretches.push_back(std::span(heard).subspan(first, last - first + 1));
            first = at;
        }
        last = at;
    }
    return stretches;
}

/// The largest second difference of a wave, which a jump shows as a bend far sharper than its own.
int sharpestBend(std::span<const int> wave) {
    int sharpest = 0;
    for (std::size_t at = 1; at + 1 < wave.size(); ++at)
        sharpest = std::max(sharpest, std::abs(wave[at - 1] - 2 * wave[at] + wave[at + 1]));
    return sharpest;
}

/// Within a millisecond.
constexpr int kFramesOff = kSampleRate / 1000;

TEST_F(MixerAudioTest, AnEffectIsHeardWholeAtEveryRate) {
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    std::vector<std::pair<std::string, int>> effects;
    for (const std::uint32_t rate : {8000, 11025, 16000, 22050, 44100, 48000, 96000, 192000})
        effects.emplace_back(toneAt(rate, 0.1), kSampleRate / 10);
    effects.emplace_back(tone("opus"), kSampleRate);
    MixerAudio& audio = open("disk");
    for (std::size_t effect = 0; effect < effects.size(); ++effect) {
        const std::string name = std::to_string(effect) + ".mp3";
        disk.held[name] = effects[effect].first;
        const SoundId id = audio.playEffect(name);
        millisecondsHeard([&] { return audio.isEffectPlaying(id); });
        SDL_Delay(50);
    }
    const std::vector<int> heard = heardOnTheLeft(folder);
    const std::vector<std::span<const int>> stretches = stretchesOf(heard);
    ASSERT_EQ(stretches.size(), effects.size());
    for (std::size_t effect = 0; effect < effects.size(); ++effect)
        EXPECT_NEAR(stretches[effect].size(), effects[effect].second, kFramesOff) << "effect " << effect;
}

double energyOf(std::span<const int> wave) {
    return std::transform_reduce(wave.begin(), wave.end(), 0.0, std::plus<>(),
                                 [](int sample) { return static_cast<double>(sample) * sample; });
}

/// How far `heard` strays from `expected` at its best gain and alignment, as a share of either: a part that either
/// lacks counts whole.
double strayingFrom(std::span<const int> heard, std::span<const int> expected) {
    constexpr int kMostShift = 32;
    const double heardEnergy = energyOf(heard);
    const double expectedEnergy = energyOf(expected);
    double least = 1;
    for (int shift = -kMostShift; shift <= kMostShift; ++shift) {
        double both = 0;
        for (std::size_t at = 0; at < heard.size(); ++at)
            if (const std::ptrdiff_t other = static_cast<std::ptrdiff_t>(at) + shift;
                other >= 0 && other < std::ssize(expected))
                both += static_cast<double>(heard[at]) * expected[other];
        // What is left of either once the best multiple of the other is taken from it.
        least = std::min(least, std::sqrt(std::max(0.0, 1 - both * both / (heardEnergy * expectedEnergy))));
    }
    return least;
}

TEST_F(MixerAudioTest, AnEffectAtAnotherRateIsHeardAsSoxResamplesIt) {
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    MixerAudio& audio = open("disk");
    const std::vector<int> rates = {8000, 48000, 192000};
    for (const int rate : rates) {
        const std::string name = "chirp-" + std::to_string(rate);
        disk.held[name + ".mp3"] = madeSound(name + ".wav");
        const SoundId id = audio.playEffect(name + ".mp3");
        millisecondsHeard([&] { return audio.isEffectPlaying(id); });
        SDL_Delay(50);
    }
    const std::vector<int> heard = heardOnTheLeft(folder);
    const std::vector<std::span<const int>> stretches = stretchesOf(heard);
    ASSERT_EQ(stretches.size(), rates.size());
    for (std::size_t effect = 0; effect < rates.size(); ++effect) {
        const std::vector<int> bySox = leftOf(madeSound("chirp-" + std::to_string(rates[effect]) + ".raw"));
        EXPECT_LT(strayingFrom(stretches[effect], bySox), 0.01) << rates[effect] << " Hz";
    }
}

TEST_F(MixerAudioTest, MusicAtEveryRateIsHeardWithoutAJump) {
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    MixerAudio& audio = open("disk");
    // The bend of a tone of 440 Hz at the device's rate, for each step of its loudness.
    const double ownBend = std::pow(2 * std::sin(std::numbers::pi * kToneHertz / kSampleRate), 2);
    for (const std::uint32_t rate : {8000, 16000, 44100, 48000, 192000}) {
        SCOPED_TRACE(rate);
        const std::string name = std::to_string(rate) + ".mp3";
        disk.held[name] = toneAt(rate, 2);
        audio.playMusic(name, true);
        SDL_Delay(500);
        const std::vector<int> heard = heardOnTheLeft(folder);
        // A few blocks of the decoder, all of this piece.
        const std::span<const int> lately = std::span(heard).last(8192);
        const int loudest = std::ranges::max(lately, {}, [](int sample) { return std::abs(sample); });
        EXPECT_GT(std::abs(loudest), kToneLoudness / 2);
        EXPECT_LT(sharpestBend(lately), 1.5 * ownBend * std::abs(loudest) + 2);
    }
}

TEST_F(MixerAudioTest, MusicAtAnotherRateKeepsItsLengthToItsEndAndAsItLoops) {
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    // Rising at its top, and falling halfway.
    disk.held["tune.mp3"] = toneAt(48000, 0.25, 4, /*square*/ true);
    constexpr int kFrames = kSampleRate / 4;
    MixerAudio& audio = open("disk");
    audio.playMusic("tune.mp3", false);
    millisecondsHeard([&] { return audio.isMusicPlaying(); });
    SDL_Delay(50);
    EXPECT_NEAR(stretchesOf(heardOnTheLeft(folder)).back().size(), kFrames, kFramesOff);

    audio.playMusic("tune.mp3", true);
    SDL_Delay(1500);
    audio.stopMusic();
    SDL_Delay(50);
    const std::vector<int> heard = heardOnTheLeft(folder);
    const std::span<const int> looped = stretchesOf(heard).back();
    std::vector<std::size_t> tops;
    for (std::size_t at = 1; at < looped.size(); ++at)
        if (looped[at - 1] < 0 && looped[at] >= 0)
            tops.push_back(at);
    ASSERT_GE(tops.size(), 3u);
    for (std::size_t top = 1; top < tops.size(); ++top)
        EXPECT_NEAR(tops[top] - tops[top - 1], kFrames, 1) << "loop " << top;
}

/// How loud a wave is, in decibels of its mean square below that of the loudest 16-bit samples.
double decibelsOf(std::span<const int> wave) {
    return 10 * std::log10(energyOf(wave) / static_cast<double>(wave.size()) / (32768.0 * 32768.0));
}

TEST_F(MixerAudioTest, MusicIsHeardFromItsFirstNoteAtTheVolumeThatItComesBackTo) {
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder / "heard").c_str(), 1);
    disk.held["tune.mp3"] = toneAt(kSampleRate, 1);
    disk.held["other tune.mp3"] = toneAt(kSampleRate, 1);
    disk.held["chime.mp3"] = toneAt(kSampleRate, 0.5);
    MixerAudio& audio = open("disk");
    audio.playMusic("tune.mp3", true);
    SDL_Delay(300);
    // As when the window is minimised and restored, or the pause popup closes.
    audio.setMusicVolume(0);
    SDL_Delay(50);
    audio.setMusicVolume(1);
    SDL_Delay(300);
    audio.stopMusic();
    SDL_Delay(50);
    audio.playMusic("other tune.mp3", true);
    SDL_Delay(300);
    audio.stopMusic();
    SDL_Delay(50);
    const SoundId chime = audio.playEffect("chime.mp3");
    millisecondsHeard([&] { return audio.isEffectPlaying(chime); });
    SDL_Delay(50);

    const std::vector<int> heard = heardOnTheLeft(folder);
    const std::vector<std::span<const int>> stretches = stretchesOf(heard);
    const char* const sounds[] = {"the first piece", "its volume given back", "a new piece after a stop", "an effect"};
    ASSERT_EQ(stretches.size(), std::size(sounds));
    // 44 whole turns of the tone, from its first note on.
    const auto opening = [&](std::size_t stretch) { return decibelsOf(stretches[stretch].first(kSampleRate / 10)); };
    for (std::size_t stretch = 0; stretch < stretches.size(); ++stretch)
        EXPECT_NEAR(opening(stretch), opening(1), 0.1) << sounds[stretch];
}

/// Files that count what is read of each, and give no more of one than is allowed, as a disk that fails there would.
struct MeteredFiles : Files {
    struct Meter {
        std::atomic<std::uint64_t> read = 0;
        std::atomic<std::uint64_t> allowed = UINT64_MAX;
    };

    class Stream : public FileStream {
    public:
        Stream(std::string bytes, std::shared_ptr<Meter> meter)
            : file_(streamOf(std::move(bytes))), meter_(std::move(meter)) {}
        std::uint64_t size() const override { return file_->size(); }
        std::size_t readAt(std::uint64_t offset, char* into, std::size_t count) override {
            const std::uint64_t left = meter_->allowed - std::min(meter_->allowed.load(), meter_->read.load());
            const std::size_t done = file_->readAt(offset, into, std::min<std::uint64_t>(count, left));
            meter_->read += done;
            return done;
        }

    private:
        std::unique_ptr<FileStream> file_;
        /// Shared, as the mixer may outlive the files.
        std::shared_ptr<Meter> meter_;
    };

    struct File {
        std::string bytes;
        std::shared_ptr<Meter> meter = std::make_shared<Meter>();
    };

    OpenedFile open(std::string_view name) override {
        const File& file = held.at(std::string(name));
        return {std::make_unique<Stream>(file.bytes, file.meter)};
    }

    std::map<std::string, File> held;
};

TEST_F(MixerAudioTest, MusicChangesAlsoWhereTheMixerTakesItFasterThanItDecodes) {
    // Without a pause between buffers, the disk driver mixes as fast as it can.
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    MeteredFiles files;
    const std::string tunes[] = {"tune.mp3", "other tune.mp3"};
    files.held[tunes[0]].bytes = tone("opus");
    files.held[tunes[1]].bytes = tone("flac");
    MixerAudio& audio = open("disk");
    setFiles(&files);
    // A change waits only for the block that decodes, which reads at most a pass over the piece's file. One that
    // waited for the decoding to pause would wait for as long as the piece loops on, which the file giving out ends.
    const auto atOnce = [&](const std::string& playing, const std::function<void()>& change) {
        MeteredFiles::File& file = files.held.at(playing);
        const std::uint64_t before = file.meter->read;
        const std::uint64_t twoPasses = 2 * file.bytes.size();
        file.meter->allowed = before + twoPasses;
        change();
        EXPECT_LT(file.meter->read - before, twoPasses) << "the change waited while " << playing << " played on";
        file.meter->allowed = UINT64_MAX;
    };
    audio.playMusic(tunes[0], true);
    for (int change = 1; change <= 20; ++change) {
        SDL_Delay(10);
        atOnce(tunes[(change + 1) % 2], [&] { audio.playMusic(tunes[change % 2], true); });
    }
    EXPECT_TRUE(audio.isMusicPlaying());
    atOnce(tunes[0], [&] { audio.stopMusic(); });
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(MixerAudioTest, AskedToEndItDecodesNoMoreAndSaysNothing) {
    disk.held["chime.flac"] = tone("flac");
    disk.held["tune.flac"] = tone("flac");
    MixerAudio& audio = open();
    art::stopDecoding();
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.playEffect("chime.flac"), 0u);
    audio.playMusic("tune.flac", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

struct HostileSound {
    const char* what;
    /// Made as the test runs, so that large ones take no memory from the tests that come before.
    std::string (*bytes)();
    /// Why it is passed over; null where it is heard as it is.
    const char* fault;
};

void PrintTo(const HostileSound& sound, std::ostream* out) {
    *out << sound.what;
}

constexpr const char* kUnknownFormat = "it is not MP3, FLAC, Opus or WAV";
constexpr const char* kTooSlow = "its sample rate of 1 Hz is not from";

/// Small files that crash, hang or cost far more than they play for a decoder that trusts them, as an effect or as
/// music.
std::vector<HostileSound> hostileSounds() {
    return {{"a MIDI note held for 2^28 ticks at the slowest tempo", heldNote, kUnknownFormat},
            {"a MIDI file cut short", [] { return heldNote().substr(0, 30); }, kUnknownFormat},
            {"2,000 samples at 1 Hz", [] { return waveFile({1}, {2000}); }, kTooSlow},
            {"a long data chunk at 1 Hz, then a short one",
             [] {
                 return waveFile({1}, {2048, 1});
             },
             kTooSlow},
            {"a WAV whose sampler chunk of 36 bytes claims 2^28 loops",
             [] {
                 return waveFile({22050, 1, 16}, {2000}, samplerChunk(1 << 28));
             },
             nullptr},
            {"a WAV of no channels",
             [] {
                 return waveFile({22050, 0, 16}, {}, chunk("data", std::string(4000, '\1')));
             },
             "Invalid number of channels"},
            {"a FLAC whose Vorbis comment has a length of 0",
             [] { return flacToneWith(kVorbisCommentBlock, vorbisComment({""})); }, nullptr},
            {"a FLAC whose stream information claims more channels than its frames have", flacToneOfThreeChannelsInName,
             "its frames disagree with its stream information"},
            {"a FLAC whose LOOPSTART and LOOPEND lie within one block",
             [] {
                 return flacToneWith(kVorbisCommentBlock, vorbisComment({"LOOPSTART=1000", "LOOPEND=2000"}));
             },
             nullptr},
            {"an MP3 whose ID3v2 frame is longer than its tag", mp3ToneBehindALongTagFrame, nullptr},
            {"a FLAC with an ID3v1 tag after its last frame",
             [] { return tone("flac") + "TAG" + std::string(125, ' '); }, nullptr},
            {"a FLAC of 8 MB with no whole frame",
             [] {
                 std::string flac = flacStreamInformation();
                 return flac + std::string((8 << 20) - flac.size(), '\0');
             },
             "something other than a frame comes between its frames"},
            {"a FLAC whose metadata is followed by frames with a right header and a reserved subframe",
             [] { return withReservedFlacFrames(flacStreamInformation(), 16 << 20); },
             "a frame of it holds what no encoder writes"}};
}

/// Files that sound for a while and are then damaged up to their end.
std::vector<HostileSound> damagedMidway() {
    return {{"a FLAC of 0.3 s, then frames with a right header and a reserved subframe",
             [] { return withReservedFlacFrames(flacToneUpToFrame(3), 16 << 20); },
             "a frame of it holds what no encoder writes"},
            {"an Opus of a second, then pages that each follow a missing one",
             [] {
                 std::string opus = tone("opus");
                 for (std::uint32_t page = 0; opus.size() < (4 << 20); ++page)
                     opus += oggPageAfterAMissingOne(page);
                 return opus;
             },
             "a page of it is missing or garbled"},
            {"an Opus of a second, then 8 MB of nothing", [] { return tone("opus") + std::string(8 << 20, '\0'); },
             "it reads more of its file than a valid one needs for its sound"}};
}

/// Those, and those whose cost shows only as an effect: more sound than one may hold, and a claim whose memory is
/// counted once the decoder gives it back.
std::vector<HostileSound> hostileEffects() {
    std::vector<HostileSound> effects = hostileSounds();
    std::ranges::copy(damagedMidway(), std::back_inserter(effects));
    effects.push_back({"a WAV whose data chunk claims 4 GB",
                       [] {
                           return waveFileClaiming({22050, 1, 16}, 2000, 0xFFFF'FFF0);
                       },
                       nullptr});
    effects.push_back({"16 MB of ADPCM", adpcmWaveFile, "it is a WAV of ADPCM"});
    effects.push_back({"20 s at 22,050 Hz, then one sample",
                       [] {
                           return waveFile({22050}, {20 * 22050, 1});
                       },
                       "it plays for longer than the 10 s that an effect may"});
    effects.push_back({"17 MB", [] { return std::string(17 << 20, '\0'); }, "it is larger than the"});
    return effects;
}

class HostileEffectTest : public MixerAudioTest, public testing::WithParamInterface<HostileSound> {};
class HostileMusicTest : public MixerAudioTest, public testing::WithParamInterface<HostileSound> {};

/// Whether that sound file was passed over for its fault, or heard without a warning where it has none.
void expectWarningFor(const HostileSound& sound, const std::string& errors) {
    if (sound.fault)
        EXPECT_THAT(errors, HasSubstr("the sound file beep.mp3 is passed over: " + std::string(sound.fault)));
    else
        EXPECT_EQ(errors, "");
}

TEST_P(HostileEffectTest, IsPassedOverOrPlaysAtLittleCost) {
    disk.held["beep.mp3"] = GetParam().bytes();
    MixerAudio& audio = open();
    const long before = peakMemory();
    testing::internal::CaptureStderr();
    const SoundId beep = audio.playEffect("beep.mp3");
    expectWarningFor(GetParam(), testing::internal::GetCapturedStderr());
    EXPECT_NE(beep, 0u);
    EXPECT_LT(peakMemory() - before, kMostMemoryForASound);
}

TEST_P(HostileMusicTest, IsPassedOverOrLoopsAtLittleCost) {
    disk.held["beep.mp3"] = GetParam().bytes();
    MixerAudio& audio = open();
    const long before = peakMemory();
    testing::internal::CaptureStderr();
    audio.playMusic("beep.mp3", true);
    SDL_Delay(1500);
    expectWarningFor(GetParam(), testing::internal::GetCapturedStderr());
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_LT(peakMemory() - before, kMostMemoryForASound);
}

class DamagedMusicTest : public MixerAudioTest, public testing::WithParamInterface<HostileSound> {};

TEST_P(DamagedMusicTest, EndsAtTheDamageWithAWarningAndLoopsWithoutReadingItAgain) {
    disk.held["beep.mp3"] = GetParam().bytes();
    MixerAudio& audio = open();
    testing::internal::CaptureStderr();
    audio.playMusic("beep.mp3", true);
    SDL_Delay(2500);
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string warning = "the sound file beep.mp3 ends after ";
    EXPECT_THAT(errors, HasSubstr(" s of its sound: " + std::string(GetParam().fault)));
    EXPECT_EQ(errors.find(warning), errors.rfind(warning)) << errors;
    EXPECT_TRUE(audio.isMusicPlaying());
}

std::string rowNumber(const testing::TestParamInfo<HostileSound>& row) {
    return std::to_string(row.index);
}

INSTANTIATE_TEST_SUITE_P(Outside, HostileEffectTest, testing::ValuesIn(hostileEffects()), rowNumber);
INSTANTIATE_TEST_SUITE_P(Outside, HostileMusicTest, testing::ValuesIn(hostileSounds()), rowNumber);
INSTANTIATE_TEST_SUITE_P(Outside, DamagedMusicTest, testing::ValuesIn(damagedMidway()), rowNumber);

} // namespace
} // namespace quillan

#include "platform/desktop/mixer_audio.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/art/art_assets.h"

namespace quillan {
namespace {

constexpr int kSpeakers = 2;
constexpr int kSamplesPerBuffer = 1024;
constexpr std::size_t kMostEffectsKept = 64;
/// The channels are simply added up, so each leaves room for the others.
constexpr float kFullVolume = 0.6f * MIX_MAX_VOLUME;
/// Copies of a sound that begin closer than this are heard as one, only too loud.
constexpr Uint64 kMillisecondsApart = 40;
constexpr int kForever = -1;
constexpr int kOnce = 0;
constexpr Uint32 kDeviceBytesPerSecond = kSampleRate * kSpeakers * sizeof(Sint16);
constexpr Uint32 kLongestEffectBytes = MixerAudio::kLongestEffectSeconds * kDeviceBytesPerSecond;
/// What SDL may hand out in all while an effect is decoded, or while the mixer fills one buffer: room for the
/// longest effect in a wide format and its conversion, far less than a file that holds more than it says would take.
constexpr std::size_t kDecoderAllowance = 16 * std::size_t{kLongestEffectBytes};

/// A device plays its first buffer well within this.
constexpr int kMostMillisecondsToStart = 500;

/// Discards standard error for as long as it lives. Sound libraries complain there at length when they find no card.
class HushedErrors {
public:
    HushedErrors() : errors_(dup(STDERR_FILENO)) {
        if (errors_ >= 0)
            sendErrorsTo(open("/dev/null", O_WRONLY));
    }
    HushedErrors(const HushedErrors&) = delete;
    ~HushedErrors() { sendErrorsTo(errors_); }

private:
    static void sendErrorsTo(int file) {
        if (file < 0)
            return;
        dup2(file, STDERR_FILENO);
        close(file);
    }

    int errors_;
};

bool isAudible(int channel) {
    return Mix_Playing(channel) && !Mix_Paused(channel);
}

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * kFullVolume);
}

void passOver(std::string_view name, const std::string& why) {
    logWarning("the sound file " + std::string(name) + " is passed over: " + why);
}

using MusicPointer = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

/// The music decoder reads the bytes for as long as it lives, so they must outlive it.
MusicPointer openMusic(std::string_view bytes) {
    return {Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), Mix_FreeMusic};
}

/// A wave file around generated samples, so that generated music streams as a file does.
std::string waveFile(const Pcm& samples) {
    constexpr int kSampleBytes = sizeof(std::int16_t);
    constexpr std::uint32_t kHeaderBytes = 36;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kSampleBytes);
    std::string file;
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            file += static_cast<char>(value >> (8 * byte));
    };
    file += "RIFF";
    put(kHeaderBytes + dataBytes, 4);
    file += "WAVEfmt ";
    put(/*format size*/ 16, 4);
    put(/*integer samples*/ 1, 2);
    put(/*channels*/ 1, 2);
    put(kSampleRate, 4);
    put(kSampleRate * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(kSampleBytes * 8, 2);
    file += "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : samples)
        put(static_cast<std::uint16_t>(sample), kSampleBytes);
    return file;
}

// What SDL hands out is counted on the threads that decode: for each buffer that the mixing thread fills, and on
// any other thread while it decodes an effect whole. A decoder that finds more sound than its header told, or that
// converts a rate far below the device's, would otherwise convert all of it at once.
thread_local std::size_t allowance = SIZE_MAX;
thread_local bool refused = false;
std::atomic<bool> streamingIsLimited = false;
SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

/// Blocks that are freed are not given back, and a grown block counts whole.
bool grants(std::size_t bytes) {
    if (allowance == SIZE_MAX)
        return true;
    refused |= bytes > allowance;
    allowance -= std::min(bytes, allowance);
    return !refused;
}

void* countedMalloc(std::size_t bytes) {
    return grants(bytes) ? sdlMalloc(bytes) : nullptr;
}

void* countedCalloc(std::size_t count, std::size_t bytes) {
    return grants(count != 0 && bytes > SIZE_MAX / count ? SIZE_MAX : count * bytes) ? sdlCalloc(count, bytes)
                                                                                     : nullptr;
}

void* countedRealloc(void* block, std::size_t bytes) {
    return grants(bytes) ? sdlRealloc(block, bytes) : nullptr;
}

/// Blocks from before are freed as before, since the free function stays SDL's own.
void countDecoderMemory() {
    if (sdlMalloc)
        return;
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, sdlFree);
}

/// From now on this thread may take `kDecoderAllowance` more.
void renewAllowance() {
    // SDL keeps the thread's error in a block of its own, made when first needed. Made once out of memory, it would
    // report that, and so try again without end.
    SDL_ClearError();
    allowance = kDecoderAllowance;
    refused = false;
}

/// Runs on the thread that mixes, after each buffer, and so allows the next one.
void allowNextBuffer(void* /*unused*/, Uint8* /*buffer*/, int /*bytes*/) {
    renewAllowance();
    streamingIsLimited = true;
}

/// Holds what SDL hands out on this thread within `kDecoderAllowance` for as long as it lives.
class DecoderLimit {
public:
    DecoderLimit() { renewAllowance(); }
    DecoderLimit(const DecoderLimit&) = delete;
    ~DecoderLimit() { allowance = SIZE_MAX; }

    bool wasReached() const { return refused; }
};

bool openDevice() {
    countDecoderMemory();
    streamingIsLimited = false;
    // SDL converts for a device that wants another format, so the generated sounds can be played as they are.
    constexpr int kNoFormatChanges = 0;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kSamplesPerBuffer, nullptr, kNoFormatChanges) != 0)
        return false;
    Mix_AllocateChannels(MixerAudio::kEffectChannels);
    Mix_Volume(/*every channel*/ -1, static_cast<int>(kFullVolume));
    Mix_SetPostMix(allowNextBuffer, nullptr);
    // No music may stream before the limit holds there.
    for (int waited = 0; !streamingIsLimited && waited < kMostMillisecondsToStart; ++waited)
        SDL_Delay(1);
    return true;
}

constexpr const char* kMoreThanItSays = "it holds more sound than its header says";

/// Empty when the decoder says the sound lasts long enough to be an effect.
std::string lengthProblem(std::string_view bytes) {
    const MusicPointer music = openMusic(bytes);
    if (!music)
        return Mix_GetError();
    const double seconds = Mix_MusicDuration(music.get());
    if (!std::isfinite(seconds) || seconds <= 0)
        return "its length cannot be told";
    if (seconds > MixerAudio::kLongestEffectSeconds)
        return "it plays for " + std::to_string(static_cast<long long>(seconds)) + " s, longer than the " +
               std::to_string(MixerAudio::kLongestEffectSeconds) + " s that an effect may";
    return {};
}

Mix_Chunk* decodeEffect(std::string_view name) {
    const std::string bytes = files().read(name, SIZE_MAX).bytes;
    if (bytes.empty())
        return nullptr;
    if (const std::string problem = lengthProblem(bytes); !problem.empty()) {
        passOver(name, problem);
        return nullptr;
    }
    const DecoderLimit limit;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    // A second more leaves room for the rounding of the conversion.
    if (chunk && chunk->alen > kLongestEffectBytes + kDeviceBytesPerSecond) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
        passOver(name, kMoreThanItSays);
    } else if (!chunk) {
        passOver(name, limit.wasReached() ? kMoreThanItSays : Mix_GetError());
    }
    return chunk;
}

} // namespace

/// A sound in the device's format. One of an unknown name is empty.
class MixerAudio::Clip {
public:
    Clip(std::string_view name, ArtAssets& art) : chunk_(decodeEffect(name), Mix_FreeChunk) {
        if (chunk_)
            return;
        for (const std::int16_t sample : art.sound(name))
            for (int speaker = 0; speaker < kSpeakers; ++speaker)
                generated_.push_back(sample);
        if (!generated_.empty())
            chunk_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(generated_.data()),
                                           static_cast<Uint32>(std::span(generated_).size_bytes())));
    }

    bool play(int channel, bool loop) {
        freshUntil_ = SDL_GetTicks64() + kMillisecondsApart;
        return chunk_ && Mix_PlayChannel(channel, chunk_.get(), loop ? -1 : 0) >= 0;
    }
    bool hasJustBegun() const { return SDL_GetTicks64() < freshUntil_; }
    bool isOn(int channel) const { return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk_.get(); }

private:
    Uint64 freshUntil_ = 0;
    Pcm generated_;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk_;
};

/// A piece of music and the bytes that its decoder streams from. One of an unknown name holds none.
class MixerAudio::Music {
public:
    Music(std::string_view name, ArtAssets& art)
        : bytes_(files().read(name, SIZE_MAX).bytes), music_(openMusic(bytes_)) {
        if (music_)
            return;
        if (!bytes_.empty())
            passOver(name, Mix_GetError());
        if (const Pcm generated = art.sound(name); !generated.empty()) {
            bytes_ = waveFile(generated);
            music_ = openMusic(bytes_);
        }
    }
    Music(const Music&) = delete;

    void play(bool loop) {
        if (music_)
            Mix_PlayMusic(music_.get(), loop ? kForever : kOnce);
    }

private:
    std::string bytes_;
    MusicPointer music_;
};

MixerAudio::MixerAudio(ArtAssets& art) : art_(art) {
    const HushedErrors hushed;
    open_ = subsystem_.emplace(SDL_INIT_AUDIO).isRunning() && openDevice();
}

MixerAudio::~MixerAudio() {
    effects_.clear();
    music_.reset();
    if (open_)
        Mix_CloseAudio();
}

template <class Work>
void MixerAudio::forEachEffectChannel(Work work) {
    for (int channel = 0; open_ && channel < kEffectChannels; ++channel)
        work(channel);
}

bool MixerAudio::isEffectPlaying(SoundId id) const {
    const int channel = channelOf(id);
    return channel >= 0 && isAudible(channel);
}

void MixerAudio::preloadEffect(std::string_view name) {
    if (open_ && !name.empty())
        effect(name);
}

void MixerAudio::stopEffect(SoundId id) {
    if (const int channel = channelOf(id); channel >= 0)
        Mix_HaltChannel(channel);
}

void MixerAudio::stopAllEffects() {
    forEachEffectChannel(Mix_HaltChannel);
}

void MixerAudio::pauseAllEffects() {
    forEachEffectChannel(Mix_Pause);
}

void MixerAudio::resumeAllEffects() {
    forEachEffectChannel(Mix_Resume);
}

void MixerAudio::setEffectsVolume(float volume) {
    forEachEffectChannel([volume](int channel) { Mix_Volume(channel, mixerVolume(volume)); });
}

void MixerAudio::playMusic(std::string_view name, bool loop) {
    stopMusic();
    if (!open_ || name.empty())
        return;
    if (name != musicName_) {
        music_.reset();
        music_ = std::make_unique<Music>(name, art_);
        musicName_ = name;
    }
    music_->play(loop);
}

void MixerAudio::stopMusic() {
    if (open_)
        Mix_HaltMusic();
}

void MixerAudio::pauseMusic() {
    if (open_)
        Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (open_)
        Mix_ResumeMusic();
}

bool MixerAudio::isMusicPlaying() const {
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void MixerAudio::setMusicVolume(float volume) {
    if (open_)
        Mix_VolumeMusic(mixerVolume(volume));
}

SoundId MixerAudio::startEffect(std::string_view name, bool loop) {
    if (!open_)
        return 0;
    Clip& clip = effect(name);
    if (!loop && clip.hasJustBegun())
        return 0;
    const int channel = channelForNewEffect();
    return clip.play(channel, loop) ? ids_[channel] = ++lastId_ : 0;
}

MixerAudio::Clip& MixerAudio::effect(std::string_view name) {
    const auto found = effects_.find(name);
    if (found != effects_.end())
        return *found->second;
    if (effects_.size() >= kMostEffectsKept)
        forgetSilentEffects();
    return *effects_.emplace(name, std::make_unique<Clip>(name, art_)).first->second;
}

void MixerAudio::forgetSilentEffects() {
    std::erase_if(effects_, [this](const auto& entry) {
        bool heard = false;
        forEachEffectChannel([&](int channel) { heard |= entry.second->isOn(channel); });
        return !heard;
    });
}

int MixerAudio::channelOf(SoundId id) const {
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    return id == 0 || found == ids_.end() ? -1 : static_cast<int>(found - ids_.begin());
}

int MixerAudio::channelForNewEffect() const {
    for (int channel = 0; channel < kEffectChannels; ++channel)
        if (!Mix_Playing(channel))
            return channel;
    // The oldest gives way, or effects that were paused and forgotten would silence the game in the end.
    return channelOf(*std::min_element(ids_.begin(), ids_.end()));
}

} // namespace quillan

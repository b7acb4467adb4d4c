#include "platform/desktop/mixer_audio.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/art/art_assets.h"

namespace quillan {
namespace {

constexpr int kMusicChannel = MixerAudio::kEffectChannels;
constexpr int kSpeakers = 2;
constexpr int kSamplesPerBuffer = 1024;
constexpr std::size_t kMostEffectsKept = 64;
/// The channels are simply added up, so each leaves room for the others.
constexpr float kFullVolume = 0.6f * MIX_MAX_VOLUME;
/// Copies of a sound that begin closer than this are heard as one, only too loud.
constexpr Uint64 kMillisecondsApart = 40;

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

bool openDevice() {
    // SDL converts for a device that wants another format, so the generated sounds can be played as they are.
    constexpr int kNoFormatChanges = 0;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kSamplesPerBuffer, nullptr, kNoFormatChanges) != 0)
        return false;
    Mix_AllocateChannels(kMusicChannel + 1);
    Mix_Volume(/*every channel*/ -1, static_cast<int>(kFullVolume));
    return true;
}

bool isAudible(int channel) {
    return Mix_Playing(channel) && !Mix_Paused(channel);
}

void setVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * kFullVolume));
}

Mix_Chunk* decodeFile(std::string_view name) {
    const std::string bytes = files().read(name);
    if (bytes.empty())
        return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!chunk)
        logWarning("the sound file " + std::string(name) + " is passed over: " + Mix_GetError());
    return chunk;
}

} // namespace

/// A sound in the device's format. One of an unknown name is empty.
class MixerAudio::Clip {
public:
    Clip(std::string_view name, ArtAssets& art) : chunk_(decodeFile(name), Mix_FreeChunk) {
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
    forEachEffectChannel([volume](int channel) { setVolume(channel, volume); });
}

void MixerAudio::playMusic(std::string_view name, bool loop) {
    stopMusic();
    if (!open_ || name.empty())
        return;
    if (name != musicName_) {
        music_ = std::make_unique<Clip>(name, art_);
        musicName_ = name;
    }
    music_->play(kMusicChannel, loop);
}

void MixerAudio::stopMusic() {
    if (open_)
        Mix_HaltChannel(kMusicChannel);
}

void MixerAudio::pauseMusic() {
    if (open_)
        Mix_Pause(kMusicChannel);
}

void MixerAudio::resumeMusic() {
    if (open_)
        Mix_Resume(kMusicChannel);
}

bool MixerAudio::isMusicPlaying() const {
    return open_ && isAudible(kMusicChannel);
}

void MixerAudio::setMusicVolume(float volume) {
    if (open_)
        setVolume(kMusicChannel, volume);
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

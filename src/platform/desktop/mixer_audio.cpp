#include "platform/desktop/mixer_audio.h"

#include <SDL_mixer.h>
#include <algorithm>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/art/art_assets.h"

namespace quillan {
namespace {

constexpr int kMusicChannel = MixerAudio::kEffectChannels;
constexpr int kSpeakers = 2;
constexpr int kSamplesPerBuffer = 1024;
constexpr std::size_t kMostEffectsKept = 64;

bool openDevice() {
    // SDL converts for a device that wants another format, so the generated sounds can be played as they are.
    constexpr int kNoFormatChanges = 0;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kSamplesPerBuffer, nullptr, kNoFormatChanges) != 0)
        return false;
    Mix_AllocateChannels(kMusicChannel + 1);
    return true;
}

bool isAudible(int channel) {
    return Mix_Playing(channel) && !Mix_Paused(channel);
}

void setVolume(int channel, float volume) {
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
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

    bool play(int channel, bool loop) { return chunk_ && Mix_PlayChannel(channel, chunk_.get(), loop ? -1 : 0) >= 0; }
    bool isOn(int channel) const { return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk_.get(); }

private:
    Pcm generated_;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk_;
};

MixerAudio::MixerAudio(ArtAssets& art) : art_(art), open_(subsystem_.isRunning() && openDevice()) {}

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
    const int channel = channelForNewEffect();
    return effect(name).play(channel, loop) ? ids_[channel] = ++lastId_ : 0;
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

#include "platform/desktop/mixer_audio.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

#include "engine/files.h"
#include "engine/format.h"
#include "engine/log.h"
#include "platform/art/art_assets.h"
#include "platform/art/image_file.h"
#include "platform/desktop/device_sound.h"

namespace quillan {
namespace {

constexpr int kSamplesPerBuffer = 1024;
constexpr std::size_t kMostEffectsKept = 64;
/// The channels are simply added up, so each leaves room for the others.
constexpr float kFullVolume = 0.6f * MIX_MAX_VOLUME;
/// Copies of a sound that begin closer than this are heard as one, only too loud.
constexpr Uint64 kMillisecondsApart = 40;
/// Room for the longest effect in stereo in the widest samples that are read, and for its headers and tags.
constexpr std::size_t kLargestEffectFile = 16 << 20;
static_assert(kLargestEffectFile > std::size_t{MixerAudio::kLongestEffectSeconds} * kHighestRate * 2 * sizeof(Sint32));
constexpr const char* kNoSound = "it holds no sound";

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

/// Once the game is asked to end, files read as empty, and that is no fault of theirs.
void warn(const std::string& message) {
    if (!art::decodingStopped())
        logWarning(message);
}

void passOver(std::string_view name, const std::string& why) {
    warn("the sound file " + std::string(name) + " is passed over: " + why);
}

/// The whole of an effect from a file in the device's format; empty where there is none, or where it is passed over.
std::vector<Sint16> decodeEffect(std::string_view name) {
    FileBytes file = files().read(name, kLargestEffectFile);
    if (!file.fault.empty())
        passOver(name, file.fault);
    if (file.bytes.empty())
        return {};
    OpenedSound opened = openSound(streamOf(std::move(file.bytes)));
    if (!opened.decoder) {
        passOver(name, opened.fault);
        return {};
    }
    DeviceSound sound(std::move(opened.decoder));
    std::vector<Sint16> samples;
    const auto takeReady = [&] {
        const std::size_t had = samples.size();
        samples.resize(had + sound.ready() / sizeof(Sint16));
        sound.take({reinterpret_cast<Uint8*>(samples.data() + had), (samples.size() - had) * sizeof(Sint16)});
    };
    while (sound.convertBlock()) {
        if (sound.seconds() > MixerAudio::kLongestEffectSeconds) {
            passOver(name,
                     format("it plays for longer than the %d s that an effect may", MixerAudio::kLongestEffectSeconds));
            return {};
        }
        takeReady();
    }
    sound.finish();
    takeReady();
    if (!sound.fault().empty() || samples.empty()) {
        passOver(name, sound.fault().empty() ? kNoSound : sound.fault());
        return {};
    }
    return samples;
}

/// A piece of music that streams from its file, or else the generated one; null where there is neither.
std::unique_ptr<DeviceSound> openPiece(std::string_view name, ArtAssets& art) {
    OpenedFile file = files().open(name);
    std::string fault = std::move(file.fault);
    if (file.stream) {
        OpenedSound opened = openSound(std::move(file.stream));
        fault = std::move(opened.fault);
        if (opened.decoder) {
            auto piece = std::make_unique<DeviceSound>(std::move(opened.decoder));
            piece->onDamage([name = std::string(name)](const std::string& fault, double seconds) {
                warn(format("the sound file %s ends after %.2f s of its sound: %s", name.c_str(), seconds,
                            fault.c_str()));
            });
            // A piece that gives no sound from the start is taken to be damaged; what it gave plays from its top.
            if (piece->convertBlock())
                return piece;
            fault = piece->fault().empty() ? kNoSound : piece->fault();
        }
    }
    if (!fault.empty())
        passOver(name, fault);
    Pcm generated = art.sound(name);
    return generated.empty() ? nullptr : std::make_unique<DeviceSound>(decoderOf(std::move(generated)));
}

bool openDevice() {
    // SDL converts for a device that wants another format, so the generated sounds can be played as they are.
    constexpr int kNoFormatChanges = 0;
    if (Mix_OpenAudioDevice(kDeviceFormat.rate, kDeviceFormat.samples, kDeviceFormat.channels, kSamplesPerBuffer,
                            nullptr, kNoFormatChanges) != 0)
        return false;
    Mix_AllocateChannels(MixerAudio::kEffectChannels);
    return true;
}

} // namespace

/// A sound in the device's format. One of an unknown name is empty.
class MixerAudio::Clip {
public:
    Clip(std::string_view name, ArtAssets& art) : samples_(decodeEffect(name)), chunk_(nullptr, Mix_FreeChunk) {
        if (samples_.empty())
            for (const std::int16_t sample : art.sound(name))
                for (int speaker = 0; speaker < kDeviceFormat.channels; ++speaker)
                    samples_.push_back(sample);
        if (!samples_.empty())
            chunk_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()),
                                           static_cast<Uint32>(std::span(samples_).size_bytes())));
    }

    bool play(int channel, bool loop) {
        freshUntil_ = SDL_GetTicks64() + kMillisecondsApart;
        return chunk_ && Mix_PlayChannel(channel, chunk_.get(), loop ? -1 : 0) >= 0;
    }
    bool hasJustBegun() const { return SDL_GetTicks64() < freshUntil_; }
    bool isOn(int channel) const { return Mix_Playing(channel) && Mix_GetChunk(channel) == chunk_.get(); }

private:
    Uint64 freshUntil_ = 0;
    std::vector<Sint16> samples_;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk_;
};

MixerAudio::MixerAudio(ArtAssets& art) : art_(art) {
    const HushedErrors hushed;
    open_ = subsystem_.emplace(SDL_INIT_AUDIO).isRunning() && openDevice();
    if (!open_)
        return;
    // Both start where the engine's volumes do, through the one mapping, so that setting a volume again to where it
    // was changes nothing that is heard.
    constexpr float kStartingVolume = 1;
    musicChannel_.emplace(mixerVolume(kStartingVolume));
    setEffectsVolume(kStartingVolume);
}

MixerAudio::~MixerAudio() {
    effects_.clear();
    musicChannel_.reset();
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
    if (!musicChannel_ || name.empty())
        return;
    if (name != musicName_) {
        music_.reset();
        music_ = openPiece(name, art_);
        musicName_ = name;
    }
    if (music_)
        musicChannel_->play(*music_, loop);
}

void MixerAudio::stopMusic() {
    if (musicChannel_)
        musicChannel_->stop();
}

void MixerAudio::pauseMusic() {
    if (musicChannel_)
        musicChannel_->pause();
}

void MixerAudio::resumeMusic() {
    if (musicChannel_)
        musicChannel_->resume();
}

bool MixerAudio::isMusicPlaying() const {
    return musicChannel_ && musicChannel_->isPlaying();
}

void MixerAudio::setMusicVolume(float volume) {
    if (musicChannel_)
        musicChannel_->setVolume(mixerVolume(volume));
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

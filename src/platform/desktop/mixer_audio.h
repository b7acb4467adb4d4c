#pragma once

#include <array>
#include <optional>

#include "engine/audio.h"
#include "engine/string_map.h"
#include "platform/desktop/music_channel.h"
#include "platform/desktop/sdl_handles.h"

namespace quillan {

class ArtAssets;
class DeviceSound;

/// Plays the sound files that `files()` finds, or else the generated sounds. Without a sound device it is silent.
/// Music streams, generated or not; an effect is decoded whole, and one from a file that plays for longer than
/// `kLongestEffectSeconds` is passed over as soon as its decoder has given that much.
class MixerAudio : public Audio {
public:
    static constexpr int kEffectChannels = 32;
    static constexpr int kLongestEffectSeconds = 10;

    explicit MixerAudio(ArtAssets& art);
    ~MixerAudio() override;

    /// Whether that effect has neither ended nor been stopped or paused.
    bool isEffectPlaying(SoundId id) const;

    void preloadEffect(std::string_view name) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    void playMusic(std::string_view name, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

private:
    class Clip;

    SoundId startEffect(std::string_view name, bool loop) override;
    Clip& effect(std::string_view name);
    /// Every restaurant brings its own sounds, so those that are silent make room when there are many.
    void forgetSilentEffects();
    /// -1 for a stale id.
    int channelOf(SoundId id) const;
    int channelForNewEffect() const;
    template <class Work>
    void forEachEffectChannel(Work work);

    ArtAssets& art_;
    std::optional<SdlSubsystem> subsystem_;
    bool open_ = false;
    StringMap<std::unique_ptr<Clip>> effects_;
    /// The effect last started on each channel.
    std::array<SoundId, kEffectChannels> ids_{};
    SoundId lastId_ = 0;
    std::optional<MusicChannel> musicChannel_;
    /// Only the latest piece is kept.
    std::unique_ptr<DeviceSound> music_;
    std::string musicName_;
};

} // namespace quillan

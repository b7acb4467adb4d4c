#pragma once

#include <string_view>

namespace quillan {

/// Names one playing of an effect and is never used again. 0 is none.
using SoundId = unsigned;

/// Music and sound effects. This base is silent. A volume runs from 0, silent, to 1, at which both start.
class Audio {
public:
    virtual ~Audio() = default;

    /// An empty or unknown name plays nothing.
    SoundId playEffect(std::string_view name, bool loop = false) { return name.empty() ? 0 : startEffect(name, loop); }
    virtual void preloadEffect(std::string_view) {}
    /// A stale id is harmless.
    virtual void stopEffect(SoundId) {}
    virtual void stopAllEffects() {}
    /// Touches only what plays now: later effects play.
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
    virtual void setEffectsVolume(float) {}

    virtual void playMusic(std::string_view, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual bool isMusicPlaying() const { return false; }
    virtual void setMusicVolume(float) {}

private:
    virtual SoundId startEffect(std::string_view, bool /*loop*/) { return 0; }
};

Audio& audio();
/// Hands in the platform's audio, which the caller keeps alive; null takes it out again.
void setAudio(Audio* device);

} // namespace quillan

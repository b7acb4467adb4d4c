#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace quillan {

/// Makes no sound and remembers what it was asked for.
class RecordingAudio : public Audio {
public:
    /// Every effect that was started, oldest first.
    const std::vector<std::string>& played() const { return played_; }
    void forgetPlayed() { played_.clear(); }
    /// The looping effects that would be heard now.
    std::vector<std::string> loops() const;
    /// The music that would be heard now, or nothing.
    std::string_view music() const { return musicPaused_ ? std::string_view() : music_; }
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }

    void stopEffect(SoundId id) override { loops_.erase(id); }
    void stopAllEffects() override { loops_.clear(); }
    void pauseAllEffects() override { setLoopsPaused(true); }
    void resumeAllEffects() override { setLoopsPaused(false); }
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }

    void playMusic(std::string_view name, bool loop) override;
    void stopMusic() override { music_.clear(); }
    void pauseMusic() override { musicPaused_ = true; }
    void resumeMusic() override { musicPaused_ = false; }
    bool isMusicPlaying() const override { return !music().empty(); }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }

private:
    struct Loop {
        std::string name;
        bool paused = false;
    };

    SoundId startEffect(std::string_view name, bool loop) override;
    void setLoopsPaused(bool paused);

    std::vector<std::string> played_;
    std::map<SoundId, Loop> loops_;
    SoundId lastId_ = 0;
    std::string music_;
    bool musicPaused_ = false;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

} // namespace quillan

#include "core/volume_slider.h"

#include "core/sounds.h"
#include "engine/audio.h"

namespace quillan {

VolumeSlider::VolumeSlider(const SliderTrack& track, VolumeChannel channel)
    : MSSprite(track.line), track_(track), channel_(channel) {
    const bool isMusic = channel == VolumeChannel::Music;
    knob_ = addSprite(this, isMusic ? "NewSSMusicIcon.png" : "NewSSSoundIcon.png",
                      {track_.silentX + track_.travel * (isMusic ? music : effects), height() / 2});
}

void VolumeSlider::drag(float distance) {
    // The knob stands on whole points, and each move is cut to one on its own: a slow drag in a large window may not
    // move it at all.
    const float x = std::trunc(knob_->position().x + distance);
    if (x <= track_.silentX || x >= track_.silentX + track_.travel)
        return;
    knob_->setPosition({x, knob_->position().y});
    const float volume = (x - track_.silentX) / track_.travel;
    if (channel_ == VolumeChannel::Music) {
        music = volume;
        audio().setMusicVolume(volume);
    } else {
        effects = volume;
        audio().setEffectsVolume(volume);
    }
}

} // namespace quillan

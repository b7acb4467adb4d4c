#pragma once

#include "core/ms_sprite.h"

namespace quillan {

enum class VolumeChannel { Music, Effects };

struct SliderTrack {
    std::string_view line;
    /// Where on the line the knob stands for silence, and how much further for full volume.
    float silentX;
    float travel;
};

/// A line with a knob that sets one of the player's volumes. Its screen says when the knob is dragged.
class VolumeSlider : public MSSprite {
public:
    VolumeSlider(const SliderTrack& track, VolumeChannel channel);

    MSSprite* knob() const { return knob_; }
    /// A move that would reach or pass an end of the line changes nothing.
    void drag(float distance);

private:
    SliderTrack track_;
    VolumeChannel channel_;
    MSSprite* knob_;
};

} // namespace quillan

#pragma once

#include <map>
#include <string_view>
#include <tuple>

#include "engine/random.h"
#include "platform/art/pcm.h"

namespace quillan::art {

struct Voice;

/// Null for an unknown name.
const Voice* findVoice(std::string_view name);

/// One tone or one burst of noise. Times are in seconds.
struct SoundEvent {
    /// Null makes noise.
    const Voice* voice = nullptr;
    float start = 0;
    float length = 0;
    /// In hertz, at its start and at its end.
    float fromPitch = 0;
    float toPitch = 0;
    float volume = 1;
    float attack = 0;
    /// How narrowly noise keeps to its pitch.
    float resonance = 1;
    /// It does not die away.
    bool steady = false;
};

/// Mixes events into one sound.
class Synthesiser {
public:
    void add(const SoundEvent& event);
    /// A `loop` length above 0 wraps whatever lies beyond it round to the start.
    Pcm finish(float loop) const;

private:
    const std::vector<float>& waveOf(const SoundEvent& event, int samples);

    /// Music plays the same few notes over and over. By voice, samples, pitches and resonance.
    std::map<std::tuple<const Voice*, int, float, float, float>, std::vector<float>> waves_;
    std::vector<float> mix_;
    Random noise_;
};

} // namespace quillan::art

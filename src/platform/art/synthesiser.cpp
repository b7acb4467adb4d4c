/*
 * Builds sounds from fading sine partials or filtered noise and mixes them into 16-bit samples.
 * Synthesiser::add gets the bare wave from waveOf, which makes it once and keeps it, then applies
 * volume, decay and fades while adding it to the mix. Finish leaves the mix untouched, folds it
 * into the loop length if there is one, and rounds off the peaks. Callers must give add a start of
 * at least 0 and pitches above 0.
 */
#include "platform/art/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace quillan::art {

struct Voice {
    struct Partial {
        float ratio = 0;
        float level = 0;
        /// How much faster than the whole tone it dies away.
        float fading = 0;
    };
    std::string_view name;
    // Places left out have level 0, which toneWave skips.
    std::array<Partial, 4> partials;
};

namespace {

// Each partial lists its ratio to the note's pitch, its level and its fading; a missing fading is
// 0, so that partial dies away only with the whole tone.
constexpr Voice kVoices[] = {
    {"sine", {{{1, 1}}}},
    {"soft", {{{1, 0.85f}, {2, 0.12f}, {3, 0.08f}}}},
    {"bell", {{{1, 0.7f}, {2, 0.22f, 2}, {2.76f, 0.14f, 4}, {5.4f, 0.06f, 9}}}},
    {"marimba", {{{1, 0.85f}, {4, 0.25f, 12}, {9.2f, 0.05f, 30}}}},
    {"pluck", {{{1, 0.6f}, {2, 0.3f, 2}, {3, 0.18f, 4}, {4, 0.1f, 7}}}},
    {"bass", {{{1, 0.8f}, {2, 0.35f, 1}, {3, 0.12f, 3}}}},
    {"brass", {{{1, 0.5f}, {2, 0.32f}, {3, 0.2f, 0.5f}, {4, 0.12f, 1}}}},
};

constexpr float kPi = std::numbers::pi_v<float>;
/// A dying sound ends at e to the minus this of its strength.
constexpr float kDecay = 4;
/// Every event fades out over at least this long, or it would click.
constexpr float kRelease = 0.015f;
constexpr float kMasterVolume = 0.6f;

int samplesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

/// Goes from one value to another by equal ratios.
class Glide {
public:
    // From 100 to 400 in two samples the ratio is 2, and next gives 200, then 400. The start value
    // itself is not returned, and it must not be 0. Doubles keep the rounding of many
    // multiplications small.
    Glide(double from, double to, int samples) : value_(from), ratio_(std::pow(to / from, 1.0 / samples)) {}
    float next() { return static_cast<float>(value_ *= ratio_); }

private:
    double value_;
    double ratio_;
};

/// Close to sin(2 pi phase) for a phase from 0 to 1, and far cheaper.
float sine(float phase) {
    // A phase of 0.25 gives x = 0.5 and a parabola of 1, so the result is exactly 1. At 0.125 it
    // is about 0.708, where the true sine is 0.707.
    const float x = 1 - 2 * phase, parabola = 4 * x * (1 - std::abs(x));
    return parabola * (0.775f + 0.225f * std::abs(parabola));
}

std::vector<float> toneWave(const SoundEvent& event, int samples) {
    std::vector<float> wave(samples);
    for (const Voice::Partial& partial : event.voice->partials) {
        // Partials above half the sample rate would fold back as false lower tones.
        if (partial.level <= 0 || partial.ratio * std::max(event.fromPitch, event.toPitch) > kSampleRate / 2)
            continue;
        const float perSample = partial.ratio / kSampleRate;
        Glide step(event.fromPitch * perSample, event.toPitch * perSample, samples);
        Glide level(partial.level, partial.level * std::exp(-partial.fading), samples);
        float phase = 0;
        for (float& sample : wave) {
            phase += step.next();
            // One subtraction is enough, since the test above keeps a step to at most half a
            // cycle.
            phase -= phase >= 1 ? 1 : 0;
            sample += sine(phase) * level.next();
        }
    }
    return wave;
}

/// White noise through a state-variable band-pass filter, about as loud at any pitch.
std::vector<float> noiseWave(const SoundEvent& event, int samples, Random& random) {
    // The tangent runs off to infinity at half the sample rate, so the pitch is held to 0.45 of
    // the rate.
    const auto tuning = [](float pitch) { return std::tan(kPi * std::min(pitch / kSampleRate, 0.45f)); };
    Glide cutoff(tuning(event.fromPitch), tuning(event.toPitch), samples);
    const float damping = 1 / event.resonance;
    float band = 0, low = 0;
    std::vector<float> wave(samples);
    for (float& sample : wave) {
        const float g = cutoff.next();
        // Solves the filter's feedback for this sample directly, which keeps it stable at high
        // cutoffs. The two lines after it advance the filter's memory and need the old band.
        const float passed = (band + g * (2 * random.unit() - 1 - low)) / (1 + g * (g + damping));
        band = 2 * passed - band;
        low += 2 * g * passed;
        // The noise power let through grows roughly as g / damping, and this gain evens it out.
        sample = passed * 0.45f * std::sqrt(damping / g);
    }
    return wave;
}

} // namespace

const Voice* findVoice(std::string_view name) {
    for (const Voice& voice : kVoices)
        if (voice.name == name)
            return &voice;
    return nullptr;
}

const std::vector<float>& Synthesiser::waveOf(const SoundEvent& event, int samples) {
    // Start, volume, attack and steadiness are not in the key, because add applies them
    // afterwards. Equal noise events therefore share the very same burst.
    std::vector<float>& wave = waves_[{event.voice, samples, event.fromPitch, event.toPitch, event.resonance}];
    if (wave.empty())
        wave = event.voice ? toneWave(event, samples) : noiseWave(event, samples, noise_);
    return wave;
}

void Synthesiser::add(const SoundEvent& event) {
    const int first = samplesIn(event.start), samples = std::max(samplesIn(event.length), 1);
    const std::vector<float>& wave = waveOf(event, samples);
    mix_.resize(std::max<std::size_t>(mix_.size(), first + samples));

    // At least one sample, to avoid dividing by zero.
    const float rise = std::max(event.attack * kSampleRate, 1.f);
    const float fall = std::max(kRelease * kSampleRate, event.steady ? rise : 0);
    Glide decay(1, event.steady ? 1 : std::exp(-kDecay), samples);
    // The fades do not multiply; the smallest counts. With a rise of 100 samples, sample 50 is at
    // half strength, and the first and last samples are silent.
    for (int at = 0; at < samples; ++at)
        mix_[first + at] +=
            wave[at] * event.volume * decay.next() * std::min({at / rise, (samples - 1 - at) / fall, 1.f});
}

Pcm Synthesiser::finish(float loop) const {
    // With a loop of 100 samples and a mix of 250, sample 0 sums those at 0, 100 and 200. A loop
    // longer than the mix ends in silence.
    std::vector<float> wrapped(loop > 0 ? std::max(samplesIn(loop), 1) : mix_.size());
    for (std::size_t lap = 0; lap < mix_.size(); lap += wrapped.size())
        for (std::size_t at = 0; at < std::min(wrapped.size(), mix_.size() - lap); ++at)
            wrapped[at] += mix_[lap + at];
    Pcm pcm(wrapped.size());
    // Peaks are rounded off rather than cut.
    std::transform(wrapped.begin(), wrapped.end(), pcm.begin(), [](float sample) {
        const float level = sample * kMasterVolume;
        // The quotient cannot exceed 1, however loud the mix, so the conversion does not overflow.
        // A level of 1 comes out at about 0.71 of full scale.
        return static_cast<std::int16_t>(32767 * level / std::sqrt(1 + level * level));
    });
    return pcm;
}

} // namespace quillan::art

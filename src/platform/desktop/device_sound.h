#pragma once

#include <SDL.h>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/desktop/resampler.h"
#include "platform/desktop/sound_decoder.h"

namespace quillan {

/// The device plays 16-bit samples in stereo at the rate of the generated sounds.
inline constexpr SoundFormat kDeviceFormat = {AUDIO_S16SYS, 2, kSampleRate};

/// A decoder's sound in the device's format, converted a block at a time: so a sound costs a block of memory more
/// than what is taken of it, whatever its rate or length.
class DeviceSound {
public:
    explicit DeviceSound(std::unique_ptr<SoundDecoder> decoder);
    DeviceSound(const DeviceSound&) = delete;
    ~DeviceSound();

    /// Decodes and converts another block; false at the end of the sound, or where it cannot be converted.
    bool convertBlock();
    /// Makes all that the decoder gave ready, once it has ended.
    void finish();
    /// In bytes.
    std::size_t ready() const;
    /// Hands out what is ready, up to the size of `into`, and says how many bytes.
    std::size_t take(std::span<Uint8> into);
    /// Fills `into` with what follows, going back to the top at the end of a piece that loops, and says how many bytes
    /// it filled: fewer only where the sound ends, or where a piece is too short to fill it in one pass.
    std::size_t stream(std::span<Uint8> into, bool loop);
    /// Starts again from the top, dropping what is ready; false where the file no longer opens.
    bool restart();

    /// Decoded since the top.
    double seconds() const;
    const std::string& fault() const;
    /// Called once, where the sound turns out to be damaged after it has given some of itself, which ends there.
    void onDamage(std::function<void(const std::string& fault, double seconds)> note) { noteDamage_ = std::move(note); }

private:
    bool rewind();
    /// Moves what SDL has converted on to the samples that are ready, through the resampler where the rates differ.
    bool keepConverted(bool last);

    std::unique_ptr<SoundDecoder> decoder_;
    /// SDL turns the decoder's samples into stereo floats at the decoder's rate, and the resampler changes the rate.
    SDL_AudioStream* toStereo_;
    std::optional<Resampler> resampler_;
    std::vector<Uint8> block_;
    std::vector<float> stereo_;
    std::vector<float> resampled_;
    /// Of those, the first `taken_` have been handed out.
    std::vector<Sint16> ready_;
    std::size_t taken_ = 0;
    std::uint64_t frames_ = 0;
    /// Where the sound was found damaged, at which it ends from then on, without reading the damage again.
    std::optional<std::uint64_t> damagedAt_;
    std::function<void(const std::string&, double)> noteDamage_;
    /// Since the decoder could not go back to the top.
    bool lost_ = false;
    /// Since all was made ready, until the sound starts again.
    bool finished_ = false;
    std::string fault_;
};

} // namespace quillan

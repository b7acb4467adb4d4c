#pragma once

#include <SDL.h>
#include <memory>
#include <span>
#include <string>

#include "platform/art/pcm.h"
#include "platform/desktop/sound_file.h"

namespace quillan {

/// What the game plays of a sound file: others are passed over. SDL mixes up to eight channels down to the device's
/// two.
inline constexpr int kMostChannels = 8;
inline constexpr int kLowestRate = 8000;
inline constexpr int kHighestRate = 192000;

/// The samples that a decoder gives: whole frames of interleaved channels, in one of SDL's formats.
struct SoundFormat {
    SDL_AudioFormat samples;
    int channels;
    int rate;

    std::size_t frameBytes() const { return channels * SDL_AUDIO_BITSIZE(samples) / 8; }
    bool operator==(const SoundFormat&) const = default;
};

/// Turns the bytes of a sound file into samples, from the top, as they are asked for.
class SoundDecoder {
public:
    /// One that reads its file as it goes reads through `file`, which it keeps.
    explicit SoundDecoder(SoundFormat format, std::unique_ptr<SoundFile> file = nullptr)
        : format_(format), file_(std::move(file)) {}
    SoundDecoder(const SoundDecoder&) = delete;
    virtual ~SoundDecoder() = default;

    const SoundFormat& format() const { return format_; }
    /// From now on it may read as much of its file again as for one buffer of the device.
    void allowAnotherBuffer() {
        if (file_)
            file_->allowAnotherBuffer();
    }
    /// Fills `into` with whole frames and says how many bytes it filled: 0 only at the end of the sound.
    virtual std::size_t read(std::span<Uint8> into) = 0;
    /// Goes back to the first frame; false where the file no longer opens, after which it is not to be read again.
    virtual bool rewind() = 0;
    /// Why the sound ended before its file did; empty after a clean end.
    const std::string& fault() const { return fault_; }

protected:
    const SoundFormat format_;
    // Outlives what the derived decoder's library holds, which reads through it.
    const std::unique_ptr<SoundFile> file_;
    std::string fault_;
};

struct OpenedSound {
    std::unique_ptr<SoundDecoder> decoder;
    /// Why there is none.
    std::string fault;
};

/// A decoder for the format that the first bytes of the file show, within the channels and rates that the game plays.
OpenedSound openSound(std::unique_ptr<FileStream> file);
/// Gives generated sound as a decoder gives a file's.
std::unique_ptr<SoundDecoder> decoderOf(Pcm samples);

} // namespace quillan

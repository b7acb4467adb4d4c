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

/// What a valid file of the widest format needs for a second of sound: FLAC of as many channels of 32 bits at the
/// highest rate, stored as they are, and the headers of its frames.
inline constexpr std::uint64_t kMostBytesForASecond = std::uint64_t{kHighestRate} * kMostChannels * 4 * 17 / 16;
/// What it needs for its longest frame, of 65,535 samples, before it gives any of them; and room for what the
/// libraries read ahead.
inline constexpr std::uint64_t kMostBytesAhead = 65'535 * kMostChannels * 4 + (1 << 20);

/// The samples that a decoder gives: whole frames of interleaved channels, in one of SDL's formats.
struct SoundFormat {
    SDL_AudioFormat samples;
    int channels;
    int rate;

    constexpr std::size_t frameBytes() const { return channels * SDL_AUDIO_BITSIZE(samples) / 8; }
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
    /// It may read as much of its file as comes before the sound: for a start from the top.
    void allowTheTop() {
        if (file_)
            file_->allow(SoundFile::kMostBytesAtTheTop);
    }
    /// From then on, it may read only what a valid file of the widest format needs for the sound that it gives, and
    /// for one frame more. So a damaged stretch ends the sound as soon as it has cost that much.
    void allowOnlyForSound() {
        if (file_)
            file_->allow(kMostBytesAhead);
    }
    /// After it has given that many frames.
    void gave(std::uint64_t frames) {
        if (file_)
            file_->allowMore(frames * kMostBytesForASecond / format_.rate, kMostBytesAhead);
    }
    /// Fills `into` with whole frames and says how many bytes it filled: 0 only at the end of the sound.
    virtual std::size_t read(std::span<Uint8> into) = 0;
    /// Goes back to the first frame; false where the file no longer opens, after which it is not to be read again.
    virtual bool rewind() = 0;
    /// Why the sound ended before its file did; empty after a clean end.
    const std::string& fault() const;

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

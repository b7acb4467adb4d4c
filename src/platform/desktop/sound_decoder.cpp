/*
 * Picks a decoder by the first bytes of a file rather than by its name, and turns down sound whose
 * channels or rate the game does not play. `openSound` has `openByFormat` match the signatures and
 * hand the stream to that format's opener, then checks the format that the decoder reports and
 * narrows what may still be read. Samples already in memory go through the same `SoundDecoder`
 * interface as `GeneratedSound`, which has no file and so no reading allowance.
 */
#include "platform/desktop/sound_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "engine/files.h"
#include "engine/format.h"
#include "platform/desktop/sound_formats.h"

namespace quillan {
namespace {

/// Enough for every signature: an Ogg page's header, its table of segments and the packet that names its codec.
using Beginning = std::array<char, 64>;

bool startsWith(const Beginning& bytes, std::size_t at, std::string_view signature) {
    return std::string_view(bytes.data() + at, bytes.size() - at).starts_with(signature);
}

bool isMp3(const Beginning& bytes) {
    const auto byte = [&bytes](int at) { return static_cast<unsigned char>(bytes[at]); };
    // A frame header's sync bits, and a layer that is not the reserved one.
    return startsWith(bytes, 0, "ID3") || (byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0 && (byte(1) & 0x06) != 0);
}

bool isOpus(const Beginning& bytes) {
    constexpr std::size_t kPageHeader = 27;
    // The header's last byte counts the segments, and the table has one byte for each: with 1
    // segment, the packet starts at 28. The bounds check must come before the second `startsWith`,
    // whose subtraction would wrap around beyond the array.
    const auto segments = static_cast<unsigned char>(bytes[kPageHeader - 1]);
    return startsWith(bytes, 0, "OggS") && kPageHeader + segments < bytes.size() &&
           startsWith(bytes, kPageHeader + segments, "OpusHead");
}

bool isWave(const Beginning& bytes) {
    return startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE");
}

OpenedSound openByFormat(std::unique_ptr<FileStream> file) {
    // Zeroed, so that a file shorter than this leaves zeros and not stray bytes to compare.
    Beginning bytes{};
    file->readAt(0, bytes.data(), bytes.size());
    if (isMp3(bytes))
        return openMp3(std::move(file));
    if (startsWith(bytes, 0, "fLaC"))
        return openFlac(std::move(file));
    if (isOpus(bytes))
        return openOpus(std::move(file));
    if (isWave(bytes))
        return openWave(std::move(file));
    return {nullptr, "it is not MP3, FLAC, Opus or WAV"};
}

/// Empty where the game plays that format.
std::string formatProblem(const SoundFormat& format) {
    if (format.channels < 1 || format.channels > kMostChannels)
        return quillan::format("it has %d channels, where the game plays 1 to %d", format.channels, kMostChannels);
    // This also keeps the rate from being 0, by which `SoundDecoder::gave` divides.
    if (format.rate < kLowestRate || format.rate > kHighestRate)
        return quillan::format("its sample rate of %d Hz is not from %d to %d Hz", format.rate, kLowestRate,
                               kHighestRate);
    return {};
}

class GeneratedSound final : public SoundDecoder {
public:
    explicit GeneratedSound(Pcm samples) : SoundDecoder({AUDIO_S16SYS, 1, kSampleRate}), samples_(std::move(samples)) {}

    std::size_t read(std::span<Uint8> into) override {
        // `next_` counts samples, not bytes: 4096 bytes of room take up to 2048 of them.
        const std::size_t count = std::min(into.size() / sizeof(Pcm::value_type), samples_.size() - next_);
        std::memcpy(into.data(), samples_.data() + next_, count * sizeof(Pcm::value_type));
        next_ += count;
        return count * sizeof(Pcm::value_type);
    }
    bool rewind() override {
        next_ = 0;
        return true;
    }

private:
    const Pcm samples_;
    std::size_t next_ = 0;
};

} // namespace

OpenedSound openSound(std::unique_ptr<FileStream> file) {
    OpenedSound sound = openByFormat(std::move(file));
    if (!sound.decoder)
        return sound;
    if (std::string problem = formatProblem(sound.decoder->format()); !problem.empty())
        return {nullptr, std::move(problem)};
    // Only now, since opening may have had to read through large tags under the wider allowance
    // for the top.
    sound.decoder->allowOnlyForSound();
    return sound;
}

const std::string& SoundDecoder::fault() const {
    // A decoder's own fault goes first. The text is static because a reference to it is returned.
    static const std::string kCutShort = "it reads more of its file than a valid one needs for its sound";
    return fault_.empty() && file_ && file_->isCutShort() ? kCutShort : fault_;
}

std::unique_ptr<SoundDecoder> decoderOf(Pcm samples) {
    return std::make_unique<GeneratedSound>(std::move(samples));
}

} // namespace quillan

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "engine/format.h"
#include "platform/desktop/sound_file.h"
#include "platform/desktop/sound_formats.h"

namespace quillan {
namespace {

/// SDL decodes a wave file whole, so one of music is bounded too: to three minutes of CD sound, and a little more.
constexpr std::uint64_t kLargestWave = 32 << 20;

std::uint64_t littleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int byte = count - 1; byte >= 0; --byte)
        value = value << 8 | bytes[byte];
    return value;
}

/// A wave file as SDL is shown it: SDL allocates what a chunk claims before it reads the chunk, so it is shown no chunk
/// longer than what the file holds after its header.
class WaveBytes {
public:
    explicit WaveBytes(std::unique_ptr<FileStream> stream) : file_(std::move(stream), SIZE_MAX) { lookOverChunks(); }

    SoundFile& file() { return file_; }
    std::size_t read(void* into, std::size_t count) {
        const std::uint64_t from = file_.position();
        const std::size_t done = file_.read(into, count);
        for (std::size_t byte = 0; lengthAt_ && byte < shownLength_.size(); ++byte)
            if (*lengthAt_ + byte >= from && *lengthAt_ + byte < from + done)
                static_cast<char*>(into)[*lengthAt_ + byte - from] = shownLength_[byte];
        return done;
    }
    /// Whether its samples are ADPCM, which SDL makes four times as large.
    bool isAdpcm() const { return encoding_ == kMicrosoftAdpcm || encoding_ == kImaAdpcm; }

private:
    static constexpr std::uint64_t kMicrosoftAdpcm = 2;
    static constexpr std::uint64_t kImaAdpcm = 0x11;

    void lookOverChunks() {
        // SDL reads no further than its 10,000th chunk.
        constexpr int kMostChunks = 10'000;
        constexpr std::uint64_t kFirstChunk = 12;
        std::uint64_t at = kFirstChunk;
        for (int chunk = 0; chunk < kMostChunks && at + 8 <= file_.size(); ++chunk) {
            unsigned char header[8];
            if (!file_.seek(at) || file_.read(header, sizeof header) != sizeof header)
                break;
            const std::uint64_t claimed = littleEndian(header + 4, 4);
            const std::uint64_t held = file_.size() - at - 8;
            if (claimed > held) {
                lengthAt_ = at + 4;
                for (std::size_t byte = 0; byte < shownLength_.size(); ++byte)
                    shownLength_[byte] = static_cast<char>(held >> (8 * byte));
            }
            if (std::memcmp(header, "fmt ", 4) == 0 && !encoding_)
                noteEncoding();
            at += 8 + claimed + claimed % 2;
        }
        file_.seek(0);
    }

    /// From the format chunk whose header has just been read; an extensible one names it in its subformat.
    void noteEncoding() {
        constexpr std::uint64_t kExtensible = 0xFFFE;
        constexpr std::size_t kSubformat = 24;
        unsigned char format[kSubformat + 2] = {};
        file_.read(format, sizeof format);
        encoding_ = littleEndian(format, 2);
        if (encoding_ == kExtensible)
            encoding_ = littleEndian(format + kSubformat, 2);
    }

    // SDL reads each chunk once, which makes the size of the file.
    SoundFile file_;
    std::optional<std::uint64_t> lengthAt_;
    std::array<char, 4> shownLength_{};
    std::optional<std::uint64_t> encoding_;
};

WaveBytes& bytesOf(SDL_RWops* reader) {
    return *static_cast<WaveBytes*>(reader->hidden.unknown.data1);
}

/// SDL's reader of a wave file, reading through `bytes` for as long as it lives.
SDL_RWops* readerOf(WaveBytes& bytes) {
    SDL_RWops* reader = SDL_AllocRW();
    if (!reader)
        return nullptr;
    reader->hidden.unknown.data1 = &bytes;
    reader->size = [](SDL_RWops* self) { return static_cast<Sint64>(bytesOf(self).file().size()); };
    reader->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        SoundFile& file = bytesOf(self).file();
        const auto from = static_cast<Sint64>(whence == RW_SEEK_CUR   ? file.position()
                                              : whence == RW_SEEK_END ? file.size()
                                                                      : 0);
        if (offset < -from || !file.seek(static_cast<std::uint64_t>(from + offset)))
            return SDL_SetError("a seek out of the file");
        return static_cast<Sint64>(file.position());
    };
    reader->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) -> std::size_t {
        return size == 0 ? 0 : bytesOf(self).read(into, size * std::min(count, SIZE_MAX / size)) / size;
    };
    reader->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    reader->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return reader;
}

class WaveDecoder final : public SoundDecoder {
public:
    WaveDecoder(const SDL_AudioSpec& shape, Uint8* samples, Uint32 bytes)
        : SoundDecoder({shape.format, shape.channels, shape.freq}), samples_(samples, SDL_FreeWAV), bytes_(bytes) {}

    std::size_t read(std::span<Uint8> into) override {
        const std::size_t frameBytes = format_.frameBytes();
        const std::size_t count = std::min(into.size(), bytes_ - next_) / frameBytes * frameBytes;
        // Of a data chunk of no bytes, SDL gives no samples at all.
        if (count == 0)
            return 0;
        std::memcpy(into.data(), samples_.get() + next_, count);
        next_ += count;
        return count;
    }
    bool rewind() override {
        next_ = 0;
        return true;
    }

private:
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> samples_;
    const std::size_t bytes_;
    std::size_t next_ = 0;
};

} // namespace

OpenedSound openWave(std::unique_ptr<FileStream> stream) {
    if (stream->size() > kLargestWave)
        return {nullptr, format("it is a WAV of more than the %d MB that is decoded whole", int{kLargestWave >> 20})};
    WaveBytes file(std::move(stream));
    if (file.isAdpcm() && file.file().size() > kLargestWave / 4)
        return {nullptr,
                format("it is a WAV of ADPCM of more than %d MB, which would be decoded whole at four times its "
                       "size",
                       int{kLargestWave >> 22})};
    SDL_AudioSpec shape{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(readerOf(file), /*close it*/ 1, &shape, &samples, &bytes))
        return {nullptr, SDL_GetError()};
    return {std::make_unique<WaveDecoder>(shape, samples, bytes)};
}

} // namespace quillan

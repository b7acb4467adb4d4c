#include <algorithm>
#include <cstring>

#include "engine/format.h"
#include "platform/desktop/sound_file.h"
#include "platform/desktop/sound_formats.h"

namespace quillan {
namespace {

/// SDL decodes a wave file whole, so one of music is bounded too: to three minutes of CD sound, and a little more.
constexpr std::uint64_t kLargestWave = 32 << 20;

SoundFile& fileOf(SDL_RWops* bytes) {
    return *static_cast<SoundFile*>(bytes->hidden.unknown.data1);
}

/// SDL's reader of wave files, reading through `file` for as long as it lives.
SDL_RWops* readerOf(SoundFile& file) {
    SDL_RWops* reader = SDL_AllocRW();
    if (!reader)
        return nullptr;
    reader->hidden.unknown.data1 = &file;
    reader->size = [](SDL_RWops* bytes) { return static_cast<Sint64>(fileOf(bytes).size()); };
    reader->seek = [](SDL_RWops* bytes, Sint64 offset, int whence) -> Sint64 {
        SoundFile& file = fileOf(bytes);
        const auto from = static_cast<Sint64>(whence == RW_SEEK_CUR   ? file.position()
                                              : whence == RW_SEEK_END ? file.size()
                                                                      : 0);
        if (offset < -from || !file.seek(static_cast<std::uint64_t>(from + offset)))
            return SDL_SetError("a seek out of the file");
        return static_cast<Sint64>(file.position());
    };
    reader->read = [](SDL_RWops* bytes, void* into, std::size_t size, std::size_t count) -> std::size_t {
        return size == 0 ? 0 : fileOf(bytes).read(into, size * std::min(count, SIZE_MAX / size)) / size;
    };
    reader->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    reader->close = [](SDL_RWops* bytes) {
        SDL_FreeRW(bytes);
        return 0;
    };
    return reader;
}

class WaveDecoder final : public SoundDecoder {
public:
    WaveDecoder(const SDL_AudioSpec& spec, Uint8* samples, Uint32 bytes)
        : SoundDecoder({spec.format, spec.channels, spec.freq}), samples_(samples, SDL_FreeWAV), bytes_(bytes) {}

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
    // SDL reads each chunk once, which makes the size of the file.
    SoundFile file(std::move(stream), SIZE_MAX);
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(readerOf(file), /*close it*/ 1, &spec, &samples, &bytes))
        return {nullptr, SDL_GetError()};
    return {std::make_unique<WaveDecoder>(spec, samples, bytes)};
}

} // namespace quillan

/*
 * Decodes Opus into 16-bit stereo at 48 kHz through opusfile, which pulls its bytes from a
 * `SoundFile` by way of `readFrom`. `openOpus` moves the file and the stream handle into one
 * `OpusDecoder`; `read` then fills buffers from the handle, and `rewind` opens the stream anew.
 * `problemOf` words opusfile's error codes, both for a failed opening and for a fault on the way.
 */
#include <climits>
#include <opusfile.h>

#include "platform/desktop/sound_file.h"
#include "platform/desktop/sound_formats.h"

namespace quillan {
namespace {

/// opusfile decodes at this rate whatever the file says, and mixes any channels down to two.
constexpr SoundFormat kOpusFormat = {AUDIO_S16SYS, 2, 48000};

using File = std::unique_ptr<OggOpusFile, decltype(&op_free)>;

const char* problemOf(int error) {
    switch (error) {
    case OP_EREAD:
        return "it cannot be read";
    case OP_ENOTFORMAT:
    case OP_EBADHEADER:
    case OP_EVERSION:
        return "its Opus header is damaged";
    case OP_EIMPL:
        return "it needs what the Opus decoder does not do";
    case OP_EBADPACKET:
        return "a packet of it does not decode";
    case OP_HOLE:
        return "a page of it is missing or garbled";
    default:
        return "its Ogg stream is damaged";
    }
}

// opusfile takes 0 for the end of the stream, so a `SoundFile` whose allowance is used up ends the
// stream rather than reporting a read error.
int readFrom(void* file, unsigned char* into, int count) {
    return static_cast<int>(static_cast<SoundFile*>(file)->read(into, static_cast<std::size_t>(count)));
}

/// Opened from the top of the file, which is read on without seeking, for the end is of no use here.
File opened(SoundFile& file, int* error) {
    static constexpr OpusFileCallbacks kReading = {readFrom, nullptr, nullptr, nullptr};
    if (!file.seek(0))
        return {nullptr, op_free};
    return {op_open_callbacks(&file, &kReading, nullptr, 0, error), op_free};
}

class OpusDecoder final : public SoundDecoder {
public:
    OpusDecoder(std::unique_ptr<SoundFile> file, File opus)
        : SoundDecoder(kOpusFormat, std::move(file)), opus_(std::move(opus)) {}

    std::size_t read(std::span<Uint8> into) override {
        const std::size_t frameBytes = format_.frameBytes();
        std::size_t filled = 0;
        while (filled + frameBytes <= into.size()) {
            // The room is counted in 16-bit values, but the result in frames: 4096 free bytes are
            // 2048 values, so at most 1024 frames, which are 4096 bytes again. The cap keeps the
            // cast to `int` in range.
            const std::size_t room = std::min<std::size_t>((into.size() - filled) / sizeof(opus_int16), INT_MAX);
            const int frames = op_read_stereo(opus_.get(), reinterpret_cast<opus_int16*>(into.data() + filled),
                                              static_cast<int>(room));
            // What was filled before the error is still returned, with the fault noted beside it.
            if (frames < 0)
                fault_ = problemOf(frames);
            if (frames <= 0)
                break;
            filled += static_cast<std::size_t>(frames) * frameBytes;
        }
        return filled;
    }

    bool rewind() override {
        fault_.clear();
        // A stream opened without a seek callback cannot go back, so it is replaced by a new one.
        opus_.reset();
        opus_ = opened(*file_, nullptr);
        return opus_ != nullptr;
    }

private:
    File opus_;
};

} // namespace

OpenedSound openOpus(std::unique_ptr<FileStream> stream) {
    auto file = std::make_unique<SoundFile>(std::move(stream));
    int error = 0;
    File opus = opened(*file, &error);
    if (!opus)
        return {nullptr, problemOf(error)};
    return {std::make_unique<OpusDecoder>(std::move(file), std::move(opus))};
}

} // namespace quillan

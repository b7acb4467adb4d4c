#include <mpg123.h>
#include <optional>

#include "platform/desktop/sound_file.h"
#include "platform/desktop/sound_formats.h"

namespace quillan {
namespace {

/// Tags are skipped unread, and a stream that changes its format on the way is cut there rather than followed.
constexpr long kFlags = MPG123_QUIET | MPG123_SKIP_ID3V2 | MPG123_NO_FRANKENSTEIN;

using Handle = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

mpg123_ssize_t readFrom(void* file, void* into, std::size_t count) {
    return static_cast<mpg123_ssize_t>(static_cast<SoundFile*>(file)->read(into, count));
}

off_t seekIn(void* handle, off_t offset, int whence) {
    SoundFile& file = *static_cast<SoundFile*>(handle);
    const auto from = static_cast<off_t>(whence == SEEK_CUR ? file.position() : whence == SEEK_END ? file.size() : 0);
    return offset >= -from && file.seek(static_cast<std::uint64_t>(from + offset)) ? static_cast<off_t>(file.position())
                                                                                   : -1;
}

/// A handle that decodes to 16-bit samples at the rate and in the channels of the file, and reads through a
/// `SoundFile`.
Handle newHandle() {
    Handle handle(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!handle || mpg123_param(handle.get(), MPG123_ADD_FLAGS, kFlags, 0) != MPG123_OK ||
        mpg123_format_none(handle.get()) != MPG123_OK ||
        mpg123_replace_reader_handle(handle.get(), readFrom, seekIn, nullptr) != MPG123_OK)
        return {nullptr, mpg123_delete};
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t rate = 0; rate < count; ++rate)
        mpg123_format(handle.get(), rates[rate], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    return handle;
}

/// The format that the handle decodes to now; none where it finds no frame.
std::optional<SoundFormat> formatOf(mpg123_handle* handle) {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK)
        return std::nullopt;
    return SoundFormat{AUDIO_S16SYS, channels, static_cast<int>(rate)};
}

/// The format of the first frame, once the stream is open from the top of the file.
std::optional<SoundFormat> openedFormat(mpg123_handle* handle, SoundFile& file) {
    if (!file.seek(0) || mpg123_open_handle(handle, &file) != MPG123_OK)
        return std::nullopt;
    return formatOf(handle);
}

class Mp3Decoder final : public SoundDecoder {
public:
    Mp3Decoder(SoundFormat format, std::unique_ptr<SoundFile> file, Handle handle)
        : SoundDecoder(format, std::move(file)), handle_(std::move(handle)) {}

    std::size_t read(std::span<Uint8> into) override {
        std::size_t filled = 0;
        while (filled < into.size()) {
            std::size_t done = 0;
            const int result = mpg123_read(handle_.get(), into.data() + filled, into.size() - filled, &done);
            filled += done;
            if (result == MPG123_DONE || (result == MPG123_OK && done == 0))
                break;
            if (result == MPG123_NEW_FORMAT && formatOf(handle_.get()) == format_)
                continue;
            if (result == MPG123_NEW_FORMAT) {
                fault_ = "it changes its format on the way";
                break;
            }
            if (result != MPG123_OK) {
                fault_ = mpg123_strerror(handle_.get());
                break;
            }
        }
        return filled / format_.frameBytes() * format_.frameBytes();
    }
    bool rewind() override {
        fault_.clear();
        mpg123_close(handle_.get());
        return openedFormat(handle_.get(), *file_) == format_;
    }

private:
    Handle handle_;
};

} // namespace

OpenedSound openMp3(std::unique_ptr<FileStream> stream) {
    auto file = std::make_unique<SoundFile>(std::move(stream));
    Handle handle = newHandle();
    if (!handle)
        return {nullptr, "the MP3 decoder cannot start"};
    const std::optional<SoundFormat> format = openedFormat(handle.get(), *file);
    if (!format)
        return {nullptr, mpg123_strerror(handle.get())};
    return {std::make_unique<Mp3Decoder>(*format, std::move(file), std::move(handle))};
}

} // namespace quillan

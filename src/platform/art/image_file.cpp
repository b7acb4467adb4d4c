/*
 * Chooses a decoder by a file's first bytes, reads the header before any pixels, and holds the
 * process-wide flag that stops decoding.
 */
#include "platform/art/image_file.h"

#include <atomic>

namespace quillan::art {
namespace {

std::atomic<bool> stopped = false;
// With a lock, the handler could wait for ever on the thread it interrupted.
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

/// Each decoder checks the signature again; this only chooses which one to ask.
bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1A\n");
}

std::unique_ptr<ImageRead> readerOf(std::string_view bytes) {
    // Any other format also goes to the JPEG reader, whose header then comes back empty.
    return isPng(bytes) ? readPng(bytes) : readJpeg(bytes);
}

} // namespace

std::optional<PixelSize> readImageSize(std::string_view bytes) {
    return readerOf(bytes)->header();
}

bool decodeImage(std::string_view bytes, const RgbaRows& into) {
    const std::unique_ptr<ImageRead> read = readerOf(bytes);
    const std::optional<PixelSize> size = read->header();
    // Decoders write rows of the header's width, so a mismatch must end here, before `pixels`
    // overruns the caller's rows.
    return size && size->width == into.width && size->height == into.height && read->pixels(into);
}

void stopDecoding() {
    stopped = true;
}

bool decodingStopped() {
    return stopped;
}

} // namespace quillan::art

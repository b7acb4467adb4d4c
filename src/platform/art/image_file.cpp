#include "platform/art/image_file.h"

namespace quillan::art {
namespace {

/// Each decoder checks the signature again; this only chooses which one to ask.
bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG\r\n\x1A\n");
}

std::unique_ptr<ImageRead> readerOf(std::string_view bytes) {
    return isPng(bytes) ? readPng(bytes) : readJpeg(bytes);
}

} // namespace

std::optional<ImageSize> readImageSize(std::string_view bytes) {
    return readerOf(bytes)->header();
}

Bitmap decodeImage(std::string_view bytes) {
    const std::unique_ptr<ImageRead> read = readerOf(bytes);
    const std::optional<ImageSize> size = read->header();
    if (!size)
        return {};
    Bitmap bitmap{size->width, size->height, std::vector<std::uint8_t>(std::size_t{4} * size->width * size->height)};
    return read->pixels(bitmap.rgba.data()) ? bitmap : Bitmap{};
}

} // namespace quillan::art

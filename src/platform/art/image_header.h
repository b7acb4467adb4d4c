#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillan::art {

/// The formats of image file that the game decodes: those whose size can be known before decoding.
enum class ImageFormat { Png, Jpeg, Gif, Bmp, WebP, Qoi, Pnm };

struct ImageHeader {
    ImageFormat format;
    std::int64_t width, height;
};

/// The format and the size that a file claims, read from its first bytes alone. Empty for another format, or a header
/// cut short.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

/// The bytes to hand the decoder of a file of that format, so that its time and memory go with the picture's size and
/// the file's: of a PNG, only the chunks that make its pixels. Empty for a PNG that ends before its last chunk or one
/// of whose chunks claims more bytes than the file holds, and for a JPEG of more scans than any encoder writes.
std::optional<std::string> decoderInput(ImageFormat format, std::string_view bytes);

} // namespace quillan::art

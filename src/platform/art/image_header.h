#pragma once

#include <cstdint>
#include <optional>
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

} // namespace quillan::art

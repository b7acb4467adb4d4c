#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/art/bitmap.h"

namespace quillan::art {

/// One pixel of an image is one point of the screen, and the largest picture, a backdrop, is about as wide as the
/// screen. A file whose decoder reads a longer side than this from its header is no picture of the game, and is not
/// decoded: the claim alone could take gigabytes.
inline constexpr int kLargestImageSide = 4 * static_cast<int>(kScreen.width);

/// Of the largest picture, stored as it comes, with no compression at all.
inline constexpr std::size_t kLargestImageFile = std::size_t{4} * kLargestImageSide * kLargestImageSide + (1 << 20);

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// The size that the decoder of a PNG or JPEG file reads from its header, without decoding a pixel. Empty for another
/// format, a damaged header, or a side longer than `kLargestImageSide`.
std::optional<ImageSize> readImageSize(std::string_view bytes);
/// Its pixels, of the size that `readImageSize` gives; empty when that is empty or the pixels cannot be decoded.
Bitmap decodeImage(std::string_view bytes);

/// One read of a file by the decoder of its format, in two steps, so that no buffer is made before the decoder has
/// read the size from the header.
class ImageRead {
public:
    virtual ~ImageRead() = default;
    /// Empty for a damaged header or a side longer than `kLargestImageSide`.
    virtual std::optional<ImageSize> header() = 0;
    /// After the header, into rows of four bytes a pixel, RGBA, of its size. False unless every row came.
    virtual bool pixels(std::uint8_t* rgba) = 0;
};

/// They keep the bytes' address.
std::unique_ptr<ImageRead> readPng(std::string_view bytes);
std::unique_ptr<ImageRead> readJpeg(std::string_view bytes);

} // namespace quillan::art

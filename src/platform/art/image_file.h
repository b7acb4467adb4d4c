#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/art/bitmap.h"

namespace quillan::art {

/// One pixel of an image is one point of the screen. The largest picture of the game, a kitchen's backdrop, is 1136 by
/// 706 points, and its longest side, a strip of floor, 1160: drawn at twice the density, either fits these bounds. A
/// file whose decoder reads more from its header is no picture of the game, and is not decoded.
inline constexpr int kMostImagePixels = 4 * 1136 * 706;
inline constexpr int kLargestImageSide = 2 * 1160;

/// Whether a header of that size keeps to them.
constexpr bool withinBounds(std::uint64_t width, std::uint64_t height) {
    return width >= 1 && height >= 1 && width <= kLargestImageSide && height <= kLargestImageSide &&
           width * height <= kMostImagePixels;
}

/// Of a picture at the bound in the widest format, 16-bit RGBA, stored without compression, and its side chunks.
inline constexpr std::size_t kLargestImageFile = std::size_t{8} * kMostImagePixels + (1 << 20);

/// The size that the decoder of a PNG or JPEG file reads from its header, without decoding a pixel. Empty for another
/// format, a damaged header, or one beyond the bounds.
std::optional<PixelSize> readImageSize(std::string_view bytes);
/// Its pixels, into rows of the size that `readImageSize` gives. False when that is empty, when the pixels cannot be
/// decoded, or when decoding has been stopped.
bool decodeImage(std::string_view bytes, const RgbaRows& into);

/// Makes every decode under way give up at its next row, and every later one at its first: for a program that has
/// been asked to end, and so from a signal handler too. There is no undoing it.
void stopDecoding();
bool decodingStopped();

/// One read of a file by the decoder of its format, in two steps, so that no buffer is made before the decoder has
/// read the size from the header.
class ImageRead {
public:
    virtual ~ImageRead() = default;
    /// Empty for a damaged header or one beyond the bounds.
    virtual std::optional<PixelSize> header() = 0;
    /// After the header, into rows of its size. False unless every row came.
    virtual bool pixels(const RgbaRows& into) = 0;
};

/// They keep the bytes' address.
std::unique_ptr<ImageRead> readPng(std::string_view bytes);
std::unique_ptr<ImageRead> readJpeg(std::string_view bytes);

} // namespace quillan::art

/*
 * Keeps a palette image's colours as red, green, blue and alpha, and paints rows of indices with
 * them, noting the largest index met. The constructor needs libpng to have read the chunks before
 * the image data, since it takes both tables from `info`.
 */
#include "platform/art/png_palette.h"

#include <algorithm>
#include <cstring>

namespace quillan::art {

PngPalette::PngPalette(png_structp png, png_infop info) {
    png_colorp palette = nullptr;
    png_get_PLTE(png, info, &palette, &count_);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    for (int index = 0; index < count_; ++index) {
        const png_color& colour = palette[index];
        // A transparency chunk may list fewer entries than the palette; the colours after its last
        // are opaque.
        const std::uint8_t alpha = index < alphaCount ? alphas[index] : 0xFF;
        colours_[static_cast<std::size_t>(index)] = {colour.red, colour.green, colour.blue, alpha};
    }
}

void PngPalette::paint(png_const_bytep indices, png_uint_32 width, png_uint_32 y, int pass, bool interlaced,
                       std::uint8_t* into) {
    if (interlaced && !PNG_ROW_IN_INTERLACE_PASS(y, pass))
        return;
    // A pass's pixels stand a step of columns apart, from its first column.
    const png_uint_32 first = interlaced ? PNG_PASS_START_COL(pass) : 0;
    // In pass 1 these are columns 4, 12, 20 and so on.
    const png_uint_32 step = interlaced ? 1u << PNG_PASS_COL_SHIFT(pass) : 1;
    png_byte largest = 0;
    for (png_uint_32 x = first; x < width; x += step) {
        largest = std::max(largest, indices[x]);
        std::memcpy(into + std::size_t{4} * x, colours_[indices[x]].data(), 4);
    }
    largest_ = std::max<int>(largest_, largest);
}

} // namespace quillan::art

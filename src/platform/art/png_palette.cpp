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
        const std::uint8_t alpha = index < alphaCount ? alphas[index] : 0xFF;
        colours_[static_cast<std::size_t>(index)] = {colour.red, colour.green, colour.blue, alpha};
    }
}

void PngPalette::paint(png_const_bytep indices, png_uint_32 width, png_uint_32 y, int pass, bool interlaced,
                       std::uint8_t* into) const {
    if (interlaced && !PNG_ROW_IN_INTERLACE_PASS(y, pass))
        return;
    for (png_uint_32 x = 0; x < width; ++x)
        if (!interlaced || PNG_COL_IN_INTERLACE_PASS(x, pass))
            std::memcpy(into + std::size_t{4} * x, colours_[indices[x]].data(), 4);
}

bool PngPalette::holdsEveryIndex(png_structp png, png_infop info) const {
    return png_get_palette_max(png, info) < count_;
}

} // namespace quillan::art

#pragma once

#include <array>
#include <cstdint>
#include <png.h>

namespace quillan::art {

/// The colours of a palette image, with their alpha, and as many more as an index of eight bits reaches, black, so
/// that any row can be painted. The largest index painted is noted, so that a row that indexes past the colours is
/// seen in any column, at any depth.
class PngPalette {
public:
    /// Of the file's palette and its transparency chunk.
    PngPalette(png_structp png, png_infop info);

    /// The pixels of the pass in one row of the image, from its indices, one a byte, as libpng lays them out for the
    /// whole row. Each pixel of an interlaced image is painted by its own pass and row alone.
    void paint(png_const_bytep indices, png_uint_32 width, png_uint_32 y, int pass, bool interlaced,
               std::uint8_t* into);

    /// Whether every index painted so far is of a colour of the file.
    bool holdsEveryIndex() const { return largest_ < count_; }

private:
    std::array<std::array<std::uint8_t, 4>, 256> colours_{};
    int count_ = 0;
    int largest_ = 0;
};

} // namespace quillan::art

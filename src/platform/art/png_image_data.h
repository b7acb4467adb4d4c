#pragma once

#include <cstdint>
#include <string_view>

namespace quillan::art {

/// Of the worst stream, which holds nothing but empty blocks that each have full tables, a few milliseconds of
/// inflating: a decode sees a stop between two slices of a file.
inline constexpr std::size_t kPngSlice = 64 << 10;

/// What a PNG's header says of its rows.
struct PngLayout {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    /// Its channels times their depth.
    int pixelBits = 0;
    bool interlaced = false;
};

/// The rows as they are before compression: each with its filter byte, and each pass of an interlaced image with
/// rows of its own.
struct RawRows {
    std::uint64_t rows = 0;
    std::uint64_t bytes = 0;
};
RawRows rawRowsOf(const PngLayout& layout);

/// Whether the lengths of the file's image data chunks keep to what any encoder writes for those rows.
bool withinCompressedBound(std::string_view png, RawRows rows);

/// Inflates the file's image data as far as its rows go, and past them through blocks that give nothing, as libpng
/// does, a slice at a time. False when the stream is damaged, when it is cut into more blocks than an encoder makes,
/// whose tables each cost about as much to read as a kilobyte of rows, or when decoding has been stopped.
bool inflatesInTime(std::string_view png, RawRows rows);

} // namespace quillan::art

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>
#include <zlib.h>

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

/// Where the file's first image data chunk starts; its size when it has none.
std::size_t imageDataStart(std::string_view png);

/// The header of an image data chunk of two bytes, which libpng is handed in place of the file's first: the stream
/// that `StoredImageData` gives goes on from there.
inline constexpr std::string_view kStoredDataHeader{"\0\0\0\2IDAT", 8};

/// The file's image data, inflated here a slice at a time and given to libpng again as chunks of stored blocks, which
/// it copies rather than inflates, so that the stream is inflated once. Its blocks are counted as they end: a stream
/// cut into more than an encoder makes for its rows, with tables that each cost about as much to read as a kilobyte of
/// rows, is refused, as libpng would inflate it for seconds. So are its blocks past the last row, which libpng would
/// inflate too. The file's checksums are checked here, and libpng is to check none of the stream's.
class StoredImageData {
public:
    StoredImageData(std::string_view png, RawRows rows);
    ~StoredImageData();
    StoredImageData(const StoredImageData&) = delete;
    StoredImageData& operator=(const StoredImageData&) = delete;

    /// The next bytes for libpng, up to the end of the stream; empty after that, and once it has failed.
    std::optional<std::string_view> next();
    /// Whether the data is damaged or refused, or decoding has been stopped.
    bool failed() const { return failed_; }
    /// The file from its first chunk after the image data.
    std::string_view rest() const { return png_.substr(restStart_); }

private:
    bool advance();
    std::size_t inflatePiece();
    std::string_view framed(std::size_t made);
    std::string_view closing();
    std::string_view chunkOf(std::string_view data);
    static std::string_view chunkOf(std::uint8_t* frame, std::size_t size);

    std::string_view png_;
    RawRows rows_;
    std::uint64_t mostBlocks_;
    std::uint64_t blocks_ = 0;
    std::size_t nextChunk_;
    std::size_t restStart_;
    std::string_view input_;
    z_stream stream_{};
    bool opened_ = false;
    bool inflated_ = false;
    bool closed_ = false;
    bool failed_ = false;
    std::vector<std::uint8_t> frame_;
    /// Of the first and the last chunk.
    std::array<std::uint8_t, 32> edge_{};
};

} // namespace quillan::art

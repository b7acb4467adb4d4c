#include "platform/art/png_image_data.h"

#include <algorithm>
#include <array>
#include <optional>
#include <png.h>
#include <zlib.h>

#include "platform/art/image_file.h"

namespace quillan::art {
namespace {

/// Fixed codes, which some encoders write whatever the bytes, spend nine bits on some bytes.
constexpr std::uint64_t kFixedCodesShare = 8;
/// An encoder that flushes each row ends a block there and marks the flush with an empty one of five bytes.
constexpr std::uint64_t kFlushBytes = 16;
constexpr std::uint64_t kBlocksForEachRow = 4;
/// The stream's header and checksum, and a block's tables, which take at most 320 bytes.
constexpr std::uint64_t kStreamBytes = 1024;
/// zlib ends a block every 16,384 codes at its default memory level, and every 1,024 at level 4, and each code gives a
/// byte at least. The lower levels, whose many small blocks inflate slower than any plain picture, are refused but for
/// rows that are few or short.
constexpr std::uint64_t kBytesForEachBlock = 1024;
constexpr std::uint64_t kFewBlocks = 8;

struct Chunk {
    std::string_view type;
    /// As much of it as the file holds.
    std::string_view data;
};

/// The chunks of a file up to its end chunk, as their lengths lay them out; the checksums are libpng's to check.
class Chunks {
public:
    explicit Chunks(std::string_view png) : rest_(png.substr(std::min<std::size_t>(png.size(), 8))) {}

    std::optional<Chunk> next() {
        constexpr std::size_t kFraming = 4 + 4, kChecksum = 4;
        if (rest_.size() < kFraming || ended_)
            return std::nullopt;
        const auto* bytes = reinterpret_cast<png_const_bytep>(rest_.data());
        const std::size_t length = png_get_uint_32(bytes);
        const Chunk chunk{rest_.substr(4, 4), rest_.substr(kFraming, length)};
        ended_ = chunk.type == "IEND";
        rest_.remove_prefix(std::min(rest_.size(), kFraming + chunk.data.size() + kChecksum));
        return chunk;
    }

private:
    std::string_view rest_;
    bool ended_ = false;
};

std::uint64_t mostBlocksFor(RawRows rows) {
    return rows.rows * kBlocksForEachRow + rows.bytes / kBytesForEachBlock + kFewBlocks;
}

/// One stream of image data, inflated into a scratch buffer, its blocks counted as they end.
class Inflater {
public:
    explicit Inflater(RawRows rows) : rows_(rows), mostBlocks_(mostBlocksFor(rows)) {
        ready_ = inflateInit(&stream_) == Z_OK;
    }
    ~Inflater() { inflateEnd(&stream_); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    enum class Verdict { More, Done, Refused };

    Verdict take(std::string_view slice) {
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(slice.data()));
        stream_.avail_in = static_cast<uInt>(slice.size());
        while (stream_.avail_in > 0) {
            stream_.next_out = scratch_.data();
            stream_.avail_out = static_cast<uInt>(scratch_.size());
            const int result = inflate(&stream_, Z_BLOCK);
            if (result == Z_STREAM_END || stream_.total_out > rows_.bytes)
                return Verdict::Done;
            if (result != Z_OK)
                return Verdict::Refused;
            // Also set once after the stream's header.
            blocks_ += (stream_.data_type & 128) != 0;
            if (blocks_ > mostBlocks_)
                return Verdict::Refused;
        }
        return Verdict::More;
    }

    bool ready() const { return ready_; }

private:
    RawRows rows_;
    std::uint64_t mostBlocks_;
    std::uint64_t blocks_ = 0;
    z_stream stream_{};
    bool ready_ = false;
    std::array<Bytef, 32 << 10> scratch_{};
};

} // namespace

RawRows rawRowsOf(const PngLayout& layout) {
    RawRows raw;
    for (int pass = 0; pass < (layout.interlaced ? PNG_INTERLACE_ADAM7_PASSES : 1); ++pass) {
        const std::uint64_t columns = layout.interlaced ? PNG_PASS_COLS(layout.width, pass) : layout.width;
        const std::uint64_t rows = layout.interlaced ? PNG_PASS_ROWS(layout.height, pass) : layout.height;
        if (columns == 0)
            continue;
        raw.rows += rows;
        raw.bytes += rows * (1 + (columns * layout.pixelBits + 7) / 8);
    }
    return raw;
}

bool withinCompressedBound(std::string_view png, RawRows rows) {
    const std::uint64_t most = rows.bytes + rows.bytes / kFixedCodesShare + rows.rows * kFlushBytes + kStreamBytes;
    std::uint64_t compressed = 0;
    Chunks chunks(png);
    for (std::optional<Chunk> chunk = chunks.next(); chunk && compressed <= most; chunk = chunks.next())
        compressed += chunk->type == "IDAT" ? chunk->data.size() : 0;
    return compressed <= most;
}

bool inflatesInTime(std::string_view png, RawRows rows) {
    Inflater inflater(rows);
    if (!inflater.ready())
        return false;
    Chunks chunks(png);
    for (std::optional<Chunk> chunk = chunks.next(); chunk; chunk = chunks.next()) {
        for (std::size_t at = 0; chunk->type == "IDAT" && at < chunk->data.size(); at += kPngSlice) {
            if (decodingStopped())
                return false;
            const Inflater::Verdict verdict = inflater.take(chunk->data.substr(at, kPngSlice));
            if (verdict != Inflater::Verdict::More)
                return verdict == Inflater::Verdict::Done;
        }
    }
    return true;
}

} // namespace quillan::art

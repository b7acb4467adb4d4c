#include "platform/art/png_image_data.h"

#include <algorithm>
#include <png.h>

#include "platform/art/image_file.h"

namespace quillan::art {
namespace {

/// Fixed codes, which some encoders write whatever the bytes, spend nine bits on some bytes.
constexpr std::uint64_t kFixedCodesShare = 8;
/// An encoder that flushes each row ends a block there and marks the flush with an empty one of five bytes, or of ten
/// bits.
constexpr std::uint64_t kFlushBytes = 16;
constexpr std::uint64_t kBlocksForEachRow = 3;
/// The stream's header and checksum, and a block's tables, which take at most 320 bytes.
constexpr std::uint64_t kStreamBytes = 1024;
/// zlib ends a block every 16,384 codes at its default memory level, and every 4,096 at level 6, and each code gives a
/// byte at least; other encoders make larger blocks. The lower levels, whose many small blocks with tables of their
/// own inflate slower than any plain picture, are refused but for rows that are few or short.
constexpr std::uint64_t kBytesForEachBlock = 4096;
constexpr std::uint64_t kFewBlocks = 8;
constexpr std::size_t kSignature = 8, kFraming = 4 + 4, kChecksum = 4;
/// The most that one stored block holds.
constexpr std::size_t kMostStored = 0xFFFF;
/// Before the bytes of a chunk of the stream made for libpng: its length and type, and the header of a stored block
/// that is not the last.
constexpr std::size_t kStoredHeader = kFraming + 5;

std::uint32_t bigEndianAt(std::string_view bytes) {
    return png_get_uint_32(reinterpret_cast<png_const_bytep>(bytes.data()));
}

std::uint32_t checksumOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

struct Chunk {
    std::string_view type;
    /// As much of it as the file holds.
    std::string_view data;
    std::size_t end = 0;
    /// The type and the data, and the checksum of both; none when the file ends before it.
    std::string_view summed;
    std::string_view checksum;

    bool whole() const { return checksum.size() == kChecksum && bigEndianAt(checksum) == checksumOf(summed); }
};

/// The chunk at that place, as its length lays it out; empty where the file has no room for its length and type.
std::optional<Chunk> chunkAt(std::string_view png, std::size_t at) {
    if (at > png.size() || png.size() - at < kFraming)
        return std::nullopt;
    const std::string_view rest = png.substr(at);
    const std::uint64_t length = bigEndianAt(rest);
    Chunk chunk{rest.substr(4, 4), rest.substr(kFraming, length)};
    chunk.summed = rest.substr(4, 4 + chunk.data.size());
    chunk.checksum = rest.substr(kFraming + chunk.data.size()).substr(0, kChecksum);
    chunk.end = at + kFraming + chunk.data.size() + chunk.checksum.size();
    if (chunk.data.size() < length)
        chunk.checksum = {};
    return chunk;
}

/// Where the first chunk after the signature that `stop` takes is, or the end chunk, or the end of the file.
template <typename Stop>
std::size_t firstChunk(std::string_view png, Stop stop) {
    std::size_t at = kSignature;
    for (std::optional<Chunk> chunk = chunkAt(png, at); chunk && !stop(*chunk) && chunk->type != "IEND";
         chunk = chunkAt(png, at))
        at = chunk->end;
    return at;
}

std::uint64_t mostBlocksFor(RawRows rows) {
    return rows.rows * kBlocksForEachRow + rows.bytes / kBytesForEachBlock + kFewBlocks;
}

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
    firstChunk(png, [&](const Chunk& chunk) {
        compressed += chunk.type == "IDAT" ? chunk.data.size() : 0;
        return compressed > most;
    });
    return compressed <= most;
}

std::size_t imageDataStart(std::string_view png) {
    const std::size_t at = firstChunk(png, [](const Chunk& chunk) { return chunk.type == "IDAT"; });
    const std::optional<Chunk> chunk = chunkAt(png, at);
    return chunk && chunk->type == "IDAT" ? at : png.size();
}

StoredImageData::StoredImageData(std::string_view png, RawRows rows)
    : png_(png), rows_(rows), mostBlocks_(mostBlocksFor(rows)), nextChunk_(imageDataStart(png)), restStart_(png.size()),
      frame_(kStoredHeader + kMostStored + kChecksum) {
    failed_ = inflateInit(&stream_) != Z_OK;
}

StoredImageData::~StoredImageData() {
    inflateEnd(&stream_);
}

std::optional<std::string_view> StoredImageData::next() {
    if (!opened_) {
        opened_ = true;
        // The two bytes of the chunk whose header libpng has read: a zlib header, of a stream stored with no window.
        return chunkOf("\x78\x01").substr(kFraming);
    }
    while (!failed_ && !closed_) {
        if (decodingStopped()) {
            failed_ = true;
        } else if (input_.empty()) {
            if (!advance())
                return failed_ ? std::nullopt : std::optional(closing());
        } else if (const std::size_t made = inflatePiece()) {
            return framed(made);
        }
    }
    return std::nullopt;
}

/// To the next image data chunk, whose checksum libpng will not see, which may be empty; false after the last of a
/// run, and failed too when the stream has not ended there.
bool StoredImageData::advance() {
    const std::optional<Chunk> chunk = chunkAt(png_, nextChunk_);
    if (!chunk || chunk->type != "IDAT") {
        restStart_ = std::min(nextChunk_, png_.size());
        failed_ = !inflated_;
        return false;
    }
    failed_ = !chunk->whole();
    input_ = inflated_ ? std::string_view() : chunk->data;
    nextChunk_ = chunk->end;
    return !failed_;
}

/// From a slice of the input into the frame: as far as the rows go, and through blocks that give nothing past them,
/// as libpng would. What else follows the rows is not inflated.
std::size_t StoredImageData::inflatePiece() {
    const std::string_view slice = input_.substr(0, kPngSlice);
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(slice.data()));
    stream_.avail_in = static_cast<uInt>(slice.size());
    stream_.next_out = frame_.data() + kStoredHeader;
    const auto room = static_cast<uInt>(std::min<std::uint64_t>(kMostStored, rows_.bytes - stream_.total_out));
    stream_.avail_out = room;
    const int result = inflate(&stream_, Z_BLOCK);
    input_.remove_prefix(slice.size() - stream_.avail_in);
    blocks_ += (stream_.data_type & 128) != 0; // also once after the stream's header
    inflated_ = result == Z_STREAM_END || (result == Z_BUF_ERROR && room == 0);
    failed_ = (result != Z_OK && !inflated_) || blocks_ > mostBlocks_;
    if (inflated_)
        input_ = {};
    return failed_ ? 0 : room - stream_.avail_out;
}

/// The piece just inflated, as the data of a stored block that is not the last.
std::string_view StoredImageData::framed(std::size_t made) {
    const auto length = static_cast<std::uint16_t>(made);
    const std::uint8_t block[] = {0, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                  static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)};
    std::copy_n(block, sizeof block, frame_.data() + kFraming);
    return chunkOf(frame_.data(), sizeof block + made);
}

/// The last block, empty, and a checksum that libpng does not check.
std::string_view StoredImageData::closing() {
    closed_ = true;
    return chunkOf(std::string_view("\x01\0\0\xFF\xFF\0\0\0\0", 9));
}

std::string_view StoredImageData::chunkOf(std::string_view data) {
    std::copy(data.begin(), data.end(), edge_.begin() + kFraming);
    return chunkOf(edge_.data(), data.size());
}

/// The chunk whose data is already in place in the frame, after its length and type.
std::string_view StoredImageData::chunkOf(std::uint8_t* frame, std::size_t size) {
    png_save_uint_32(frame, static_cast<std::uint32_t>(size));
    std::copy_n("IDAT", 4, frame + 4);
    const std::string_view chunk(reinterpret_cast<const char*>(frame), kFraming + size + kChecksum);
    png_save_uint_32(frame + kFraming + size, checksumOf(chunk.substr(4, 4 + size)));
    return chunk;
}

} // namespace quillan::art

#include <csetjmp>
#include <png.h>

#include "platform/art/image_file.h"
#include "platform/art/png_image_data.h"
#include "platform/art/png_palette.h"

namespace quillan::art {
namespace {

/// The game keeps no text, profile or other side chunk of a picture, so libpng stores none and skips each unread,
/// compressed or not. The few chunks that make the pixels are small: a palette is 768 bytes.
constexpr png_uint_32 kMostChunksStored = 1;
constexpr png_alloc_size_t kLargestChunk = 64 << 10;
/// Every known chunk but those that make the pixels.
constexpr int kAllButThePixelChunks = -1;

/// The pass and the row that bring the last pixels: of an interlaced image, the last row of the last pass that has any.
std::pair<int, png_uint_32> lastRowOf(png_uint_32 width, png_uint_32 height, bool interlaced) {
    std::pair<int, png_uint_32> last{0, height - 1};
    for (int pass = 0; interlaced && pass < PNG_INTERLACE_ADAM7_PASSES; ++pass)
        if (PNG_PASS_ROWS(height, pass) > 0 && PNG_PASS_COLS(width, pass) > 0)
            last = {pass, PNG_ROW_FROM_PASS_ROW(PNG_PASS_ROWS(height, pass) - 1, pass)};
    return last;
}

/// One read of a file by libpng's progressive reader, which is handed the bytes and goes only as far as they do: a
/// chunk that claims more than the file holds leaves the image unfinished, never read from beyond the bytes. It is
/// handed the chunks before the image data first, so that the caller can make room for the rows, which it then writes
/// there.
class PngRead final : public ImageRead {
public:
    explicit PngRead(std::string_view bytes) : bytes_(bytes) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, ignore);
        info_ = png_ ? png_create_info_struct(png_) : nullptr;
        if (!info_)
            return;
        png_set_user_limits(png_, kLargestImageSide, kLargestImageSide);
        png_set_chunk_cache_max(png_, kMostChunksStored);
        png_set_chunk_malloc_max(png_, kLargestChunk);
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, kAllButThePixelChunks);
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_set_progressive_read_fn(png_, this, readHeader, readRow, readEnd);
    }
    ~PngRead() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngRead(const PngRead&) = delete;
    PngRead& operator=(const PngRead&) = delete;

    /// Empty when the file ends, or is damaged, before its image data, or when that is longer than any encoder makes
    /// it for its rows. Not stopped: up to the rows, libpng only skips chunks. In place of the file's first image data
    /// chunk, libpng reads the header of the first of the stream that is made for it, and calls back with the header.
    std::optional<PixelSize> header() override {
        const std::size_t imageData = imageDataStart(bytes_);
        if (!info_ || !feed(bytes_.substr(0, imageData), false) || imageData == bytes_.size() ||
            !feed(kStoredDataHeader, false) || size_.width == 0 || !withinCompressedBound(bytes_, raw_))
            return std::nullopt;
        return size_;
    }

    /// Also false unless the file's end came. A stream that ends early ends the rows without an error, so they are
    /// followed here.
    bool pixels(const RgbaRows& into) override {
        rows_ = into;
        if (decodingStopped())
            return false;
        StoredImageData data(bytes_, raw_);
        for (std::optional<std::string_view> piece = data.next(); piece; piece = data.next())
            if (!feed(*piece, true))
                return false;
        return !data.failed() && feed(data.rest(), true) && rowsCame_ && finished_ && indicesWithinPalette();
    }

private:
    bool indicesWithinPalette() const { return !palette_ || palette_->holdsEveryIndex(); }

    /// An error jumps back here, past libpng's frames and the callbacks, which hold nothing with a destructor.
    bool feed(std::string_view bytes, bool stoppable) {
        if (setjmp(failure_))
            return false;
        return feedSlices(bytes, stoppable);
    }

    /// libpng reads only what it is handed, and is handed a slice at a time, so that a stop is seen between them too.
    bool feedSlices(std::string_view bytes, bool stoppable) {
        for (std::size_t at = 0; at < bytes.size(); at += kPngSlice) {
            if (stoppable && decodingStopped())
                return false;
            const std::string_view slice = bytes.substr(at, kPngSlice);
            png_process_data(png_, info_, reinterpret_cast<png_bytep>(const_cast<char*>(slice.data())), slice.size());
        }
        return true;
    }

    static PngRead& of(png_structp png) { return *static_cast<PngRead*>(png_get_progressive_ptr(png)); }

    [[noreturn]] static void fail(png_structp png, png_const_charp) {
        std::longjmp(static_cast<PngRead*>(png_get_error_ptr(png))->failure_, 1);
    }
    static void ignore(png_structp, png_const_charp) {}

    /// Every colour type and depth becomes 8-bit RGBA; gamma is ignored, as the game draws every picture as it is. A
    /// palette image's indices come one a byte, and are painted and checked here: libpng looks at them only in rows
    /// that it transforms, and not in a row's last byte.
    static void readHeader(png_structp png, png_infop info) {
        PngRead& read = of(png);
        read.interlaced_ = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
        read.raw_ = rawRowsOf({png_get_image_width(png, info), png_get_image_height(png, info),
                               png_get_channels(png, info) * png_get_bit_depth(png, info), read.interlaced_});
        if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) {
            read.palette_.emplace(png, info);
            png_set_check_for_invalid_index(png, 0);
            png_set_packing(png);
        } else {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        }
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const auto width = static_cast<int>(png_get_image_width(png, info));
        const png_uint_32 height = png_get_image_height(png, info);
        if (!withinBounds(width, height))
            png_error(png, "too large");
        if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * (read.palette_ ? 1 : 4))
            png_error(png, "not RGBA");
        read.size_ = {width, static_cast<int>(height)};
        read.lastRow_ = lastRowOf(width, height, read.interlaced_);
    }

    /// Each pass of an interlaced image brings some rows, and leaves others null.
    static void readRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
        if (decodingStopped())
            png_error(png, "stopped");
        PngRead& read = of(png);
        if (!row || number >= static_cast<png_uint_32>(read.size_.height))
            return;
        std::uint8_t* into = read.rows_.row(static_cast<int>(number));
        if (read.palette_)
            read.palette_->paint(row, read.size_.width, number, pass, read.interlaced_, into);
        else
            png_progressive_combine_row(png, into, row);
        read.rowsCame_ = read.rowsCame_ || std::pair(pass, number) == read.lastRow_;
    }

    static void readEnd(png_structp png, png_infop) { of(png).finished_ = true; }

    std::string_view bytes_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::jmp_buf failure_;
    PixelSize size_;
    RawRows raw_;
    bool interlaced_ = false;
    std::optional<PngPalette> palette_;
    RgbaRows rows_;
    std::pair<int, png_uint_32> lastRow_;
    bool rowsCame_ = false;
    bool finished_ = false;
};

} // namespace

std::unique_ptr<ImageRead> readPng(std::string_view bytes) {
    return std::make_unique<PngRead>(bytes);
}

} // namespace quillan::art

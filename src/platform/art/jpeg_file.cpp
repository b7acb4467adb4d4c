#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

// After the library's configuration, which says which warnings there are.
#include <jerror.h>

#include "platform/art/image_file.h"

namespace quillan::art {
namespace {

/// Encoders write about ten scans, and libjpeg passes over every block of the picture in each, so a small file of
/// thousands would take minutes.
constexpr int kMostScans = 100;
/// A progressive picture is held as coefficients until its last scan: two bytes a pixel for each of four inks, at the
/// most pixels, and room for the decoder's strips.
constexpr long kMostDecoderMemory = 4L * sizeof(JCOEF) * kMostImagePixels + (4L << 20);
/// The warnings that mean damaged pixels: data cut short, a code that stands for nothing, a marker where a scan's data
/// goes on, and scans that do not fit together. The others leave the pixels whole: bytes between two segments, an
/// unknown colour transform or JFIF version, a garbled colour profile, which the game ignores.
constexpr int kDamage[] = {JWRN_JPEG_EOF,    JWRN_HUFF_BAD_CODE,  JWRN_ARITH_BAD_CODE,   JWRN_HIT_MARKER,
                           JWRN_MUST_RESYNC, JWRN_NOT_SEQUENTIAL, JWRN_BOGUS_PROGRESSION};

/// The light that four inks leave, in place. Adobe's files, nearly all that hold inks, store them inverted.
void inksToRgba(std::uint8_t* pixels, JDIMENSION count, bool inverted) {
    const auto light = [inverted](std::uint8_t ink) { return inverted ? ink : 255 - ink; };
    for (std::uint8_t* pixel = pixels; pixel != pixels + std::size_t{count} * 4; pixel += 4) {
        const int black = light(pixel[3]);
        for (int colour = 0; colour < 3; ++colour)
            pixel[colour] = static_cast<std::uint8_t>((light(pixel[colour]) * black + 127) / 255);
        pixel[3] = 255;
    }
}

/// One read of a file by libjpeg, in two steps: the header, then the rows into memory that the caller makes.
class JpegRead final : public ImageRead {
public:
    explicit JpegRead(std::string_view bytes) : bytes_(bytes) {
        decoder_.err = jpeg_std_error(&errors_);
        errors_.error_exit = fail;
        errors_.emit_message = failOnDamage;
        decoder_.client_data = this;
        progress_.progress_monitor = watch;
    }
    ~JpegRead() { jpeg_destroy_decompress(&decoder_); }
    JpegRead(const JpegRead&) = delete;
    JpegRead& operator=(const JpegRead&) = delete;

    /// An error jumps back to each step, past libjpeg's frames and the callbacks, which hold nothing with a destructor.
    std::optional<PixelSize> header() override {
        if (setjmp(failure_))
            return std::nullopt;
        if (!readHeader())
            return std::nullopt;
        return PixelSize{static_cast<int>(decoder_.image_width), static_cast<int>(decoder_.image_height)};
    }

    bool pixels(const RgbaRows& into) override {
        if (setjmp(failure_))
            return false;
        const JDIMENSION width = decoder_.image_width;
        if (!jpeg_start_decompress(&decoder_) || decoder_.output_width != width ||
            decoder_.output_height != decoder_.image_height || decoder_.output_components != 4)
            return false;
        while (decoder_.output_scanline < decoder_.output_height) {
            JSAMPROW row = into.row(static_cast<int>(decoder_.output_scanline));
            jpeg_read_scanlines(&decoder_, &row, 1);
            if (decoder_.out_color_space == JCS_CMYK)
                inksToRgba(row, width, decoder_.saw_Adobe_marker);
        }
        return true;
    }

private:
    bool readHeader() {
        jpeg_create_decompress(&decoder_);
        decoder_.mem->max_memory_to_use = kMostDecoderMemory;
        decoder_.progress = &progress_;
        jpeg_mem_src(&decoder_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
        if (jpeg_read_header(&decoder_, TRUE) != JPEG_HEADER_OK)
            return false;
        if (!withinBounds(decoder_.image_width, decoder_.image_height))
            return false;
        const bool inks = decoder_.jpeg_color_space == JCS_CMYK || decoder_.jpeg_color_space == JCS_YCCK;
        decoder_.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        return true;
    }

    static JpegRead& of(j_common_ptr decoder) { return *static_cast<JpegRead*>(decoder->client_data); }
    [[noreturn]] static void fail(j_common_ptr decoder) { std::longjmp(of(decoder).failure_, 1); }
    /// Level -1 is a warning; the rest are notes for tracing.
    static void failOnDamage(j_common_ptr decoder, int level) {
        if (level == -1 && std::ranges::find(kDamage, decoder->err->msg_code) != std::end(kDamage))
            fail(decoder);
    }
    /// Called between rows, both of the scans that are read and of the pixels.
    static void watch(j_common_ptr decoder) {
        if (reinterpret_cast<j_decompress_ptr>(decoder)->input_scan_number > kMostScans || decodingStopped())
            fail(decoder);
    }

    std::string_view bytes_;
    jpeg_decompress_struct decoder_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf failure_;
};

} // namespace

std::unique_ptr<ImageRead> readJpeg(std::string_view bytes) {
    return std::make_unique<JpegRead>(bytes);
}

} // namespace quillan::art

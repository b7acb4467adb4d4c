/*
 * Makes small PNG and JPEG files in memory and writes them out as seeds, one for each row of two
 * tables. Each row chooses a colour type and the features of the format to switch on, and the
 * encoders turn that into library calls in the order the libraries need. The samples come from one
 * formula and not from chance, so the pictures hold the same samples each time. A new kind of
 * picture is a new row, as long as its name is unique in its table, since the name becomes the
 * file's.
 */
#include "fuzz/seed_pictures.h"

#include <cstdio>
#include <fstream>
#include <jpeglib.h>
#include <png.h>
#include <string>
#include <vector>

#include "support/jpeg_encoder.h"

namespace quillan::fuzz {
namespace {

// A width of 21 leaves rows of low depth ending inside a byte: at 1 bit a pixel, 21 bits take 3
// bytes with 3 bits over.
constexpr int kPngWidth = 21, kPngHeight = 13;
// Whole blocks in both directions: 6 by 4 of 8 x 8, or 3 by 2 of 16 x 16.
constexpr int kJpegWidth = 48, kJpegHeight = 32;

// The depth must be one that PNG allows for the colour type, such as 8 or 16 for RGB and at most 8
// for a palette.
struct PngKind {
    const char* name;
    int colourType;
    int depth;
    bool interlaced = false;
    /// Gamma, a compressed text and a transparent colour or palette entries.
    bool extras = false;
    /// Rows in many small data chunks rather than one.
    bool smallChunks = false;
};

// The flags go by position: interlaced, extras, small chunks. Extras stay off the types with
// alpha, since PNG forbids a transparency chunk there.
const PngKind kPngKinds[] = {
    {"grey-1", PNG_COLOR_TYPE_GRAY, 1},
    {"grey-2-interlaced", PNG_COLOR_TYPE_GRAY, 2, true},
    {"grey-4", PNG_COLOR_TYPE_GRAY, 4},
    {"grey-8-extras", PNG_COLOR_TYPE_GRAY, 8, false, true},
    {"grey-16", PNG_COLOR_TYPE_GRAY, 16},
    {"grey-alpha-8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"grey-alpha-16-interlaced", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true},
    {"rgb-8-extras", PNG_COLOR_TYPE_RGB, 8, false, true},
    {"rgb-16-interlaced", PNG_COLOR_TYPE_RGB, 16, true},
    {"palette-1", PNG_COLOR_TYPE_PALETTE, 1},
    {"palette-2", PNG_COLOR_TYPE_PALETTE, 2},
    {"palette-4-extras", PNG_COLOR_TYPE_PALETTE, 4, false, true},
    {"palette-8-interlaced-extras", PNG_COLOR_TYPE_PALETTE, 8, true, true},
    {"rgba-8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
    {"rgba-8-interlaced-small-chunks", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, true},
    {"rgba-16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
};

/// Detail in every sample, so that every filter and every code is used.
std::uint8_t sampleAt(int x, int y, int channel) {
    // The cast keeps the low 8 bits: x 10, y 0, channel 0 gives 400, kept as 144. At x 1, y 1,
    // channel 0 it is 57 ^ 3, which is 58.
    return static_cast<std::uint8_t>((x * (40 + channel * 23) + y * (17 + channel * 71)) ^ (x * y * (channel + 3)));
}

// libpng calls this piece by piece, in file order; the pointer is the string that pngOf
// registered.
void appendTo(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
}

// Must come before png_write_info, which writes these chunks. libpng copies what it is given, so
// the locals may go.
void addExtras(png_structp png, png_infop info, const PngKind& kind) {
    png_set_gAMA(png, info, 0.45455);
    png_text text{};
    text.compression = PNG_TEXT_COMPRESSION_zTXt;
    text.key = const_cast<char*>("Comment");
    text.text = const_cast<char*>("A seed of the fuzzer");
    png_set_text(png, info, &text, 1);
    // Grey pictures use the grey sample 1 as the transparent one; RGB ones use the other members,
    // left at 0, so black.
    png_color_16 key{};
    key.gray = 1;
    // One alpha for each palette entry, 16 at depth 4. Multiples of 97 wrap at 256, so entry 3
    // gets 291 - 256 = 35.
    std::vector<png_byte> alphas(std::size_t{1} << std::min(kind.depth, 8));
    for (std::size_t entry = 0; entry < alphas.size(); ++entry)
        alphas[entry] = static_cast<png_byte>(entry * 97);
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    else
        png_set_tRNS(png, info, nullptr, 0, &key);
}

std::string pngOf(const PngKind& kind) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendTo, nullptr);
    // Comes before the other settings, because the palette's checks and the row size depend on the
    // depth and colour type.
    png_set_IHDR(png, info, kPngWidth, kPngHeight, kind.depth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // As many entries as the depth can index, so any bits in a row name a real one. Entry 1 is
    // {40, 147, 158}.
    std::vector<png_color> palette(std::size_t{1} << std::min(kind.depth, 8));
    for (std::size_t entry = 0; entry < palette.size(); ++entry)
        palette[entry] = {sampleAt(entry, 0, 0), sampleAt(entry, 1, 1), sampleAt(entry, 2, 2)};
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (kind.extras)
        addExtras(png, info, kind);
    // libpng ends a data chunk whenever this buffer fills, so 64 bytes splits the 1092 bytes of
    // RGBA samples over several.
    if (kind.smallChunks)
        png_set_compression_buffer_size(png, 64);
    png_write_info(png, info);
    const std::size_t rowBytes = png_get_rowbytes(png, info);
    // Sized once and not resized after, since `rows` points into it.
    std::vector<png_byte> pixels(rowBytes * kPngHeight);
    std::vector<png_bytep> rows;
    for (int y = 0; y < kPngHeight; ++y) {
        // Fills bytes, not pixels: at depth 16 each call gives half a sample, at depth 1 eight
        // pixels.
        for (std::size_t at = 0; at < rowBytes; ++at)
            pixels[y * rowBytes + at] = sampleAt(static_cast<int>(at), y, 0);
        rows.push_back(&pixels[y * rowBytes]);
    }
    // Takes the whole picture because it goes through the interlacing passes by itself.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

struct JpegKind {
    const char* name;
    J_COLOR_SPACE colours;
    bool progressive = false;
    bool arithmetic = false;
    /// Every plane at full resolution, optimised codes, a restart after each row of blocks, and a comment and an
    /// application marker before the frame.
    bool extras = false;
};

// The flags go by position here too: progressive, arithmetic, extras.
const JpegKind kJpegKinds[] = {
    {"colour", JCS_RGB},
    {"grey", JCS_GRAYSCALE},
    {"colour-progressive", JCS_RGB, true},
    {"grey-progressive", JCS_GRAYSCALE, true},
    {"colour-extras", JCS_RGB, false, false, true},
    {"grey-progressive-extras", JCS_GRAYSCALE, true, false, true},
    {"inks", JCS_CMYK},
    {"inks-progressive", JCS_CMYK, true},
    {"colour-arithmetic", JCS_RGB, false, true},
    {"inks-progressive-arithmetic", JCS_CMYK, true, true},
};

// Needs the encoder's components already set up. With factors of 1 a row of blocks is 8 lines, so
// 32 lines make 4 rows with 3 restarts between them.
void setExtras(jpeg_compress_struct& encoder) {
    for (int component = 0; component < encoder.num_components; ++component)
        encoder.comp_info[component].h_samp_factor = encoder.comp_info[component].v_samp_factor = 1;
    encoder.optimize_coding = TRUE;
    encoder.restart_in_rows = 1;
}

std::string jpegOf(const JpegKind& kind) {
    // Must agree with the colour space, as the samples are interleaved pixel by pixel: RGB gives
    // 48 * 32 * 3 = 4608.
    const int components = kind.colours == JCS_GRAYSCALE ? 1 : kind.colours == JCS_RGB ? 3 : 4;
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < kJpegHeight; ++y)
        for (int x = 0; x < kJpegWidth; ++x)
            for (int component = 0; component < components; ++component)
                samples.push_back(sampleAt(x, y, component));
    const auto setUp = [&kind](jpeg_compress_struct& encoder) {
        jpeg_set_quality(&encoder, 80, TRUE);
        if (kind.progressive)
            jpeg_simple_progression(&encoder);
        encoder.arith_code = kind.arithmetic ? TRUE : FALSE;
        if (kind.extras)
            setExtras(encoder);
    };
    // Kept apart from the settings because libjpeg takes markers only after compression starts and
    // before the first row.
    const auto markers = [](jpeg_compress_struct& encoder) {
        const std::string comment = "A seed of the fuzzer", application = std::string("Exif\0\0", 6) + "MM\0*";
        jpeg_write_marker(&encoder, JPEG_COM, reinterpret_cast<const JOCTET*>(comment.data()), comment.size());
        jpeg_write_marker(&encoder, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(application.data()),
                          application.size());
    };
    // The type is spelled out because a lambda and nullptr have no common type for the
    // conditional.
    return encodedJpeg(kJpegWidth, kJpegHeight, kind.colours, samples, setUp,
                       kind.extras ? std::function<void(jpeg_compress_struct&)>(markers) : nullptr);
}

// Replaces a file of the same name, so writing the seeds again into a folder is fine.
void write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

void writeSeedPictures(const std::filesystem::path& folder) {
    for (const PngKind& kind : kPngKinds)
        write(folder / "png" / (std::string(kind.name) + ".png"), pngOf(kind));
    for (const JpegKind& kind : kJpegKinds)
        write(folder / "jpeg" / (std::string(kind.name) + ".jpg"), jpegOf(kind));
}

} // namespace quillan::fuzz

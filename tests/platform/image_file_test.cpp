#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <limits>
#include <span>
#include <zlib.h>

#include "engine/files.h"
#include "platform/art/art_assets.h"
#include "platform/art/image_file.h"
#include "platform/art/mipmap.h"
#include "platform/art/png_image_data.h"
#include "platform/render/texture_cache.h"
#include "support/jpeg_encoder.h"
#include "support/peak_memory.h"

/// What zlib has inflated in this program, and from how many bytes, the decoders' streams included: zlib's own
/// function, counted. Decoding is stopped once it has taken the bytes set here.
std::size_t inflatedBytes = 0, bytesInflated = 0;
std::size_t stopOnceInflated = SIZE_MAX;

extern "C" [[gnu::visibility("default")]] int inflate(z_streamp stream, int flush) {
    using Inflate = int (*)(z_streamp, int);
    static const auto real = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "inflate"));
    const uLong before = stream->total_out, taken = stream->total_in;
    const int result = real(stream, flush);
    inflatedBytes += stream->total_out - before;
    bytesInflated += stream->total_in - taken;
    if (bytesInflated >= stopOnceInflated)
        quillan::art::stopDecoding();
    return result;
}

namespace quillan::art {
namespace {

std::string bigEndian(std::uint32_t value, int count = 4) {
    std::string bytes;
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
    return bytes;
}

std::string littleEndian(std::uint32_t value, int count) {
    std::string bytes = bigEndian(value, count);
    return {bytes.rbegin(), bytes.rend()};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string summed = type + data;
    const auto sum = crc32(0, reinterpret_cast<const Bytef*>(summed.data()), static_cast<uInt>(summed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + summed + bigEndian(sum);
}

/// Adler-32 of the bytes, and then of `count` copies of one byte, summed at once.
std::uint32_t adler(std::string_view bytes, char repeated = 0, std::uint64_t count = 0) {
    constexpr std::uint64_t kModulus = 65521;
    std::uint64_t low = 1, high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<std::uint8_t>(byte)) % kModulus;
        high = (high + low) % kModulus;
    }
    const std::uint64_t copy = static_cast<std::uint8_t>(repeated);
    high = (high + count % kModulus * low + copy * (count * (count + 1) / 2 % kModulus)) % kModulus;
    low = (low + count % kModulus * copy) % kModulus;
    return static_cast<std::uint32_t>(high << 16 | low);
}

/// The bytes as they are, in a zlib stream.
std::string stored(const std::string& raw) {
    const auto size = static_cast<std::uint32_t>(raw.size());
    return "\x78\x01\x01" + littleEndian(size, 2) + littleEndian(~size, 2) + raw + bigEndian(adler(raw));
}

/// Bits as deflate packs them, from the lowest of each byte: the fields of a block from their lowest bit, and Huffman
/// codes from their highest.
class DeflateBits {
public:
    void field(std::uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit)
            put(value >> bit & 1);
    }
    void code(std::uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit)
            put(code >> bit & 1);
    }
    /// The bytes, up to a whole byte.
    std::string bytes() {
        while (count_ != 0)
            put(0);
        return bytes_;
    }

private:
    void put(std::uint32_t bit) {
        pending_ |= bit << count_;
        if (++count_ == 8) {
            bytes_ += static_cast<char>(pending_);
            pending_ = count_ = 0;
        }
    }

    std::string bytes_;
    std::uint32_t pending_ = 0;
    int count_ = 0;
};

/// A zlib stream of one letter and then copies of 258 bytes of it, in deflate's fixed codes: 13 bits for each copy.
std::string deflatedRun(char letter, int copies) {
    DeflateBits bits;
    bits.field(1, 1); // the last block,
    bits.field(1, 2); // in the fixed codes
    bits.code(0x30 + static_cast<std::uint8_t>(letter), 8);
    for (int copy = 0; copy < copies; ++copy) {
        bits.code(0xC5, 8);
        bits.code(0, 5);
    }
    bits.code(0, 7); // the end of the block
    return "\x78\x01" + bits.bytes() + bigEndian(adler({&letter, 1}, letter, std::uint64_t{258} * copies));
}

/// The bytes in deflate's fixed codes alone, as some encoders write them whatever they hold: nine bits for a byte
/// past 143.
std::string inFixedCodes(const std::string& raw) {
    DeflateBits bits;
    bits.field(1, 1);
    bits.field(1, 2);
    for (const char letter : raw) {
        const auto byte = static_cast<std::uint8_t>(letter);
        byte < 144 ? bits.code(0x30 + byte, 8) : bits.code(0x190 + byte - 144, 9);
    }
    bits.code(0, 7);
    return "\x78\x01" + bits.bytes() + bigEndian(adler(raw));
}

/// An empty block of dynamic codes, as short as one with tables of its own can be: 92 bits, whose code has the end of
/// the block alone.
void emptyBlock(DeflateBits& bits) {
    bits.field(0, 1);
    bits.field(2, 2);
    bits.field(0, 5);  // 257 lengths of literals and lengths,
    bits.field(0, 5);  // one of distances,
    bits.field(14, 4); // and 18 of the code for lengths, in its order 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1
    for (const int length : {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2})
        bits.field(length, 3);
    bits.code(0, 1); // 138 zeros
    bits.field(127, 7);
    bits.code(0, 1); // and 118 more, up to the end of the block,
    bits.field(107, 7);
    bits.code(0b11, 2); // which has one bit,
    bits.code(0b10, 2); // and no distance
    bits.code(0, 1);    // the end of this block
}

/// Deflated by zlib, with a flush after each row: a flush ends a block, and may add empty ones. A stream of raw deflate
/// blocks without a last one, of the window's bits negated, is flushed once at its end.
std::string deflatedByZlib(const std::string& rows, std::size_t rowBytes, int flush, int windowBits = 15) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    std::string deflated(compressBound(rows.size()) + rows.size() / rowBytes * 16, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    for (std::size_t row = 0; row < rows.size(); row += rowBytes) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(rows.data() + row));
        stream.avail_in = static_cast<uInt>(std::min(rowBytes, rows.size() - row));
        const bool last = row + rowBytes >= rows.size();
        deflate(&stream, !last ? flush : windowBits < 0 ? Z_SYNC_FLUSH : Z_FINISH);
    }
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    return deflated;
}

/// A zlib stream of the rows, deflated, with that many empty blocks before them and after them.
std::string amidEmptyBlocks(const std::string& rows, int before, int after = 0) {
    DeflateBits opening, closing;
    for (int block = 0; block < before; ++block)
        emptyBlock(opening);
    opening.field(0, 3); // an empty stored block, from the next whole byte
    for (int block = 0; block < after; ++block)
        emptyBlock(closing);
    closing.field(1, 1); // the last block: empty, in the fixed codes
    closing.field(1, 2);
    closing.code(0, 7);
    return "\x78\x01" + opening.bytes() + std::string("\0\0\xFF\xFF", 4) +
           deflatedByZlib(rows, rows.size(), Z_NO_FLUSH, -15) + closing.bytes() + bigEndian(adler(rows));
}

/// Each piece of the data in an IDAT chunk of its own.
std::string inPieces(const std::string& data, std::size_t piece) {
    std::string chunks;
    for (std::size_t at = 0; at < data.size(); at += piece)
        chunks += chunk("IDAT", data.substr(at, piece));
    return chunks;
}

constexpr const char* kPngSignature = "\x89PNG\r\n\x1A\n";

std::string pngHeader(std::uint32_t width, std::uint32_t height, int depth = 8, int colourType = 6, int interlace = 0) {
    return kPngSignature +
           chunk("IHDR", bigEndian(width) + bigEndian(height) + static_cast<char>(depth) +
                             static_cast<char>(colourType) + std::string(2, '\0') + static_cast<char>(interlace));
}

/// The file with those bytes between its header chunk and the rest.
std::string afterHeader(std::string png, const std::string& bytes) {
    constexpr std::size_t kHeaderEnd = 33;
    return png.insert(kHeaderEnd, bytes);
}

/// A PNG whose few bytes of pixels fall far short of its header's claim, as a hostile one's would.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    return pngHeader(width, height) + chunk("IDAT", std::string("\x78\x9C\x03\0\0\0\0\x01", 8)) + chunk("IEND", "");
}

/// Of one colour of a palette of two, as zlib compresses it: a thousand times smaller than its rows.
std::string oneColourPng(std::uint32_t width, std::uint32_t height) {
    const std::string rows(((width + 7) / 8 + 1) * height, '\0');
    uLongf size = compressBound(rows.size());
    std::string deflated(size, '\0');
    compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
              rows.size(), 9);
    deflated.resize(size);
    return pngHeader(width, height, 1, 3) + chunk("PLTE", std::string("\x20\x80\xC0\xFF\xE0\x40", 6)) +
           chunk("IDAT", deflated) + chunk("IEND", "");
}

int channelsOf(int colourType) {
    return colourType == 0 || colourType == 3 ? 1 : colourType == 4 ? 2 : colourType == 2 ? 3 : 4;
}

using Sample = std::function<std::uint32_t(int x, int y, int channel)>;

/// The rows of a PNG of that many channels and that depth, each with its filter byte, and the bits after the last
/// pixel of each row set as they are in `padding`.
std::string packedRows(int channels, int depth, bool interlaced, int width, int height, const Sample& sample,
                       std::uint8_t padding = 0) {
    // Adam7: the first column and row of each pass, and the steps between them.
    constexpr int kPasses[][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    constexpr int kWhole[][4] = {{0, 0, 1, 1}};
    std::string rows;
    using Passes = std::span<const int[4]>;
    for (const auto& [left, bottom, across, down] : interlaced ? Passes(kPasses) : Passes(kWhole)) {
        for (int y = bottom; y < height && left < width; y += down) {
            std::string row(1, '\0');
            std::uint32_t pending = 0;
            int bits = 0;
            for (int x = left; x < width; x += across) {
                for (int channel = 0; channel < channels; ++channel) {
                    pending = pending << depth | sample(x, y, channel);
                    for (bits += depth; bits >= 8; bits -= 8)
                        row += static_cast<char>(pending >> (bits - 8));
                }
            }
            if (bits > 0)
                row += static_cast<char>(pending << (8 - bits) | padding >> bits);
            rows += row;
        }
    }
    return rows;
}

/// The rows of a PNG of that colour type and depth, each with its filter byte, whose samples run through every value
/// of its depth.
std::string testRows(int colourType, int depth, bool interlaced, int width, int height) {
    const std::uint32_t top = (1u << depth) - 1;
    return packedRows(channelsOf(colourType), depth, interlaced, width, height,
                      [&](int x, int y, int channel) { return (x * 97 + y * 61 + channel * 41) * 2017u % (top + 1); });
}

/// A PNG of that colour type and depth, whose samples run through every value of its depth.
std::string testPng(int colourType, int depth, bool interlaced = false, const std::string& extras = "", int width = 13,
                    int height = 7) {
    const std::uint32_t top = (1u << depth) - 1;
    std::string palette;
    for (std::uint32_t entry = 0; colourType == 3 && entry <= top; ++entry)
        palette += {static_cast<char>(entry * 40), static_cast<char>(255 - entry * 7), static_cast<char>(entry * 3)};
    return pngHeader(width, height, depth, colourType, interlaced) + (palette.empty() ? "" : chunk("PLTE", palette)) +
           extras + chunk("IDAT", stored(testRows(colourType, depth, interlaced, width, height))) + chunk("IEND", "");
}

/// The file with only the first colours of its palette.
std::string withPaletteOf(std::string png, int colours) {
    const std::size_t type = png.find("PLTE");
    const std::size_t length = static_cast<std::uint8_t>(png[type - 2]) << 8 | static_cast<std::uint8_t>(png[type - 1]);
    return png.replace(type - 4, 4 + 4 + length + 4, chunk("PLTE", png.substr(type + 4, 3 * colours)));
}

/// A picture with detail in every colour, so that each way of decoding a JPEG shows.
std::vector<std::uint8_t> rainbow(int width, int height, int components) {
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int component = 0; component < components; ++component)
                samples.push_back(static_cast<std::uint8_t>((x * (40 + component * 23) + y * (17 + component * 71)) ^
                                                            (x * y * (component + 3))));
    return samples;
}

/// As libjpeg writes it: in colour at its default subsampling, or grey; baseline or progressive; or in inks, all of
/// one colour.
std::string testJpeg(int width, int height, bool colour, bool progressive, const std::uint8_t* inks = nullptr,
                     bool arithmetic = false) {
    const J_COLOR_SPACE colours = inks ? JCS_CMYK : colour ? JCS_RGB : JCS_GRAYSCALE;
    std::vector<std::uint8_t> samples = rainbow(width, height, inks ? 4 : colour ? 3 : 1);
    for (std::size_t at = 0; inks && at < samples.size(); ++at)
        samples[at] = inks[at % 4];
    return encodedJpeg(width, height, colours, samples, [&](jpeg_compress_struct& encoder) {
        jpeg_set_quality(&encoder, 85, TRUE);
        if (progressive)
            jpeg_simple_progression(&encoder);
        encoder.arith_code = arithmetic;
    });
}

/// The frame header's sides set to those.
std::string resized(std::string jpeg, std::uint32_t width, std::uint32_t height) {
    // Baseline or progressive, in Huffman's or arithmetic codes.
    constexpr std::string_view kFrames = "\xC0\xC2\xC9\xCA";
    std::size_t frame = jpeg.find('\xFF');
    while (kFrames.find(jpeg[frame + 1]) == std::string_view::npos)
        frame = jpeg.find('\xFF', frame + 1);
    return jpeg.replace(frame + 5, 4, bigEndian(height, 2) + bigEndian(width, 2));
}

/// The bytes among the last of the data of the file's last scan, in place of so many of its own. There libjpeg takes
/// the slow way, which alone tells of a code that stands for nothing.
std::string intoScan(std::string jpeg, std::string_view bytes, std::size_t replaced = 0) {
    return jpeg.replace(jpeg.size() - 2 - 32, replaced, bytes);
}

/// The first scan's last coefficient set to 0, as only a progressive scan may have it.
std::string endingAtItsFirstCoefficient(std::string jpeg) {
    const std::size_t scan = jpeg.find("\xFF\xDA");
    jpeg[scan + 6 + 2 * jpeg[scan + 4]] = 0;
    return jpeg;
}

/// A progressive JPEG of that many scans after its own, each a run of ends of block over the whole picture: the least
/// data that passes over every block.
std::string manyScans(int scans) {
    std::string bytes = testJpeg(64, 64, false, true);
    bytes.resize(bytes.rfind("\xFF\xD9"));
    // A table of one code, 0, for a run of 64 ends of block; six bits more, all 0, count the run beyond 64.
    bytes += "\xFF\xC4" + bigEndian(2 + 1 + 16 + 1, 2) + "\x10\x01" + std::string(15, '\0') + "\x60";
    for (int scan = 0; scan < scans; ++scan)
        bytes += "\xFF\xDA" + bigEndian(8, 2) + std::string("\x01\x01\0\x01\x3F\0", 6) + "\x01";
    return bytes + "\xFF\xD9";
}

/// Its pixels as the game decodes them; empty when they cannot be.
Bitmap decoded(std::string_view bytes) {
    const std::optional<PixelSize> size = readImageSize(bytes);
    Bitmap bitmap = size ? Bitmap::sized(size->width, size->height) : Bitmap{};
    if (!size || !decodeImage(bytes, bitmap.rows()))
        return {};
    return bitmap;
}

/// The pixels as SDL_image gave them when it decoded the game's pictures.
Bitmap decodedBySdl(const std::string& bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = IMG_Load_RW(source, 1);
    return takeBitmap(surface);
}

/// A blank image of that size, as SDL writes it.
std::string blankPng(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::string bytes(1 << 20, '\0');
    SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    bytes.resize(IMG_SavePNG_RW(surface, file, 0) ? 0 : SDL_RWtell(file));
    SDL_RWclose(file);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST(ImageFile, EveryKindOfPngAndJpegDecodesAsBefore) {
    struct Control {
        std::string name;
        std::string bytes;
        Bitmap before = decodedBySdl(bytes);
    };
    std::vector<Control> controls;
    const std::pair<int, std::vector<int>> kinds[] = {
        {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    for (const auto& [colourType, depths] : kinds) {
        for (const int depth : depths) {
            for (const bool interlaced : {false, true}) {
                const std::string name = "PNG type " + std::to_string(colourType) + ", " + std::to_string(depth) +
                                         " bits" + (interlaced ? ", interlaced" : "");
                controls.push_back({name, testPng(colourType, depth, interlaced)});
            }
        }
    }
    const std::string alphas = chunk("tRNS", std::string("\0\x40\x80\xFF\x10", 5));
    controls.push_back({"PNG palette with tRNS", testPng(3, 8, false, alphas)});
    controls.push_back({"PNG palette of 2 bits with tRNS", testPng(3, 2, false, chunk("tRNS", "\x80"))});
    // Each key is the colour of the first pixel. SDL_image gave grey with a key colours of no grey, so this one is
    // held to the grey pixels, the key's clear.
    Bitmap keyed = decodedBySdl(testPng(0, 8));
    for (std::size_t pixel = 0; pixel < keyed.rgba.size(); pixel += 4)
        keyed.rgba[pixel + 3] = keyed.rgba[pixel] == 0 ? 0 : 255;
    controls.push_back({"PNG grey with tRNS", testPng(0, 8, false, chunk("tRNS", bigEndian(0, 2))), keyed});
    controls.push_back({"PNG RGB with tRNS", testPng(2, 8, false, chunk("tRNS", std::string("\0\0\0\x09\0\x12", 6)))});
    controls.push_back({"PNG RGB with a gamma of 0.1", testPng(2, 8, false, chunk("gAMA", bigEndian(10'000)))});
    // What encoders write at the most: nine bits a byte, and zlib flushed after each row.
    const std::string bright = [] {
        std::string rows;
        for (int row = 0; row < 64; ++row)
            rows.append(1, '\0').append(512 * 4, '\xF0');
        return rows;
    }();
    controls.push_back(
        {"PNG in fixed codes alone", pngHeader(512, 64) + chunk("IDAT", inFixedCodes(bright)) + chunk("IEND", "")});
    for (const auto& [flush, name] : {std::pair(Z_SYNC_FLUSH, "sync"), std::pair(Z_PARTIAL_FLUSH, "partial")})
        controls.push_back({std::string("PNG of a ") + name + " flush after each row",
                            pngHeader(1, 400, 8, 0) +
                                chunk("IDAT", deflatedByZlib(testRows(0, 8, false, 1, 400), 2, flush)) +
                                chunk("IEND", "")});
    controls.push_back({"PNG whose data is in chunks of one byte",
                        pngHeader(13, 7) + inPieces(stored(testRows(6, 8, false, 13, 7)), 1) + chunk("IEND", "")});
    for (const auto& [width, height] : {std::pair(1, 1), std::pair(2, 1), std::pair(1, 5), std::pair(5, 3)})
        controls.push_back({"PNG interlaced, " + std::to_string(width) + " by " + std::to_string(height),
                            testPng(6, 8, true, "", width, height)});
    for (const bool progressive : {false, true})
        for (const bool colour : {true, false})
            controls.push_back(
                {std::string("JPEG ") + (colour ? "colour" : "grey") + (progressive ? " progressive" : ""),
                 testJpeg(37, 21, colour, progressive)});

    for (const auto& [name, bytes, before] : controls) {
        const Bitmap after = decoded(bytes);
        ASSERT_FALSE(before.isEmpty()) << name;
        EXPECT_EQ(std::tuple(after.width, after.height), std::tuple(before.width, before.height)) << name;
        const auto [differs, _] =
            std::mismatch(after.rgba.begin(), after.rgba.end(), before.rgba.begin(), before.rgba.end());
        EXPECT_EQ(differs - after.rgba.begin(), std::ssize(after.rgba)) << name << ": the first byte that differs";
        const std::optional<PixelSize> size = readImageSize(bytes);
        EXPECT_EQ(size ? std::tuple(size->width, size->height) : std::tuple(0, 0),
                  std::tuple(before.width, before.height))
            << name;
    }
}

TEST(ImageFile, AJpegInInksShowsItsColours) {
    // As Adobe stores them, inverted: no ink is 255.
    const std::uint8_t red[] = {255, 0, 0, 255}, grey[] = {255, 255, 255, 128};
    for (const auto& [inks, colour] :
         {std::pair(red, std::array{255, 0, 0}), std::pair(grey, std::array{128, 128, 128})}) {
        const Bitmap bitmap = decoded(testJpeg(16, 16, true, false, inks));
        ASSERT_EQ(bitmap.width, 16);
        for (std::size_t at = 0; at < bitmap.rgba.size(); ++at)
            EXPECT_NEAR(bitmap.rgba[at], at % 4 == 3 ? 255 : colour[at % 4], 2) << at;
    }
}

TEST(ImageFile, ChunksBesideThePixelsLeaveThemAsTheyAre) {
    const std::string header = pngHeader(2, 2, 8, 3);
    const std::string palette = chunk("PLTE", std::string("\xFF\0\0\0\xFF\0\0\0\xFF", 9)) + chunk("tRNS", "\x80");
    const std::string rows = chunk("IDAT", stored(std::string("\0\0\x01\0\x02\0", 6))) + chunk("IEND", "");
    const std::string extras = chunk("tEXt", std::string("Title\0Kitchen", 13)) + chunk("gAMA", bigEndian(10'000)) +
                               chunk("sBIT", "\x01\x01\x01") + chunk("iCCP", std::string("sRGB\0\0", 6) + stored("x")) +
                               chunk("zTXt", std::string("Note\0\0", 6) + stored("by hand"));
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 128};
    for (const std::string& chunks : {header.substr(8) + palette + rows, header.substr(8) + extras + palette + rows})
        EXPECT_EQ(decoded(kPngSignature + chunks).rgba, pixels) << chunks.size();
}

/// A palette PNG of that many colours, entry e of them being e, 255 - e, 7e, whose pixels hold those indices, and the
/// bits after the last pixel of each row all ones.
std::string palettePng(int depth, int colours, bool interlaced, int width, int height, const Sample& index) {
    std::string palette;
    for (int entry = 0; entry < colours; ++entry)
        palette += {static_cast<char>(entry), static_cast<char>(255 - entry), static_cast<char>(entry * 7)};
    return pngHeader(width, height, depth, 3, interlaced) + chunk("PLTE", palette) +
           chunk("IDAT", stored(packedRows(1, depth, interlaced, width, height, index, 0xFF))) + chunk("IEND", "");
}

TEST(ImageFile, AnIndexPastThePaletteIsDamageInAnyColumnAtAnyDepth) {
    // One pixel holds the last colour, or the first index past the palette where there is one; the others run through
    // the colours, and the padding after each row, all ones, is no pixel.
    const struct {
        int depth, colours;
        bool interlaced;
        int width, height, x, y;
    } shapes[] = {
        {1, 1, false, 9, 2, 8, 1},    // alone in the last byte of the image, before seven bits of padding
        {1, 2, false, 9, 2, 8, 1},    // a full palette
        {2, 3, false, 5, 3, 4, 0},    // the last of a row
        {2, 3, false, 8, 2, 7, 1},    // the last of a whole byte
        {4, 5, false, 13, 3, 12, 2},  // half a byte
        {4, 5, false, 13, 3, 0, 1},   // the first of a row
        {4, 16, false, 13, 3, 12, 2}, // a full palette
        {8, 3, false, 13, 7, 0, 0},   // the first of the image
        {8, 3, false, 13, 7, 6, 3},   // amid the image
        {8, 3, false, 13, 7, 12, 6},  // the last of the image
        {8, 255, false, 4, 2, 3, 1},  // the largest index
        {8, 256, false, 4, 2, 3, 1},  // a full palette
        {1, 1, true, 5, 5, 4, 0},     // the one column of the second pass
        {2, 3, true, 3, 3, 2, 0},     // of the fourth, where the second has none
        {4, 5, true, 7, 7, 5, 6},     // the last of the sixth, half a byte
        {8, 3, true, 9, 9, 8, 8},     // the last of the first
        {8, 3, true, 2, 2, 1, 1},     // the last of the seventh
    };
    for (const auto& [depth, colours, interlaced, width, height, x, y] : shapes) {
        for (const int marked : {colours - 1, colours}) {
            if (marked == 1 << depth)
                continue;
            const auto index = [&](int column, int row, int) {
                return static_cast<std::uint32_t>(column == x && row == y ? marked : (column + 2 * row) % colours);
            };
            std::vector<std::uint8_t> painted;
            for (int row = 0; row < height && marked < colours; ++row) {
                for (int column = 0; column < width; ++column) {
                    const auto entry = static_cast<std::uint8_t>(index(column, row, 0));
                    painted.insert(painted.end(), {entry, static_cast<std::uint8_t>(255 - entry),
                                                   static_cast<std::uint8_t>(entry * 7), 255});
                }
            }
            EXPECT_EQ(decoded(palettePng(depth, colours, interlaced, width, height, index)).rgba, painted)
                << depth << "-bit, " << colours << " colours" << (interlaced ? ", interlaced" : "") << ", index "
                << marked << " at " << x << ',' << y;
        }
    }
}

/// The data in image data chunks cut at those places, from its start, or from its end where negative: a place named
/// twice makes an empty chunk there.
std::string cutAt(const std::string& data, const std::vector<int>& places) {
    std::string chunks;
    std::size_t from = 0;
    for (const int place : places) {
        const std::size_t to = place < 0 ? data.size() + place : std::min<std::size_t>(place, data.size());
        chunks += chunk("IDAT", data.substr(from, to - from));
        from = to;
    }
    return chunks + chunk("IDAT", data.substr(from));
}

TEST(ImageFile, EmptyImageDataChunksAreValidAndTheStreamsChecksumIsCheckedAcrossAnyChunks) {
    const std::string rows = testRows(6, 8, false, 13, 7);
    const std::string stream = deflatedByZlib(rows, rows.size(), Z_NO_FLUSH);
    std::string wrong = stream;
    wrong.back() ^= 1;
    const std::string cut = stream.substr(0, stream.size() - 2);
    const Bitmap whole = decoded(testPng(6, 8));
    ASSERT_FALSE(whole.isEmpty());
    constexpr int kEnd = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        std::vector<int> places;
    } layouts[] = {
        {"one chunk", {}},
        {"an empty chunk first", {0}},
        {"empty chunks first", {0, 0, 0}},
        {"an empty chunk among others", {20, 20}},
        {"empty chunks in a row among others", {20, 20, 20, 20}},
        {"an empty chunk last", {kEnd}},
        {"empty chunks last", {kEnd, kEnd}},
        {"an empty chunk before the checksum", {-4, -4}},
        {"the checksum split, with empty chunks between its bytes", {-4, -3, -3, -2, -2, -2, -1, -1}},
    };
    for (const auto& [name, places] : layouts) {
        const auto png = [&](const std::string& data) {
            return pngHeader(13, 7) + cutAt(data, places) + chunk("IEND", "");
        };
        EXPECT_EQ(decoded(png(stream)).rgba, whole.rgba) << name;
        EXPECT_TRUE(decoded(png(wrong)).isEmpty()) << name << ", the checksum wrong";
        EXPECT_TRUE(decoded(png(cut)).isEmpty()) << name << ", the stream cut in its checksum";
    }
}

TEST(ImageFile, OneLargerThanTheGameCanShowIsNotDecoded) {
    constexpr int kSide = kLargestImageSide, kMostRows = kMostImagePixels / kLargestImageSide;
    const struct {
        int width, height;
        bool fits;
    } sizes[] = {{kSide, 1, true},
                 {1, kSide, true},
                 {kSide + 1, 1, false},
                 {1, kSide + 1, false},
                 {kSide, kMostRows, true},
                 {kSide, kMostRows + 1, false},
                 {kMostRows + 1, kSide, false}};
    // In four inks at full resolution, progressive, a JPEG takes the decoder the most memory.
    constexpr std::uint8_t kInks[] = {10, 200, 30, 255};
    for (const bool png : {true, false}) {
        for (const auto& [width, height, fits] : sizes) {
            const std::string bytes = png ? blankPng(width, height) : testJpeg(width, height, true, true, kInks);
            const std::optional<PixelSize> size = readImageSize(bytes);
            EXPECT_EQ(size ? size->width : 0, fits ? width : 0) << png << ' ' << width << 'x' << height;
            EXPECT_EQ(decoded(bytes).width, fits ? width : 0) << png << ' ' << width << 'x' << height;
        }
    }
}

TEST(ImageFile, AHostileFileCostsNoMoreThanThePictureItHolds) {
    // What the 188-byte JPEG does: a stray FF 00, then a comment that holds a frame header of 1 by 1, then the frame.
    const std::string grey = testJpeg(8, 8, false, false);
    const std::string frame = grey.substr(grey.find("\xFF\xC0"), 13);
    const std::string decoy = resized(frame, 1, 1);
    const std::string stuffed = "\xFF\xD8" + std::string("\xFF\0\0\x06", 4) + "\xFF\xFE" + bigEndian(2 + 13, 2) +
                                decoy + resized(grey, 12'000, 12'000).substr(2);
    const std::string blank = blankPng(4, 4), withoutEnd = blank.substr(0, blank.size() - 12);
    const std::string cutRows = blank.substr(0, blank.find("IDAT") + 8);
    std::string wrongSum = blank;
    wrongSum[wrongSum.find("IEND") - 5] ^= 1;
    // Four rows of four clear pixels, then about 64 MB more.
    const std::string surplus = pngHeader(4, 4) + chunk("IDAT", deflatedRun('\0', 250'000)) + chunk("IEND", "");
    // Clear rows of 64 by 48, and dark rows of 1024 by 16 in grey: 60 blocks are as many as an encoder makes for those.
    const std::string clear(48 * (1 + 64 * 4), '\0'), dark(16 * (1 + 1024), '\0');
    std::string texts;
    for (int copy = 0; copy < 200; ++copy)
        texts += chunk("zTXt", std::string("Comment\0\0", 9) + deflatedRun('a', 3875));
    // The scans of a small picture in four inks under a frame header of a large one: libjpeg reads on beyond them.
    constexpr std::uint8_t kInks[] = {10, 200, 30, 255};
    const std::string inks = testJpeg(64, 64, true, true, kInks),
                      arithmetic = testJpeg(64, 64, true, true, kInks, true);
    constexpr int kSide = kLargestImageSide, kMostRows = kMostImagePixels / kLargestImageSide;
    // Stuffed, as a byte of all ones is in a scan; no code is all ones.
    const std::string kOnes("\xFF\0\xFF\0\xFF\0\xFF\0", 8);
    const std::string small = testJpeg(64, 64, false, false), photo = testJpeg(640, 480, true, false);
    std::string betweenScans = testJpeg(64, 64, false, true);
    betweenScans.insert(betweenScans.find("\xFF\xDA", betweenScans.find("\xFF\xDA") + 2), 3, '\0');
    const struct {
        const char* name;
        std::string bytes;
        bool headerPasses;
        int width;
    } files[] = {
        {"PNG of 4544 by 4544 whose stream is empty", pngClaiming(4544, 4544), false, 0},
        {"PNG of 4544 by 4544, one bit a pixel", oneColourPng(4544, 4544), false, 0},
        {"PNG one row beyond the most pixels, one bit a pixel", oneColourPng(kSide, kMostRows + 1), false, 0},
        {"JPEG in inks, progressive, of 4544 by 4544", resized(inks, 4544, 4544), false, 0},
        {"JPEG in inks, progressive, of the most pixels", resized(inks, kSide, kMostRows), true, 0},
        {"JPEG in inks, progressive, arithmetic, of the most pixels", resized(arithmetic, kSide, kMostRows), true, 0},
        {"JPEG of 640 by 480 cut to half its bytes", photo.substr(0, photo.size() / 2), true, 0},
        {"JPEG whose scan holds a code that stands for nothing", intoScan(small, kOnes, 8), true, 0},
        {"JPEG with a marker inside its scan", intoScan(small, "\xFF\xD0"), true, 0},
        {"Baseline JPEG whose scan ends at its first coefficient", endingAtItsFirstCoefficient(small), true, 0},
        {"JPEG with bytes between two scans", betweenScans, true, 64},
        {"JPEG, FF 00 before a comment holding a frame header", stuffed, false, 0},
        {"JPEG of 12000 by 12000", resized(grey, 12'000, 12'000), false, 0},
        {"JPEG of 2321 by 1", resized(grey, kLargestImageSide + 1, 1), false, 0},
        {"JPEG of a dozen scans", manyScans(12), true, 64},
        {"JPEG of thousands of scans", manyScans(5000), true, 0},
        {"PPM whose comment ends at a carriage return", std::string("P6\n#\r15000 15000\n1 1\n255\n\0\0\0", 28), false,
         0},
        {"PNG of 4 by 4", blank, true, 4},
        {"PNG of 4 by 4 whose rows inflate to 64 MB", surplus, false, 0},
        {"PNG of 64 by 48 whose stream opens with empty blocks, each with its own tables",
         pngHeader(64, 48) + chunk("IDAT", amidEmptyBlocks(clear, 2000)) + chunk("IEND", ""), false, 0},
        {"PNG of 64 by 48 whose stream of empty blocks is in many chunks",
         pngHeader(64, 48) + inPieces(amidEmptyBlocks(clear, 2000), 1000) + chunk("IEND", ""), false, 0},
        {"PNG whose stream opens with more empty blocks than an encoder makes for its rows, in many chunks",
         pngHeader(1024, 16, 8, 0) + inPieces(amidEmptyBlocks(dark, 100), 100) + chunk("IEND", ""), true, 0},
        {"PNG whose rows are followed by more empty blocks than an encoder makes for them",
         pngHeader(1024, 16, 8, 0) + chunk("IDAT", amidEmptyBlocks(dark, 0, 100)) + chunk("IEND", ""), true, 0},
        {"PNG whose rows index past its palette", withPaletteOf(testPng(3, 4), 2), true, 0},
        {"Interlaced PNG whose rows index past its palette", withPaletteOf(testPng(3, 4, true), 2), true, 0},
        {"PNG of 20000 by 20000", pngClaiming(20'000, 20'000), false, 0},
        {"PNG of a million by a million", pngClaiming(1'000'000, 1'000'000), false, 0},
        {"PNG of 4 by 4, 200 texts that inflate to a megabyte each", afterHeader(blank, texts), true, 4},
        {"PNG, a text chunk claiming 2 GB before the rows",
         afterHeader(blank, bigEndian(0x7FFF'FFFF) + chunk("tEXt", "a").substr(4)), false, 0},
        {"PNG, its end chunk claiming a byte more than it holds", withoutEnd + bigEndian(1) + "IEND", true, 0},
        {"PNG cut short in its rows", cutRows, true, 0},
        {"Interlaced PNG whose stream ends after its first pass",
         pngHeader(4, 4, 8, 6, 1) + chunk("IDAT", stored(std::string(5, '\0'))) + chunk("IEND", ""), true, 0},
        {"PNG whose stream ends after two of its four rows",
         pngHeader(4, 4) + chunk("IDAT", stored(std::string(2 * 17, '\0'))) + chunk("IEND", ""), true, 0},
        {"PNG without its end chunk", withoutEnd, true, 0},
        {"PNG whose image data's checksum is wrong", wrongSum, true, 0},
    };
    for (const auto& [name, bytes, headerPasses, width] : files) {
        const long peak = peakMemory();
        inflatedBytes = 0;
        EXPECT_EQ(readImageSize(bytes).has_value(), headerPasses) << name;
        const Bitmap bitmap = decoded(bytes);
        EXPECT_EQ(bitmap.width, width) << name;
        EXPECT_EQ(bitmap.isEmpty(), width == 0) << name;
        EXPECT_LT(inflatedBytes, 64u << 10) << name;
        EXPECT_LT(peakRiseSince(peak), 32L << 20) << name;
    }
}

/// Hands the game files of the test's making.
class Disk : public Files {
public:
    explicit Disk(StringMap<std::string> files) : files_(std::move(files)) { setFiles(this); }
    ~Disk() override { setFiles(nullptr); }

    std::string bytesOf(std::string_view name) override {
        const auto found = files_.find(name);
        return found == files_.end() ? "" : found->second;
    }

private:
    StringMap<std::string> files_;
};

ArtAssets artOf(std::string table) {
    return ArtAssets({{"test.art", std::move(table)}});
}

constexpr int kMostRows = kMostImagePixels / kLargestImageSide;
constexpr long kBytesAtTheBound = 4L * kMostImagePixels;

TEST(ImageFile, OneIsHeldOnceAsItsTextureWhateverItIsDrawnAt) {
    const Disk disk({{"Backdrop.png", oneColourPng(kLargestImageSide, kMostRows)}});
    ArtAssets art = artOf("Backdrop.png 1136x640: box");
    TextureCache textures(art);
    textures.beginFrame(1);
    const Picture& backdrop = *art.picture("Backdrop.png");
    const long peak = peakMemory();
    for (const float zoom : {1.0f, 0.5f, 0.3f, 0.2f, 2.0f})
        EXPECT_EQ(textures.of(backdrop, {.a = zoom, .d = zoom}).texels, Size(kLargestImageSide, kMostRows));
    EXPECT_LT(textures.bytes(), kBytesAtTheBound * 5 / 4);
    EXPECT_LT(peakRiseSince(peak), kBytesAtTheBound * 5 / 4);
}

TEST(ImageFile, OneWhosePixelsFailCostsNoMoreThanOneAtTheBound) {
    const Disk disk(
        {{"Beyond.png", pngClaiming(4544, 4544)}, {"AtTheBound.png", pngClaiming(kLargestImageSide, kMostRows)}});
    ArtAssets art = artOf("Beyond.png AtTheBound.png 1136x640: box");
    for (const auto& [name, size] :
         {std::pair("Beyond.png", Size(1136, 640)), std::pair("AtTheBound.png", Size(kLargestImageSide, kMostRows))}) {
        const Picture& picture = *art.picture(name);
        EXPECT_EQ(picture.size, size) << name;
        // At twice the density, the built-in picture in its place is painted at the file's size.
        const long peak = peakMemory();
        EXPECT_FALSE(art.render(picture, 2).isEmpty()) << name;
        EXPECT_LT(peakRiseSince(peak), kBytesAtTheBound * 5 / 4) << name;
    }
}

TEST(ImageFile, OneWhosePixelsFailIsDrawnAsItsRowFromTheFirstTime) {
    // Cut short in their rows: one of the size of the row, one smaller.
    const auto cut = [](int width, int height) {
        const std::string blank = blankPng(width, height);
        return blank.substr(0, blank.find("IDAT") + 8);
    };
    const Disk disk({{"Fits.png", cut(9, 9)}, {"Smaller.png", cut(2, 1)}});
    ArtAssets art = artOf("Fits.png Smaller.png 9x9: box");
    TextureCache textures(art);
    textures.beginFrame(1);
    for (const char* name : {"Fits.png", "Smaller.png"})
        EXPECT_FALSE(textures.of(*art.picture(name), {}).isEmpty()) << name;
}

TEST(ImageFile, AskedToEndWhileItInflatesADecodeGivesUpWithinASliceOfTheFile) {
    // Nearly as many empty blocks as an encoder may make for rows at the bound, 80 KB of them, before the rows: while
    // they inflate, no row comes.
    const std::string rows(std::size_t{kMostRows} * (1 + kLargestImageSide * 4), '\0');
    const std::string png =
        pngHeader(kLargestImageSide, kMostRows) + chunk("IDAT", amidEmptyBlocks(rows, 7000)) + chunk("IEND", "");
    const std::size_t before = bytesInflated;
    stopOnceInflated = before + (4 << 10);
    EXPECT_TRUE(decoded(png).isEmpty());
    EXPECT_LT(bytesInflated - before, (4 << 10) + kPngSlice);
}

TEST(ImageFile, AskedToEndADecodeGivesUpWithoutAWordAndLeavesThePictureAsItWas) {
    const std::string png = testPng(6, 8), jpeg = testJpeg(37, 21, true, true);
    const Disk disk({{"Real.png", png}});
    ArtAssets art = artOf("Real.png 9x9: box");
    const Picture& real = *art.picture("Real.png");
    stopDecoding();
    testing::internal::CaptureStderr();
    for (const std::string& bytes : {png, jpeg})
        EXPECT_TRUE(decoded(bytes).isEmpty());
    EXPECT_TRUE(art.render(real, 1).isEmpty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(art.pixelsOf(real, 1).width, 13);
}

} // namespace
} // namespace quillan::art

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <span>
#include <zlib.h>

#include "platform/art/image_file.h"
#include "platform/art/mipmap.h"
#include "support/peak_memory.h"

/// What zlib has inflated in this program, the decoders' streams included: zlib's own function, counted.
std::size_t inflatedBytes = 0;

extern "C" [[gnu::visibility("default")]] int inflate(z_streamp stream, int flush) {
    using Inflate = int (*)(z_streamp, int);
    static const auto real = reinterpret_cast<Inflate>(dlsym(RTLD_NEXT, "inflate"));
    const uLong before = stream->total_out;
    const int result = real(stream, flush);
    inflatedBytes += stream->total_out - before;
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

/// A zlib stream of one letter and then copies of 258 bytes of it, in deflate's fixed codes: 13 bits for each copy.
std::string deflatedRun(char letter, int copies) {
    std::string bytes = "\x78\x01";
    std::uint32_t pending = 0;
    int bits = 0;
    const auto put = [&](std::uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit) {
            pending |= (code >> bit & 1) << bits;
            if (++bits == 8) {
                bytes += static_cast<char>(pending);
                pending = bits = 0;
            }
        }
    };
    put(0b110, 3); // the last block, in the fixed codes
    put(0x30 + static_cast<std::uint8_t>(letter), 8);
    for (int copy = 0; copy < copies; ++copy) {
        put(0xC5, 8);
        put(0, 5);
    }
    put(0, 7); // the end of the block
    put(0, (8 - bits) % 8);
    return bytes + bigEndian(adler({&letter, 1}, letter, std::uint64_t{258} * copies));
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

/// A PNG of that colour type and depth, whose samples run through every value of its depth.
std::string testPng(int colourType, int depth, bool interlaced = false, const std::string& extras = "", int width = 13,
                    int height = 7) {
    const int channels = colourType == 0 || colourType == 3 ? 1 : colourType == 4 ? 2 : colourType == 2 ? 3 : 4;
    const std::uint32_t top = (1u << depth) - 1;
    const auto sample = [&](int x, int y, int channel) { return (x * 97 + y * 61 + channel * 41) * 2017u % (top + 1); };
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
                row += static_cast<char>(pending << (8 - bits));
            rows += row;
        }
    }
    std::string palette;
    for (std::uint32_t entry = 0; colourType == 3 && entry <= top; ++entry)
        palette += {static_cast<char>(entry * 40), static_cast<char>(255 - entry * 7), static_cast<char>(entry * 3)};
    return pngHeader(width, height, depth, colourType, interlaced) + (palette.empty() ? "" : chunk("PLTE", palette)) +
           extras + chunk("IDAT", stored(rows)) + chunk("IEND", "");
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
std::string testJpeg(int width, int height, bool colour, bool progressive, const std::uint8_t* inks = nullptr) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* output = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &output, &size);
    encoder.image_width = width;
    encoder.image_height = height;
    encoder.input_components = inks ? 4 : colour ? 3 : 1;
    encoder.in_color_space = inks ? JCS_CMYK : colour ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 85, TRUE);
    if (progressive)
        jpeg_simple_progression(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<std::uint8_t> samples = rainbow(width, height, encoder.input_components);
    for (std::size_t at = 0; inks && at < samples.size(); ++at)
        samples[at] = inks[at % 4];
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = &samples[std::size_t{encoder.next_scanline} * width * encoder.input_components];
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(reinterpret_cast<char*>(output), size);
    std::free(output);
    return bytes;
}

/// The frame header's sides set to those.
std::string resized(std::string jpeg, std::uint32_t width, std::uint32_t height) {
    const std::size_t frame =
        jpeg.find("\xFF\xC0") != std::string::npos ? jpeg.find("\xFF\xC0") : jpeg.find("\xFF\xC2");
    return jpeg.replace(frame + 5, 4, bigEndian(height, 2) + bigEndian(width, 2));
}

/// A progressive JPEG of that many scans after its first, each of them empty.
std::string manyScans(int scans) {
    std::string bytes = testJpeg(64, 64, false, true);
    bytes.resize(bytes.rfind("\xFF\xD9"));
    for (int scan = 0; scan < scans; ++scan)
        bytes += "\xFF\xDA" + bigEndian(8, 2) + std::string("\x01\x01\0\x01\x3F\0", 6);
    return bytes + "\xFF\xD9";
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
    for (const auto& [width, height] : {std::pair(1, 1), std::pair(2, 1), std::pair(1, 5), std::pair(5, 3)})
        controls.push_back({"PNG interlaced, " + std::to_string(width) + " by " + std::to_string(height),
                            testPng(6, 8, true, "", width, height)});
    for (const bool progressive : {false, true})
        for (const bool colour : {true, false})
            controls.push_back(
                {std::string("JPEG ") + (colour ? "colour" : "grey") + (progressive ? " progressive" : ""),
                 testJpeg(37, 21, colour, progressive)});

    for (const auto& [name, bytes, before] : controls) {
        const Bitmap after = decodeImage(bytes);
        ASSERT_FALSE(before.isEmpty()) << name;
        EXPECT_EQ(std::tuple(after.width, after.height), std::tuple(before.width, before.height)) << name;
        const auto [differs, _] =
            std::mismatch(after.rgba.begin(), after.rgba.end(), before.rgba.begin(), before.rgba.end());
        EXPECT_EQ(differs - after.rgba.begin(), std::ssize(after.rgba)) << name << ": the first byte that differs";
        const std::optional<ImageSize> size = readImageSize(bytes);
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
        const Bitmap bitmap = decodeImage(testJpeg(16, 16, true, false, inks));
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
        EXPECT_EQ(decodeImage(kPngSignature + chunks).rgba, pixels) << chunks.size();
}

TEST(ImageFile, OneLargerThanTheGameCanShowIsNotDecoded) {
    const std::pair<int, int> sizes[] = {
        {kLargestImageSide, 1}, {1, kLargestImageSide}, {kLargestImageSide + 1, 1}, {1, kLargestImageSide + 1}};
    for (const bool png : {true, false}) {
        for (const auto& [width, height] : sizes) {
            const std::string bytes = png ? blankPng(width, height) : testJpeg(width, height, true, false);
            const bool fits = width <= kLargestImageSide && height <= kLargestImageSide;
            const std::optional<ImageSize> size = readImageSize(bytes);
            EXPECT_EQ(size ? size->width : 0, fits ? width : 0) << png << ' ' << width;
            EXPECT_EQ(decodeImage(bytes).width, fits ? width : 0) << png << ' ' << width;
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
    // Four rows of four clear pixels, then about 64 MB more.
    const std::string surplus = pngHeader(4, 4) + chunk("IDAT", deflatedRun('\0', 250'000)) + chunk("IEND", "");
    std::string texts;
    for (int copy = 0; copy < 200; ++copy)
        texts += chunk("zTXt", std::string("Comment\0\0", 9) + deflatedRun('a', 3875));
    const struct {
        const char* name;
        std::string bytes;
        bool headerPasses;
        int width;
    } files[] = {
        {"JPEG, FF 00 before a comment holding a frame header", stuffed, false, 0},
        {"JPEG of 12000 by 12000", resized(grey, 12'000, 12'000), false, 0},
        {"JPEG of 4545 by 1", resized(grey, kLargestImageSide + 1, 1), false, 0},
        {"JPEG of a dozen scans", manyScans(12), true, 64},
        {"JPEG of thousands of scans", manyScans(5000), true, 0},
        {"PPM whose comment ends at a carriage return", std::string("P6\n#\r15000 15000\n1 1\n255\n\0\0\0", 28), false,
         0},
        {"PNG of 4 by 4", blank, true, 4},
        {"PNG of 4 by 4 whose rows inflate to 64 MB", surplus, true, 4},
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
    };
    for (const auto& [name, bytes, headerPasses, width] : files) {
        const long peak = peakMemory();
        inflatedBytes = 0;
        EXPECT_EQ(readImageSize(bytes).has_value(), headerPasses) << name;
        const Bitmap bitmap = decodeImage(bytes);
        EXPECT_EQ(bitmap.width, width) << name;
        EXPECT_EQ(bitmap.isEmpty(), width == 0) << name;
        EXPECT_LT(inflatedBytes, 64u << 10) << name;
        EXPECT_LT(peakMemory() - peak, 32L << 20) << name;
    }
}

} // namespace
} // namespace quillan::art

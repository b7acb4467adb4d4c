#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/art/image_header.h"
#include "platform/art/mipmap.h"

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

std::uint32_t crc(std::string_view bytes) {
    std::uint32_t sum = 0xFFFFFFFF;
    for (const char byte : bytes) {
        sum ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            sum = sum >> 1 ^ (sum & 1 ? 0xEDB88320 : 0);
    }
    return ~sum;
}

std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc(type + data));
}

/// A PNG whose few bytes of pixels fall far short of its header's claim, as a hostile one's would.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    const std::string sizes = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", sizes) + chunk("IDAT", std::string("\x78\x9C\x03\0\0\0\0\x01", 8)) +
           chunk("IEND", "");
}

/// A blank image of that size, as SDL writes it.
std::string encoded(ImageFormat format, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::string bytes(1 << 20, '\0');
    SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const int failed = format == ImageFormat::Png    ? IMG_SavePNG_RW(surface, file, 0)
                       : format == ImageFormat::Jpeg ? IMG_SaveJPG_RW(surface, file, 0, 90)
                                                     : SDL_SaveBMP_RW(surface, file, 0);
    bytes.resize(failed ? 0 : SDL_RWtell(file));
    SDL_RWclose(file);
    SDL_FreeSurface(surface);
    return bytes;
}

TEST(ImageFile, OneLargerThanTheGameCanShowIsNotDecoded) {
    const std::pair<int, int> sizes[] = {
        {kLargestImageSide, 1}, {1, kLargestImageSide}, {kLargestImageSide + 1, 1}, {1, kLargestImageSide + 1}};
    for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg, ImageFormat::Bmp}) {
        for (const auto& [width, height] : sizes) {
            const std::string bytes = encoded(format, width, height);
            const std::optional<ImageHeader> header = readImageHeader(bytes);
            ASSERT_TRUE(header) << static_cast<int>(format);
            EXPECT_EQ(header->width, width);
            EXPECT_EQ(header->height, height);
            const bool fits = width <= kLargestImageSide && height <= kLargestImageSide;
            EXPECT_EQ(decodeImage(bytes).width, fits ? width : 0) << static_cast<int>(format) << ' ' << width;
        }
    }
}

std::size_t largestRequest = 0;

void* countedMalloc(std::size_t size) {
    largestRequest = std::max(largestRequest, size);
    return std::malloc(size);
}

void* countedCalloc(std::size_t count, std::size_t size) {
    largestRequest = std::max(largestRequest, count * size);
    return std::calloc(count, size);
}

void* countedRealloc(void* memory, std::size_t size) {
    largestRequest = std::max(largestRequest, size);
    return std::realloc(memory, size);
}

TEST(ImageFile, AHugeClaimIsPassedOverBeforeAnyPixelIsAllocated) {
    SDL_malloc_func oldMalloc;
    SDL_calloc_func oldCalloc;
    SDL_realloc_func oldRealloc;
    SDL_free_func oldFree;
    SDL_GetMemoryFunctions(&oldMalloc, &oldCalloc, &oldRealloc, &oldFree);
    SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, std::free);

    for (const std::uint32_t side : {20'000u, 1'000'000u}) {
        largestRequest = 0;
        EXPECT_TRUE(decodeImage(pngClaiming(side, side)).isEmpty());
        EXPECT_LT(largestRequest, 1u << 20) << side;
    }
    SDL_SetMemoryFunctions(oldMalloc, oldCalloc, oldRealloc, oldFree);
}

TEST(ImageFile, TheSizeIsReadFromTheHeaderOfEachFormat) {
    using Format = ImageFormat;
    const std::string riff = "RIFF" + littleEndian(100, 4) + "WEBP";
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::pair<Format, std::pair<std::int64_t, std::int64_t>>> claim;
    } files[] = {
        {"GIF, a frame wider than its screen",
         "GIF89a" + littleEndian(10, 2) + littleEndian(20, 2) + std::string("\x81\0\0", 3) + std::string(12, '\0') +
             std::string("\x21\xF9\x04\0\0\0\0\0", 8) + "\x2C" + littleEndian(0, 4) + littleEndian(5000, 2) +
             littleEndian(7, 2) + '\0',
         {{Format::Gif, {5000, 20}}}},
        {"GIF without a frame", "GIF87a" + littleEndian(10, 2) + littleEndian(20, 2) + std::string(3, '\0'), {}},
        {"JPEG, a frame after other segments",
         "\xFF\xD8\xFF\xE0" + bigEndian(16, 2) + std::string(14, 'x') + "\xFF\xFF\xC2" + bigEndian(17, 2) + "\x08" +
             bigEndian(300, 2) + bigEndian(40'000, 2),
         {{Format::Jpeg, {40'000, 300}}}},
        {"JPEG, scanned before a frame", "\xFF\xD8\xFF\xDA" + bigEndian(8, 2) + std::string(20, '\0'), {}},
        {"BMP, old header",
         "BM" + std::string(12, '\0') + littleEndian(12, 4) + littleEndian(640, 2) + littleEndian(1136, 2),
         {{Format::Bmp, {640, 1136}}}},
        {"BMP, top row first",
         "BM" + std::string(12, '\0') + littleEndian(40, 4) + littleEndian(9, 4) + littleEndian(-60'000, 4),
         {{Format::Bmp, {9, 60'000}}}},
        {"WebP, lossy",
         riff + "VP8 " + littleEndian(0, 4) + std::string(3, '\0') + "\x9D\x01\x2A" + littleEndian(16'383, 2) +
             littleEndian(0xC000 | 5, 2),
         {{Format::WebP, {16'383, 5}}}},
        {"WebP, lossless",
         riff + "VP8L" + littleEndian(0, 4) + "\x2F" + littleEndian(4999 | 2 << 14, 4),
         {{Format::WebP, {5000, 3}}}},
        {"WebP, extended",
         riff + "VP8X" + littleEndian(10, 4) + littleEndian(0, 4) + littleEndian(99'999, 3) + littleEndian(0, 3),
         {{Format::WebP, {100'000, 1}}}},
        {"QOI",
         "qoif" + bigEndian(3'000'000'000) + bigEndian(2) + std::string("\x04\0", 2),
         {{Format::Qoi, {3'000'000'000, 2}}}},
        {"PNM, with a comment", "P6 # made by hand\n 4545\t\n7 255\n", {{Format::Pnm, {4545, 7}}}},
        {"PNM without a height", "P3 12 ", {}},
        {"PNG, cut short", pngClaiming(1, 1).substr(0, 20), {}},
        {"TIFF", std::string("II*\0", 4) + std::string(100, '\0'), {}},
    };
    for (const auto& [name, bytes, claim] : files) {
        const std::optional<ImageHeader> header = readImageHeader(bytes);
        EXPECT_EQ(header ? std::optional(std::pair(header->format, std::pair(header->width, header->height)))
                         : std::nullopt,
                  claim)
            << name;
    }
}

} // namespace
} // namespace quillan::art

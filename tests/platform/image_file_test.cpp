#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>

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

std::uint32_t adler(std::string_view bytes) {
    std::uint32_t low = 1, high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<std::uint8_t>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    return high << 16 | low;
}

/// The bytes as they are, in a zlib stream.
std::string stored(const std::string& raw) {
    const auto size = static_cast<std::uint32_t>(raw.size());
    return "\x78\x01\x01" + littleEndian(size, 2) + littleEndian(~size, 2) + raw + bigEndian(adler(raw));
}

/// A zlib stream of about a million copies of one letter, in six kilobytes: deflate's fixed codes for the letter and
/// then for copies of 258 bytes from one byte back.
std::string deflatedRun(char letter) {
    constexpr int kCopies = 3875;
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
    put(0x30 + letter, 8);
    for (int copy = 0; copy < kCopies; ++copy) {
        put(0xC5, 8);
        put(0, 5);
    }
    put(0, 7); // the end of the block
    put(0, (8 - bits) % 8);
    return bytes + bigEndian(adler(std::string(1 + 258 * kCopies, letter)));
}

/// The chunk with its length field saying that.
std::string claiming(std::uint32_t length, const std::string& chunk) {
    return bigEndian(length) + chunk.substr(4);
}

/// The file with those bytes between its header chunk and the rest.
std::string afterHeader(std::string png, const std::string& bytes) {
    constexpr std::size_t kHeaderEnd = 33;
    return png.insert(kHeaderEnd, bytes);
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

/// A progressive JPEG as large as the game takes, of that many scans, each of them empty.
std::string progressiveJpeg(int scans) {
    std::string bytes = encoded(ImageFormat::Jpeg, 8, 8);
    bytes.resize(bytes.find("\xFF\xDA"));
    const std::size_t frame = bytes.find("\xFF\xC0");
    bytes.replace(frame, 9,
                  "\xFF\xC2" + bytes.substr(frame + 2, 3) + bigEndian(kLargestImageSide, 2) +
                      bigEndian(kLargestImageSide, 2));
    for (int scan = 0; scan < scans; ++scan)
        bytes += "\xFF\xDA" + bigEndian(8, 2) + std::string("\x01\x01\0\x01\x3F\0", 6);
    return bytes + "\xFF\xD9";
}

/// What SDL's allocator was asked for while a `WatchedAllocations` lives.
struct Requests {
    int count = 0;
    std::size_t largest = 0;
    bool firstRefused = false;
} requests;

bool granted(std::size_t size) {
    ++requests.count;
    requests.largest = std::max(requests.largest, size);
    return !(requests.firstRefused && requests.count == 1);
}

void* countedMalloc(std::size_t size) {
    return granted(size) ? std::malloc(size) : nullptr;
}

void* countedCalloc(std::size_t count, std::size_t size) {
    return granted(count * size) ? std::calloc(count, size) : nullptr;
}

void* countedRealloc(void* memory, std::size_t size) {
    return granted(size) ? std::realloc(memory, size) : nullptr;
}

/// Counts SDL's allocations for its lifetime. Refusing the first, the stream that a decoder would read, ends a decode
/// before it starts: so a file that would hang one shows, harmlessly, whether it reached a decoder at all.
class WatchedAllocations {
public:
    explicit WatchedAllocations(bool firstRefused = false) {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        requests = {.firstRefused = firstRefused};
        SDL_SetMemoryFunctions(countedMalloc, countedCalloc, countedRealloc, std::free);
    }
    ~WatchedAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }

private:
    SDL_malloc_func malloc_;
    SDL_calloc_func calloc_;
    SDL_realloc_func realloc_;
    SDL_free_func free_;
};

TEST(ImageFile, AHugeClaimIsPassedOverBeforeAnyPixelIsAllocated) {
    const WatchedAllocations watched;
    for (const std::uint32_t side : {20'000u, 1'000'000u}) {
        requests.largest = 0;
        EXPECT_TRUE(decodeImage(pngClaiming(side, side)).isEmpty());
        EXPECT_LT(requests.largest, 1u << 20) << side;
    }
}

TEST(ImageFile, AFileThatWouldKeepItsDecoderGoingIsPassedOverBeforeDecoding) {
    const std::string png = pngClaiming(8, 8), text = chunk("tEXt", std::string("Comment\0hi", 10));
    const std::string withoutEnd = png.substr(0, png.size() - chunk("IEND", "").size());
    const struct {
        const char* name;
        std::string bytes;
        bool reachesDecoder;
    } files[] = {
        {"PNG", png, true},
        {"PNG, a text chunk claiming 2 GB", afterHeader(png, claiming(0x7FFF'FFFF, text)), false},
        {"PNG, its last chunk claiming a byte more than it holds", withoutEnd + claiming(1, chunk("IEND", "")), false},
        {"PNG, cut short in its last chunk", png.substr(0, png.size() - 1), false},
        {"PNG without its last chunk", withoutEnd, false},
        {"JPEG of a dozen scans", progressiveJpeg(12), true},
        {"JPEG of thousands of scans", progressiveJpeg(5000), false},
    };
    for (const auto& [name, bytes, reachesDecoder] : files) {
        const WatchedAllocations refused(true);
        EXPECT_TRUE(decodeImage(bytes).isEmpty()) << name;
        EXPECT_EQ(requests.count > 0, reachesDecoder) << name;
    }
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(ImageFile, TextNeverReachesTheDecoder) {
    const std::string text = chunk("zTXt", std::string("Comment\0\0", 9) + deflatedRun('a'));
    std::string extras;
    for (int copy = 0; copy < 200; ++copy)
        extras += text;
    const std::string png = afterHeader(encoded(ImageFormat::Png, 3, 2), extras);

    const long before = peakKilobytes();
    EXPECT_EQ(decodeImage(png).width, 3);
    EXPECT_LT(peakKilobytes() - before, 64 * 1024) << "a megabyte of text a chunk was kept";
}

TEST(ImageFile, ChunksBesideThePixelsLeaveThemAsTheyAre) {
    const std::string header = chunk("IHDR", bigEndian(2) + bigEndian(2) + std::string("\x08\x03\0\0\0", 5));
    const std::string palette = chunk("PLTE", std::string("\xFF\0\0\0\xFF\0\0\0\xFF", 9)) + chunk("tRNS", "\x80");
    const std::string rows = chunk("IDAT", stored(std::string("\0\0\x01\0\x02\0", 6))) + chunk("IEND", "");
    const std::string extras = chunk("tEXt", std::string("Title\0Kitchen", 13)) + chunk("gAMA", bigEndian(10'000)) +
                               chunk("sBIT", "\x01\x01\x01") +
                               chunk("zTXt", std::string("Note\0\0", 6) + stored("by hand"));
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 128, 0, 255, 0, 255, 0, 0, 255, 255, 255, 0, 0, 128};
    for (const std::string& chunks : {header + palette + rows, header + extras + palette + rows})
        EXPECT_EQ(decodeImage("\x89PNG\r\n\x1A\n" + chunks).rgba, pixels) << chunks.size();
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

/*
 * Checks that a replacement font is used when it is sound, and that a face or a single glyph of
 * absurd size gives way to the built-in font without a huge buffer being asked for. Fonts are
 * either read from the system, patched, or assembled byte by byte from rectangles. Each case
 * serves the bytes through OneFont, puts RefusedBuffers in SDL's way, and only then creates Fonts,
 * so that loading and drawing both pass through them. Widths under the empty name stand for the
 * built-in font in the comparisons.
 */
#include "platform/art/fonts.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/files.h"

namespace quillan::art {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kName = "OMNIBLACK_demo.otf";
constexpr const char* kRealFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kUnitsPerEm = 1000;
/// Far more than a glyph of a real font takes, and far less than one drawn from a wrong size does.
constexpr std::size_t kMostGranted = 4 << 20;

/// Hands the game one font, under the name that it asks for.
class OneFont : public Files {
public:
    // Registers itself as the game's files for its lifetime, so it has to outlive the Fonts that
    // reads through it. The tests declare it first, and it is therefore destroyed last.
    explicit OneFont(std::string bytes) : bytes_(std::move(bytes)) { setFiles(this); }
    ~OneFont() override { setFiles(nullptr); }

    bool exists(std::string_view name) override { return name == kName; }
    std::string bytesOf(std::string_view name) override { return name == kName ? bytes_ : ""; }

private:
    std::string bytes_;
};

// Global because SDL takes plain function pointers, which cannot carry any state of their own.
std::size_t largestRequest = 0;

// The size is noted before it is judged, so a refused request still shows in the largest one and
// fails the test's check.
bool granted(std::size_t size) {
    largestRequest = std::max(largestRequest, size);
    return size <= kMostGranted;
}

/// Refuses SDL every buffer larger than a few glyphs of a real font, so that a glyph drawn from a wrong size ends
/// at once, and keeps the largest request.
class RefusedBuffers {
public:
    RefusedBuffers() {
        // The functions in force have to be saved before they are replaced, as the destructor puts
        // them back.
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largestRequest = 0;
        SDL_SetMemoryFunctions(
            [](std::size_t size) { return granted(size) ? std::malloc(size) : nullptr; },
            [](std::size_t count, std::size_t size) {
                return granted(count * size) ? std::calloc(count, size) : nullptr;
            },
            [](void* memory, std::size_t size) { return granted(size) ? std::realloc(memory, size) : nullptr; },
            std::free);
    }
    ~RefusedBuffers() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }

private:
    SDL_malloc_func malloc_;
    SDL_calloc_func calloc_;
    SDL_realloc_func realloc_;
    SDL_free_func free_;
};

// Writes the low bytes of the value, highest first. Negative values come out in two's complement:
// -200 in two bytes is FF 38.
std::string bigEndian(int value, int count) {
    std::string bytes;
    for (int shift = 8 * (count - 1); shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xFF);
    return bytes;
}

std::string shorts(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values)
        bytes += bigEndian(value, 2);
    return bytes;
}

/// A glyph of one rectangle, in units of the em.
struct Outline {
    char32_t character;
    int left, bottom, right, top, advance;
};

const Outline kSaneOutlines[] = {
    {'H', 60, 0, 640, 700, 700}, {'A', 20, 0, 660, 700, 680}, {'W', 10, 0, 990, 700, 1000}};

/// Rectangles in place of letters, and lines 800 units above the baseline and 200 below it.
std::string rectangleFont(std::vector<Outline> outlines) {
    // The character map's segments have to be in ascending order of character, and glyph numbers
    // follow the same order.
    std::ranges::sort(outlines, {}, &Outline::character);
    // Glyph 0 is the one for missing characters, hence one more than the outlines. The map
    // likewise needs a closing segment for 0xFFFF, whose delta of 1 wraps round to glyph 0.
    const int glyphs = static_cast<int>(outlines.size()) + 1, segments = glyphs;
    // The two equal offsets make glyph 0 empty; after them the loop adds the end of each glyph,
    // which is also the start of the next.
    std::string glyf, loca = bigEndian(0, 4) + bigEndian(0, 4), hmtx = shorts({0, 0});
    std::string ends, starts, deltas, offsets;
    for (int id = 1; const auto& [character, left, bottom, right, top, advance] : outlines) {
        // One contour of four points on the curve, each a pair of 16-bit steps from the one before.
        glyf += shorts({1, left, bottom, right, top, 3, 0}) + std::string(4, '\x01') +
                shorts({left, 0, right - left, 0, bottom, top - bottom, 0, bottom - top});
        // Each glyph takes 34 bytes, so the offsets run 34, 68, 102. They are four bytes wide
        // because the head table declares the long format.
        loca += bigEndian(static_cast<int>(glyf.size()), 4);
        hmtx += shorts({advance, left});
        // Every letter is a segment of its own, starting and ending at the same character. The
        // fields have 16 bits, so a character has to be below 0xFFFF.
        ends += shorts({static_cast<int>(character)});
        starts += shorts({static_cast<int>(character)});
        // The reader adds this to the character modulo 65536 to get the glyph: for A, 65 and glyph
        // 1, it is -64, stored as FFC0, and 65 + 0xFFC0 wraps to 1.
        deltas += shorts({id++ - static_cast<int>(character)});
        offsets += shorts({0});
    }
    // The search hints are left out: SDL_ttf looks a character up without them.
    const std::string format4 = shorts({4, 16 + 8 * segments, 0, 2 * segments, 0, 0, 0}) + ends + shorts({0xFFFF, 0}) +
                                starts + shorts({0xFFFF}) + deltas + shorts({1}) + offsets + shorts({0});
    // Kept in alphabetical order of tag, as the font's directory is written in this order and has
    // to be sorted.
    const std::pair<const char*, std::string> tables[] = {
        {"cmap", shorts({0, 1, 3, 1}) + bigEndian(12, 4) + format4},
        {"glyf", glyf},
        {"head", bigEndian(0x10000, 4) + bigEndian(0x10000, 4) + bigEndian(0, 4) + bigEndian(0x5F0F3CF5, 4) +
                     shorts({0xB, kUnitsPerEm}) + std::string(16, '\0') + shorts({0, -200, 1000, 800, 0, 8, 2, 1, 0})},
        {"hhea", bigEndian(0x10000, 4) + shorts({800, -200, 0, 1000, 0, 0, 1000, 1, 0, 0, 0, 0, 0, 0, 0, glyphs})},
        {"hmtx", hmtx},
        {"loca", loca},
        {"maxp", bigEndian(0x10000, 4) + shorts({glyphs, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    const int count = std::ssize(tables);
    // The three numbers after the count are search hints derived from it: for six tables the
    // largest power of two is 4, giving 16 * 4 = 64, its logarithm 2, and the remainder 96 - 64 =
    // 32. They hold for four to seven tables.
    std::string directory = bigEndian(0x10000, 4) + shorts({count, 64, 2, 16 * count - 64}), data;
    for (const auto& [tag, bytes] : tables) {
        // Offsets count from the start of the file, past the 12-byte header and 16 bytes for each
        // entry: the first of six tables starts at 108. The checksum is left at 0.
        directory += tag + bigEndian(0, 4) + bigEndian(12 + 16 * count + static_cast<int>(data.size()), 4) +
                     bigEndian(static_cast<int>(bytes.size()), 4);
        // Pads to a multiple of four, so that the next table starts aligned: 102 bytes get 2 more.
        // The length in the directory leaves the padding out.
        data += bytes + std::string(-bytes.size() % 4, '\0');
    }
    return directory + data;
}

std::string realFont() {
    std::ostringstream bytes;
    bytes << std::ifstream(kRealFont, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The real font, claiming 16 units to the em where it has 2048: its glyphs come out 128 times too large.
std::string fontOfAWrongSize() {
    std::string bytes = realFont();
    // The casts keep bytes above 127 from being sign-extended when they are combined.
    const int tables = static_cast<unsigned char>(bytes[4]) << 8 | static_cast<unsigned char>(bytes[5]);
    for (int table = 0; table < tables; ++table) {
        // An entry holds tag, checksum, offset and length, four bytes each, so the table's offset
        // is at byte 8. The units to the em are 18 bytes into the head table.
        const std::string_view entry = std::string_view(bytes).substr(12 + 16 * table, 16);
        if (entry.starts_with("head")) {
            int offset = 0;
            for (const char byte : entry.substr(8, 4))
                offset = offset << 8 | static_cast<unsigned char>(byte);
            bytes.replace(offset + 18, 2, bigEndian(16, 2));
        }
    }
    return bytes;
}

// Draws at 80 pixels to the unit and asks for a pixel more than half opaque, so a faint trace does
// not count as a letter.
bool hasInk(Fonts& fonts, std::string_view text) {
    Surface surface({0, 0, 400, 100});
    fonts.draw(surface, kName, text, {.a = 80, .d = 80});
    return std::ranges::any_of(surface.pixels(), [](const Rgba& pixel) { return pixel.a > 0.5f; });
}

// H and A stay sound, so the face itself is accepted and only W is in question.
std::vector<Outline> withW(Outline w) {
    return {kSaneOutlines[0], kSaneOutlines[1], w};
}

TEST(Fonts, AReplacementDrawsItsOwnLetters) {
    for (const std::string& bytes : {realFont(), rectangleFont({std::begin(kSaneOutlines), std::end(kSaneOutlines)})}) {
        const OneFont file(bytes);
        const RefusedBuffers refused;
        Fonts fonts;
        testing::internal::CaptureStderr();
        EXPECT_GT(fonts.width(kName, "WAH"), 1.5f);
        // A width unlike the built-in font's shows that the replacement was not silently passed
        // over.
        EXPECT_NE(fonts.width(kName, "WAH"), fonts.width("", "WAH"));
        EXPECT_TRUE(hasInk(fonts, "WAH"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_LT(largestRequest, kMostGranted);
    }
}

// In the faces made of rectangles only H is wrong, yet the whole face is given up, and every
// letter then has the built-in width.
TEST(Fonts, AFaceDrawnFarBeyondItsSizeIsPassedOverBeforeAnyGlyphIsMade) {
    const struct {
        const char* name;
        std::string bytes;
    } faces[] = {
        {"a wrong size in its header", fontOfAWrongSize()},
        // The game scales a face by its capitals, and would draw the other letters scores of times too large or small.
        {"capitals a unit tall", rectangleFont({{'H', 60, 0, 640, 1, 700}, kSaneOutlines[1], kSaneOutlines[2]})},
        {"capitals below the baseline", rectangleFont({{'H', 60, -700, 640, -10, 700}, kSaneOutlines[1]})},
        {"capitals five ems tall", rectangleFont({{'H', 60, 0, 640, 5000, 700}, kSaneOutlines[1]})},
    };
    for (const auto& [name, bytes] : faces) {
        const OneFont file(bytes);
        const RefusedBuffers refused;
        Fonts fonts;
        testing::internal::CaptureStderr();
        EXPECT_EQ(fonts.width(kName, "WAH"), fonts.width("", "WAH")) << name;
        EXPECT_TRUE(hasInk(fonts, "WAH")) << name;
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr("cannot read the font OMNIBLACK_demo.otf; using the built-in one"))
            << name;
        EXPECT_LT(largestRequest, kMostGranted) << name;
    }
}

TEST(Fonts, AGlyphDrawnFarBeyondTheSizeIsTheBuiltInOne) {
    const struct {
        const char* name;
        Outline w;
    } glyphs[] = {
        {"a hundred ems square", {'W', 0, 0, 30000, 30000, 1000}},
        {"of a small box far above the line", {'W', 0, 30000, 900, 30700, 1000}},
        {"of a small box far to the right", {'W', 30000, 0, 30900, 700, 1000}},
        {"advancing thirty ems", {'W', 10, 0, 990, 700, 30000}},
    };
    for (const auto& [name, w] : glyphs) {
        const OneFont file(rectangleFont(withW(w)));
        const RefusedBuffers refused;
        Fonts fonts;
        testing::internal::CaptureStderr();
        // Mixes the two fonts in one text: A keeps the replacement's width, and each W takes the
        // built-in one. The next check makes sure that A's two widths differ, without which this
        // sum would prove little.
        EXPECT_FLOAT_EQ(fonts.width(kName, "WAW"), fonts.width(kName, "A") + 2 * fonts.width("", "W")) << name;
        EXPECT_NE(fonts.width(kName, "A"), fonts.width("", "A")) << name;
        EXPECT_TRUE(hasInk(fonts, "W")) << name;
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_THAT(warnings, HasSubstr("the font OMNIBLACK_demo.otf draws W far beyond its size")) << name;
        // W is measured and drawn several times but may be reported once. Were there no line
        // break, npos + 1 would be 0 and the search would cover the whole text, warning included,
        // and fail.
        EXPECT_THAT(warnings.substr(warnings.find('\n') + 1), Not(HasSubstr("font"))) << name;
        EXPECT_LT(largestRequest, kMostGranted) << name;
    }
}

} // namespace
} // namespace quillan::art

/*
 * Reads colours from text. A gradient is split into stops, each stop is peeled of its adjustments
 * from the right, and what remains is a hex number, a name or "none". A failure at any step comes
 * back as an empty result, and reporting it is left to the caller.
 */
#include "platform/art/palette.h"

#include <charconv>

#include "platform/art/passage.h"

namespace quillan::art {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Red, green and blue from the highest byte down, without alpha; readPlainColor adds full alpha
// when a name is found.
constexpr NamedColor kNamedColors[] = {
    {"white", 0xffffff},  {"black", 0x1c1720},     {"grey", 0x9a9ca5},     {"silver", 0xd5dbe2},  {"steel", 0xaab7c4},
    {"slate", 0x62738a},  {"charcoal", 0x3d3f4a},  {"red", 0xec4638},      {"crimson", 0xcf2244}, {"maroon", 0x86243a},
    {"coral", 0xff7a5e},  {"salmon", 0xfb9c86},    {"pink", 0xff9cc2},     {"rose", 0xf2618c},    {"magenta", 0xdc3fa8},
    {"purple", 0x8f4fd0}, {"violet", 0xa977ee},    {"lavender", 0xcdb9f5}, {"indigo", 0x5050be},  {"navy", 0x27396f},
    {"blue", 0x3389ec},   {"sky", 0x84d0fa},       {"cyan", 0x3ad2e6},     {"teal", 0x1fab9f},    {"mint", 0x9de8c4},
    {"green", 0x4fbb46},  {"lime", 0xa4dc3c},      {"olive", 0x8f9636},    {"forest", 0x27773f},  {"yellow", 0xffdb3d},
    {"gold", 0xf9bd24},   {"amber", 0xffa81e},     {"orange", 0xff8a26},   {"peach", 0xffcda4},   {"cream", 0xfff2d2},
    {"ivory", 0xfffbef},  {"beige", 0xeddcb9},     {"tan", 0xd9ac74},      {"sand", 0xf0d398},    {"wood", 0xcd8f50},
    {"brown", 0x925a30},  {"chocolate", 0x603620}, {"coffee", 0x4d2e1e},   {"caramel", 0xd48a36}, {"copper", 0xc9703f},
    {"brick", 0xbb5238},
};

Rgba unpack(std::uint32_t rgba) {
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Rgba::of({byte(24), byte(16), byte(8), byte(0)});
}

// Up to four digits are doubled and a missing alpha becomes "ff": "f80" turns into "ff8800ff", and
// "f808" into "ff880088". Any other length is refused, and so is a character that is no hex digit,
// as the parser then stops before the end.
std::optional<Rgba> readHex(std::string_view written) {
    std::string digits;
    for (const char digit : written)
        digits.append(written.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6)
        digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return unpack(rgba);
}

std::optional<Rgba> readPlainColor(std::string_view text) {
    if (text.starts_with('#'))
        return readHex(text.substr(1));
    if (text == "none")
        return Rgba{};
    for (const NamedColor& named : kNamedColors)
        if (named.name == text)
            return unpack(named.rgb << 8 | 0xff);
    return std::nullopt;
}

} // namespace

std::optional<Rgba> readColor(std::string_view text) {
    // Splitting at the last sign makes the recursion apply adjustments from left to right:
    // "red-20/50" is red, darkened by 20 percent, then scaled to half.
    const std::size_t sign = text.find_last_of("+-/");
    if (sign == text.npos)
        return readPlainColor(text);
    const auto base = readColor(text.substr(0, sign));
    const auto percent = toNumber(text.substr(sign + 1));
    if (!base || !percent)
        return std::nullopt;
    // Shares above 100 percent count as 100.
    const float share = clampUnit(*percent / 100);
    // The slash scales all four channels together, which fades a premultiplied colour without
    // changing its hue.
    return text[sign] == '+' ? base->lighter(share) : text[sign] == '-' ? base->darker(share) : *base * share;
}

std::vector<Rgba> readGradient(std::string_view text) {
    std::vector<Rgba> stops;
    for (const std::string_view stop : splitAt(text, '>')) {
        const auto color = readColor(stop);
        // One bad stop spoils the whole gradient, so callers can take an empty list as the sign of
        // an error.
        if (!color)
            return {};
        stops.push_back(*color);
    }
    return stops;
}

} // namespace quillan::art

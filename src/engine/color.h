/*
 * An 8-bit RGBA colour, opaque white by default, whose helpers return changed copies.
 */
#pragma once

#include <cstdint>

namespace quillan {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // The cast keeps the low eight bits, so an alpha of 256 would wrap to 0.
    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }
    /// This colour seen through an opacity of 0 to 255.
    constexpr Color faded(int opacity) const { return withAlpha(a * opacity / 255); }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};

} // namespace quillan

#pragma once

#include <algorithm>

#include "engine/color.h"

namespace quillan::art {

/// A colour from 0 to 1 with premultiplied alpha. The default is transparent.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Rgba of(Color color) {
        return Rgba{color.r / 255.f, color.g / 255.f, color.b / 255.f, 1} * (color.a / 255.f);
    }
    static constexpr Rgba grey(float level) { return {level, level, level, 1}; }

    constexpr Rgba operator+(Rgba other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Rgba operator-(Rgba other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Rgba operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Rgba over(Rgba below) const { return *this + below * (1 - a); }
    constexpr Rgba mixed(Rgba other, float share) const { return *this + (other - *this) * share; }
    /// `other` laid on this colour only where it is: its alpha stays.
    constexpr Rgba coated(Rgba other) const { return other * a + *this * (1 - other.a); }
    constexpr float luma() const { return 0.3f * r + 0.59f * g + 0.11f * b; }
    constexpr Rgba lighter(float share) const { return coated(grey(1) * share); }
    /// Shades lean towards a deeper hue, as painted ones do, rather than towards mud.
    constexpr Rgba darker(float share) const {
        const float peak = std::max({r, g, b, 1e-6f});
        const auto shade = [&](float channel) { return channel * (1 - share) * (1 - share * (1 - channel / peak)); };
        // Yellow would turn olive, so it also leans towards orange.
        const float yellowness = std::max(std::min(r, g) - b - 4 * std::max(g - r, 0.f), 0.f) / peak;
        return {shade(r), shade(g) * (1 - 0.55f * share * yellowness), shade(b), a};
    }

    constexpr Color toColor() const {
        const auto byte = [](float level) {
            return static_cast<std::uint8_t>(std::clamp(level, 0.f, 1.f) * 255 + 0.5f);
        };
        const float straighten = a > 1e-6f ? 1 / a : 0;
        return {byte(r * straighten), byte(g * straighten), byte(b * straighten), byte(a)};
    }
};

constexpr float clampUnit(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

} // namespace quillan::art

#pragma once

#include <optional>

#include "platform/art/surface.h"

namespace quillan::art {

/// What is done to a layer once it is drawn. Lengths are in points, shares from 0 to 1.
struct Effects {
    enum class Doneness { Cooked, Raw, Burnt };

    Doneness doneness = Doneness::Cooked;
    bool greyed = false;
    std::optional<Rgba> tint;
    std::optional<Rgba> fill;
    float light = 0;
    float dark = 0;
    Rgba line;
    float lineWidth = 0;
    float blur = 0;
    float shadow = 0;
    std::optional<Rgba> glow;
    float opacity = 1;
    Blend blend = Blend::Over;

    bool recolors() const { return doneness != Doneness::Cooked || greyed || tint || fill || light > 0 || dark > 0; }
    bool any() const;
    /// How far they spread beyond the layer.
    float reach() const;
    /// All but the blend, which is for whoever puts the surface on another.
    void apply(Surface& surface, float scale) const;
};

inline constexpr float kGlowReach = 8;

/// Lays a border of `width` pixels around all that is drawn.
void addOutline(Surface& surface, Rgba color, float width);

} // namespace quillan::art

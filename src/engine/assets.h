#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace quillan {

struct ParticleStyle;
struct SkeletonData;

/// All that the engine knows of a picture. The pixels are the platform's business.
struct Picture {
    std::string name;
    Size size;
    /// It has a size and draws nothing: a touch area, say.
    bool blank = false;
};

/// The 128 bits that unlock compressed sprite sheets.
using SheetKey = std::array<std::uint32_t, 4>;

/// Where pictures, particle styles, skeletons and font metrics come from. What it returns lives as long as it does;
/// an unknown name gives null. This base knows no names.
class Assets {
public:
    virtual ~Assets() = default;

    virtual const Picture* picture(std::string_view) { return nullptr; }
    virtual const ParticleStyle* particles(std::string_view) { return nullptr; }
    /// By the name of its ".json" file.
    virtual const SkeletonData* skeleton(std::string_view) { return nullptr; }
    /// The size of one line of UTF-8 text at font size 1. The height does not depend on the text.
    virtual Size measure(std::string_view /*font*/, std::string_view text) { return {text.size() * 0.5f, 1}; }

    virtual void setSheetKey(const SheetKey&) {}
    /// Announces that the pictures of a sprite sheet are about to be used, or no longer are.
    virtual void addSheet(std::string_view) {}
    virtual void removeSheet(std::string_view) {}
    /// A good moment to free the pixels that are not on screen.
    virtual void releaseUnused() {}
};

Assets& assets();
/// Hands in the platform's assets, which the caller keeps alive; null takes them out again.
void setAssets(Assets* source);

} // namespace quillan

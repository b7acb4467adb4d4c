/*
 * Sorts asset names by their ending alone; the match is case-sensitive, and a name with none of
 * the listed endings counts as a picture.
 */
#pragma once

#include <string_view>

namespace quillan {

enum class AssetKind { Picture, Figure, Particles, Sound };

constexpr AssetKind kindOfAsset(std::string_view name) {
    if (name.ends_with(".json"))
        return AssetKind::Figure;
    if (name.ends_with(".plist"))
        return AssetKind::Particles;
    if (name.ends_with(".mp3") || name.ends_with(".wav") || name.ends_with(".ogg"))
        return AssetKind::Sound;
    return AssetKind::Picture;
}

} // namespace quillan

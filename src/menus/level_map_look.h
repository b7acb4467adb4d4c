#pragma once

namespace quillan {

/// What differs between the restaurants' level maps.
struct LevelMapLook {
    /// In English.
    const char* title;
    /// The squares that the pictures on the upgrade cards are fitted to.
    float foodPictureSide = 130;
    float kitchenPictureSide = 150;
};

/// The running restaurant's.
const LevelMapLook& levelMapLook();

} // namespace quillan

#pragma once

namespace quillan {

/// The squares that the pictures on a restaurant's upgrade cards are fitted to.
struct UpgradePictureSides {
    float food = 130;
    float kitchen = 150;
};

UpgradePictureSides upgradePictureSides(int truck);

} // namespace quillan

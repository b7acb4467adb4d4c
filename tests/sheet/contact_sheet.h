#pragma once

#include <span>

#include "platform/art/art_assets.h"

namespace quillan {

/// Draws the named pictures, figures and particle styles side by side, each in a labelled cell `cell` pixels wide.
/// With `poses`, a figure gets a further cell for each of its animations.
Bitmap drawContactSheet(ArtAssets& art, std::span<const std::string> names, int cell, bool poses);

} // namespace quillan

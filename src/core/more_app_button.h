#pragma once

#include "engine/layer.h"
#include "engine/sprite.h"

namespace quillan {

/// The place of the button for the maker's other apps. No promotion fills it, so it stays hidden and takes no touches;
/// building it tells the shell that the main menu is not showing.
class MoreAppBTNCommon : public Layer {
public:
    explicit MoreAppBTNCommon(Vec2 buttonAt = kParked);

    Sprite* const button;
};

} // namespace quillan

#pragma once

#include "restaurants/shared/kitchen.h"

namespace quillan {

/// Taps reach the station through an unseen box, the standard one scaled and turned, in place of its own picture.
inline void addTapArea(Kitchen& kitchen, Station* station, Vec2 at, Vec2 scale, float rotation = 0) {
    Sprite* area = addSprite(&kitchen, "CHT1GrillTouch.png", {.at = at, .rotation = rotation, .hidden = true});
    area->setScale(scale.x, scale.y);
    station->setTouchAreas({area});
}

} // namespace quillan

#pragma once

#include "restaurants/looks/phases.h"

namespace quillan {

/// One bottle and one glass under it, which stand for all the glasses that are filling. Those stay out of sight until
/// they are full.
struct BottlePourLook {
    /// The bottle on its stand, and the open one that takes its place.
    Node* resting;
    Node* open;
    Vec2 standsAt;
    Vec2 poursAt;
    float tilt;

    /// The layers of the glass under the bottle, one of which is the drink.
    Sprites glass;
    Sprite* drink;
    /// When the drink shows, it takes this long to rise.
    Timing rising;
    ParticleSystem* stream;
    ParticleSystem* bubbles;
    const char* sound;
    Timing soundLasts{1};
    /// Called when the stream meets the glass.
    std::function<void()> onSplash;
};

void showBottlePour(const std::vector<Station*>& glasses, const BottlePourLook& look);

} // namespace quillan

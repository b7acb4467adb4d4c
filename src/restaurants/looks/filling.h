#pragma once

// How a cup, a glass or a bowl fills.

#include "restaurants/looks/phases.h"

namespace quillan {

struct RiseLook {
    /// The liquid at its full height, which is also its stencil.
    const char* picture;
    Vec2 at;
    /// From where it rises.
    Vec2 emptyOffset;
    Timing after{0};
    Timing lasting{1};
    int depth = 0;
};

/// Liquid rises in the glass behind a stencil, and stays until it is taken. Returns the liquid.
Sprite* showRise(Station* glass, const RiseLook& look);
/// The contents grow from `empty` to their full size while the cup fills.
void showFilling(Station* cup, Node* contents, Vec2 empty = {1, 0});
/// The contents are out of sight until they spring up, `after` the filling has started.
void springUpWhenFilled(Station* cup, Node* contents, Timing after);
/// A cup jumps when it is full.
void hopWhenReady(Station* cup, float seconds);
/// Calls `begin` when one of the idle cups starts to fill, and `end` when the last of them is full.
void whileAnyFills(const std::vector<Station*>& cups, Station::Listener begin, std::function<void()> end);

} // namespace quillan

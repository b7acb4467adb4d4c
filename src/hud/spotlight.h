#pragma once

#include "engine/node.h"

namespace quillan {

class ProgressTimer;
class Sprite;

/// A veil over the whole screen with one round hole, and a ring that fills around it.
class Spotlight : public Node {
public:
    Spotlight();

    void moveTo(Vec2 spot, Vec2 scale);
    /// Closes in on the spot from far wider.
    void closeIn();
    void fillRing();

    // The hole as it comes to rest.
    Rect hole() const;
    bool shinesOn(Vec2 point) const;

private:
    Sprite* stencil_;
    ProgressTimer* ring_;
    Vec2 restingScale_;
};

} // namespace quillan

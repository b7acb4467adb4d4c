#pragma once

#include "engine/layer.h"

namespace quillan {

/// The art table of the showcase and of the drawing benchmark.
extern const char* const kShowcaseArt;

/// A screen with every kind of node on it.
class Showcase : public Layer {
public:
    static constexpr Vec2 kButtonAt{990, 90};

    Showcase();

    int taps = 0;
    int backKeys = 0;

    void onBackKey() override { ++backKeys; }

private:
    void addSprites();
    void addTimers();
    void addLabels();
    void addClips();
    void addContainers();
    void addFigures();
};

} // namespace quillan

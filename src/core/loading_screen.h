#pragma once

#include "engine/layer.h"

namespace quillan {

inline constexpr int kLoadingScreenDepth = 10000;
inline constexpr int kLoadingScreenTag = 9898;

/// Covers a screen until its caller replaces the scene, and swallows every touch meanwhile.
///
/// With `isNavigateToLevelScreen` set it shows nothing: it asks for a full-screen ad and goes to the world map itself.
class LoadingScreen : public Layer {
public:
    LoadingScreen();

    bool onTouchesBegan(const Touch&) override { return true; }

private:
    void leaveThroughAd();
    void cover();
    void createTitle();
    void addProgressText();
    void addNextTip();
};

LoadingScreen* addLoadingScreen(Node* screen, int tag = kNoTag);

} // namespace quillan

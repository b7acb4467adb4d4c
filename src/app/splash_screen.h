#pragma once

#include "engine/layer.h"

namespace quillan {

/// The first scene: a picture, behind which the default configuration runs, and then the main menu.
class SplashScreen : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<SplashScreen>(); }
    SplashScreen();

private:
    void RunMyScene();
};

} // namespace quillan

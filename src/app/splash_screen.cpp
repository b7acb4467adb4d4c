/*
 * Shows a picture, then runs the default configuration before the main menu opens, so that the
 * menu finds its stored defaults in place.
 */
#include "app/splash_screen.h"

#include "app/default_configuration.h"
#include "core/ms_sprite.h"
#include "core/navigation.h"

namespace quillan {

SplashScreen::SplashScreen() {
    addSprite(this, "Splash.png", kScreenCentre);
    scheduleOnce("RunMyScene", 1, [this] { RunMyScene(); });
}

void SplashScreen::RunMyScene() {
    InitDefaultConfiguration();
    after(0.1f, [] { navigation.mainMenu.go(); });
}

} // namespace quillan

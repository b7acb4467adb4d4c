/*
 * Creates the sprite in the initialiser list, since `button` is const, then notifies the shell.
 */
#include "core/more_app_button.h"

#include "core/demo_class.h"

namespace quillan {

MoreAppBTNCommon::MoreAppBTNCommon(Vec2 buttonAt)
    : button(add<Sprite>({.at = buttonAt, .depth = 20, .scale = 0.9f, .hidden = true})) {
    demoClass::VYXPromotion_ShowHomeScreenPopup(false);
}

} // namespace quillan

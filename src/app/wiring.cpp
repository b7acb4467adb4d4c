#include "app/wiring.h"

#include "core/navigation.h"
#include "menus/main_screen.h"

namespace quillan {

void wireNavigation() {
    navigation.mainMenu.leadTo(MainScreenNew::createScene);
}

} // namespace quillan

/*
 * Connects each entry of the navigation table to the scene or layer that it opens, so that code
 * elsewhere can go to a screen through `navigation` without including its class.
 * `GameApplication::launch` calls this before it creates the first scene.
 */
#include "app/wiring.h"

#include "core/navigation.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "menus/new_country_sceen.h"
#include "menus/rate_us.h"
#include "menus/ui_top_panel.h"
#include "restaurants/roster.h"
#include "rewards/free_bowl_gift.h"
#include "rewards/shop_screen.h"
#include "upgrades/decoration_screen.h"
#include "upgrades/dining_room.h"
#include "upgrades/recipe_screen.h"

namespace quillan {

void wireNavigation() {
    navigation.mainMenu.leadTo(MainScreenNew::createScene);
    navigation.worldMap.leadTo(NewCountrySceen::createScene);
    navigation.menuBar.leadTo<UI_TopPanel>();
    navigation.recipeBook.leadTo<RecipeScreen>();
    navigation.decoration.leadTo<NewDecorationScreen>();
    navigation.restaurant.leadTo(createRestaurantScene);
    navigation.shop.leadTo<ShopScreen>();
    navigation.freeBowlGift.leadTo<FreeBowlGift>();
    // A plain layer type is not enough here: the map has to be added to the result screen first
    // and then opened with `OpenForLevelCmplt`.
    navigation.kitchenUpgrades.leadTo([](Node* resultScreen, const Placement& placement) {
        auto* map = resultScreen->add<LevelScreen1>(placement);
        map->OpenForLevelCmplt();
        return map;
    });
    navigation.rateUs.leadTo<RateUS>();
}

} // namespace quillan

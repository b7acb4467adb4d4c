/*
 * Puts an item's picture on a sprite and, where the dish has frames, loops them at a tenth of a
 * second each.
 */
#include "play/dish_picture.h"

#include "catalogue/recipes.h"
#include "catalogue/restaurant.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace quillan {
namespace {

constexpr float kSecondsPerFrame = 0.1f;

} // namespace

void showDish(Sprite& sprite, int item, bool burnt) {
    sprite.stopActions();
    sprite.setTexture(getItemImageName(item, burnt));
}

bool animateDish(Sprite& sprite, int item) {
    const Dish* dish = findRunningDish(item);
    if (!dish || dish->frames.empty())
        return false;
    // The loop runs until the sprite's actions are stopped, as `showDish` does.
    sprite.run(act::forever(act::animate({dish->frames.begin(), dish->frames.end()}, kSecondsPerFrame)));
    return true;
}

} // namespace quillan

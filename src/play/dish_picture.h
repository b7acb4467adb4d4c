#pragma once

namespace quillan {

class Sprite;

/// Makes the sprite show an item of the running restaurant, and stops whatever it did before.
void showDish(Sprite& sprite, int item, bool burnt = false);

/// Starts the item's frame animation on the sprite and says whether it has one.
bool animateDish(Sprite& sprite, int item);

} // namespace quillan

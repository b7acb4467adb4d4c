/*
 * Looks at each listed station once, at the call, and adds a padlock beside it, under the same
 * parent, if it is not open.
 */
#include "restaurants/looks/padlocks.h"

#include "core/ms_sprite.h"

namespace quillan {

void padlockUnbought(const Kitchen& kitchen, std::initializer_list<int> identities) {
    for (const int identity : identities) {
        const Station& station = kitchen.station(identity);
        if (!station.isOpen())
            addSprite(station.parent(), kPadlock, {.at = station.box().centre(), .depth = station.depth()});
    }
}

} // namespace quillan

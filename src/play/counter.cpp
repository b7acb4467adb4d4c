/*
 * Answers whether the counter has room and draws a free place at random. Drawing does not mark the
 * place as taken.
 */
#include "play/counter.h"

#include <algorithm>

#include "engine/random.h"

namespace quillan {

std::vector<Vec2> CustomerPOSGL;

bool isCounterFullGL() {
    return std::ranges::count(CounterStateGL, false) == 0;
}

int getAvailCounterPlaceGL() {
    if (isCounterFullGL())
        return kNoPlace;
    // Draws again until it hits a free place, which ends only because a full counter has returned
    // above.
    for (;;)
        if (const int place = randomBelow(kCounterPlaces); !CounterStateGL[place])
            return place;
}

} // namespace quillan

#pragma once

#include "restaurants/looks/motions.h"
#include "restaurants/shared/station.h"

namespace quillan::berlin {

/// How a tray of pieces answers a tap: it widens, and the pieces jump in turn.
struct Jolt {
    float widensTo = 1.1f;
    float secondsEachWay = 0.1f;
    Sprites pieces;
    float firstAfter = 0;
    float height = 15;
};

inline void joltWhenTapped(Station* tray, Jolt jolt) {
    tray->on(Event::Tapped, [tray, jolt = std::move(jolt)] {
        tray->run(bump({jolt.widensTo, 1}, jolt.secondsEachWay));
        runInTurn(jolt.pieces, 0.1f, later(jolt.firstAfter, act::hop(0.2f, jolt.height)));
    });
}

} // namespace quillan::berlin

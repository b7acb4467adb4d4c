#pragma once

#include <bitset>
#include <optional>

#include "support/bot/outlook.h"

// How a dish can be got into the chef's hand, worked out from the stations' duties alone.

namespace quillan::bot {

/// A tap that can be made now.
struct Move {
    enum Kind { Start, Take, Top, Serve, Discard };

    Kind kind;
    Station* station;
    /// The slot that a start fills.
    const Station* onto = nullptr;
    /// How soon food burns without it.
    float burnsIn = kNever;
};

/// The food and the free slots that are spoken for.
struct Claims {
    std::bitset<64> stations;
    std::bitset<8> hand;

    bool has(const Station& station) const { return stations[station.getIdentity()]; }
    Claims with(const Station& station) const { return {std::bitset(stations).set(station.getIdentity()), hand}; }
};

struct Route {
    /// Roughly the seconds that are left. What has been begun is always cheaper than a new start.
    float cost = 0;
    /// Those that it was given, and its own.
    Claims claims;
    /// The thing is where it was asked for, or on its way there with no further tap.
    bool arrived = false;
    std::vector<Move> moves;
};

/// The cheapest way that leaves claimed things alone. None while the dish can neither be found nor started.
std::optional<Route> routeTo(const Outlook& outlook, int item, const Claims& claims);
/// For an item that the chef holds already.
std::optional<Route> heldRoute(const Outlook& outlook, int item, const Claims& claims);

} // namespace quillan::bot

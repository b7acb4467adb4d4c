/*
 * Works backwards from a wanted dish to the taps that would bring it into the chef's hand, and
 * keeps the cheapest way. The search for the hand builds on a second one, which asks how food gets
 * onto a slot or plate, and both go back stage by stage. A route then grows from its earliest step
 * to its last, adding up cost and claims, while only taps whose turn has come become moves. The
 * outlook is just read, so a caller must pass the claims of one route on to the next search.
 */
#include "support/bot/routes.h"

#include <algorithm>
#include <utility>

namespace quillan::bot {
namespace {

constexpr int kAnyFood = -1;
/// No dish has more stages; it ends the search where pairs form a circle.
constexpr int kMostStages = 7;

// Waiting is cheap beside a new start: food that is due in 10 seconds costs about 2, a start 8.
constexpr float kTapCost = 1;
constexpr float kWaitCostPerSecond = 0.2f;
constexpr float kStartCost = 8;
// Added to the start that follows: filling a free slot costs 8, one that must be cleared 28 and a
// blocked one 33, so a free slot wins.
constexpr float kClearingCost = 20;
constexpr float kBlockedCost = 25;
/// The dish that food goes onto is fetched this long before the food is ready.
constexpr float kFetchAheadSeconds = 1;

using Found = std::optional<Route>;

void keepCheaper(Found& best, Found other) {
    // On equal cost the one found first stays, so the order of the stations decides.
    if (other && (!best || other->cost < best->cost))
        best = std::move(other);
}

/// The route with one more tap at its end, which is a move only if its time has come.
Route followedBy(Route route, float cost, const Move& move, bool possible) {
    route.cost += cost;
    // The first tap that is added clears `arrived`, so later ones raise the cost without becoming
    // moves. For a dish still to be started and then picked up, the start is a move and costs 8;
    // the pick-up adds 1 and no move.
    if (std::exchange(route.arrived, false) && possible)
        route.moves.push_back(move);
    return route;
}

/// Both routes; `second` has been found with the claims of `first`.
Route joined(const Route& first, Route second) {
    // The claims of `second` already contain those of `first`, so they stay as they are. The moves
    // of both are kept, since neither part has to wait for the other.
    second.cost += first.cost;
    second.arrived = second.arrived && first.arrived;
    second.moves.insert(second.moves.end(), first.moves.begin(), first.moves.end());
    return second;
}

class Search {
public:
    explicit Search(const Outlook& outlook, int stage = 0) : outlook_(outlook), stage_(stage) {}

    Found intoHand(int item, const Claims& claims) const {
        Found best = heldRoute(outlook_, item, claims);
        // Held items are looked up before the depth is tested, so at the last stage only what is
        // already in the hand gives a route.
        if (best || stage_ > kMostStages)
            return best;
        for (Station* station : outlook_.stations()) {
            const Duty& duty = station->duty();
            if (duty.role == Role::Source)
                continue;
            // A topping can be taken as an item of its own only while a tap on it would apply no
            // pair; otherwise the tap would change a held dish instead.
            if (duty.role == Role::Dispenser && duty.dish == item)
                keepCheaper(best, dispensed(*station, claims));
            else if (duty.role == Role::Topping && duty.dish == item && !outlook_.pairAppliedBy(*station))
                keepCheaper(best, dispensed(*station, claims));
            else if (holdsFood(duty.role) && duty.pairs.empty())
                keepCheaper(best, pickedUp(*station, item, claims));
            // Food on a slot with pairs is not picked up by itself. It has to go onto a held base,
            // as a topping does.
            for (const ToppingPair& pair : duty.pairs)
                if (pair.topped == item)
                    keepCheaper(best, duty.role == Role::Topping ? topped(*station, pair, claims)
                                                                 : servedOnto(*station, pair, claims));
        }
        return best;
    }

private:
    static bool holdsFood(Role role) {
        return role == Role::Slot || role == Role::Hearth || role == Role::StoragePlate;
    }
    Search earlier() const { return Search(outlook_, stage_ + 1); }
    bool isReady(const Station& station) const { return outlook_.at(station).state == Stock::Ready; }
    // A tap applies the one pair that the outlook names, so a route through another pair of the
    // same station has to wait.
    bool applies(const Station& station, const ToppingPair& pair) const {
        const ToppingPair* applied = outlook_.pairAppliedBy(station);
        return applied && *applied == pair;
    }

    Route dispensed(Station& dispenser, const Claims& claims) const {
        const bool atHand = isReady(dispenser) && !claims.has(dispenser) && !outlook_.at(dispenser).touched;
        // A dispenser that is claimed, touched or not ready still gives a route, at 2 instead of
        // 1.5, but no move.
        return followedBy({.claims = claims.with(dispenser), .arrived = true}, (atHand ? 1.5f : 2) * kTapCost,
                          {Move::Take, &dispenser}, atHand);
    }

    Found pickedUp(Station& slot, int item, const Claims& claims) const {
        const Found food = onto(slot, item, claims);
        if (!food)
            return std::nullopt;
        // A hearth hands its load to a shelf: by itself, or at a tap once there is room.
        const bool canHandOver = std::ranges::any_of(slot.duty().feeds, std::mem_fn(&Station::isFree));
        const bool isHearth = slot.duty().role == Role::Hearth;
        return followedBy(*food, (isHearth ? 2 : 1) * kTapCost,
                          {.kind = Move::Take, .station = &slot, .burnsIn = outlook_.at(slot).burnsIn},
                          (!isHearth || canHandOver) && isReady(slot));
    }

    Found topped(Station& topping, const ToppingPair& pair, const Claims& claims) const {
        const Found base = owns(pair.topped) ? earlier().intoHand(pair.base, claims) : std::nullopt;
        if (!base)
            return std::nullopt;
        // If the base is not in the hand yet, this tap only adds its cost, and the moves are those
        // that fetch the base.
        return followedBy(*base, kTapCost, {Move::Top, &topping}, isReady(topping) && applies(topping, pair));
    }

    Found servedOnto(Station& slot, const ToppingPair& pair, const Claims& claims) const {
        // The food is claimed before the base is sought, so that the base cannot be planned from
        // the same slot.
        const Found food = onto(slot, kAnyFood, claims);
        Found base = food ? earlier().intoHand(pair.base, food->claims) : std::nullopt;
        if (!base)
            return std::nullopt;
        const Stock& stock = outlook_.at(slot);
        // Fetching the base too early would fill a hand for nothing. Takes that save food from
        // burning stay, whatever the wait.
        if (!food->arrived || stock.readyIn > kFetchAheadSeconds)
            std::erase_if(base->moves,
                          [](const Move& move) { return move.kind == Move::Take && move.burnsIn == kNever; });
        // Fetching the base is as urgent as the food that waits for it: if that burns in 4
        // seconds, a take that had no limit now has 4.
        for (Move& move : base->moves)
            move.burnsIn = std::min(move.burnsIn, stock.burnsIn);
        return followedBy(joined(*food, *base), kTapCost,
                          {.kind = Move::Top, .station = &slot, .burnsIn = stock.burnsIn},
                          isReady(slot) && applies(slot, pair));
    }

    /// How an item gets onto a slot or a plate.
    Found onto(Station& slot, int item, const Claims& claims) const {
        if (claims.has(slot) || stage_ > kMostStages)
            return std::nullopt;
        const auto fits = [item](int food) { return food != 0 && (item == kAnyFood || food == item); };
        // The burning term is a tie-break of at most 0.1: food that burns in 5 seconds adds
        // 0.0005, food that never burns 0.1.
        if (const Stock& stock = outlook_.at(slot); stock.isGood() && fits(stock.item)) {
            // Of two that are ready, the one that burns sooner.
            return Route{kWaitCostPerSecond * stock.readyIn + 0.1f * stock.burnsIn / kNever, claims.with(slot), true};
        }

        Found best;
        // A station with a dish of its own is started by a tap on itself, so it is both the source
        // and the slot of the move.
        if (slot.duty().role != Role::Source && fits(slot.duty().dish))
            best = followedBy(vacated(slot, claims), kStartCost, {Move::Start, &slot, &slot}, true);
        for (Station* source : outlook_.stations()) {
            const Duty& duty = source->duty();
            if (duty.role != Role::Source || std::ranges::count(duty.feeds, &slot) == 0)
                continue;
            for (const ToppingPair& pair : duty.pairs)
                if (fits(pair.topped))
                    keepCheaper(best, assembled(slot, *source, pair, claims));
            // A source with neither pairs nor a dish passes on what lies on it, so the search goes
            // back to how the item gets there.
            if (duty.pairs.empty() && duty.dish == 0)
                keepCheaper(best, loadedFromPlate(slot, *source, item, claims));
            else if (duty.pairs.empty() && fits(duty.dish))
                keepCheaper(best, followedBy(vacated(slot, claims), kStartCost, {Move::Start, source, &slot},
                                             outlook_.at(*source).state != Stock::Coming));
        }
        return best;
    }

    Found assembled(Station& plate, Station& part, const ToppingPair& pair, const Claims& claims) const {
        // A pair without a base begins the dish and needs an empty plate; with one, the base must
        // lie on this very plate first.
        const Found base = pair.base ? earlier().onto(plate, pair.base, claims) : vacated(plate, claims);
        if (!base)
            return std::nullopt;
        return followedBy(*base, pair.base ? kTapCost : kStartCost, {Move::Start, &part, &plate}, applies(part, pair));
    }

    Found loadedFromPlate(Station& slot, Station& plate, int item, const Claims& claims) const {
        // The slot is looked at with the claims of the load, so that both parts fit together in
        // one route.
        const Found load = earlier().onto(plate, item, claims);
        if (!load)
            return std::nullopt;
        return followedBy(joined(*load, vacated(slot, load->claims)), kStartCost, {Move::Start, &plate, &slot},
                          isReady(plate));
    }

    /// Other food that is in the way stays free for whoever has ordered it.
    Route vacated(Station& slot, const Claims& claims) const {
        // An empty slot that a tap under way concerns costs one tap more, so an untouched one is
        // preferred.
        if (outlook_.at(slot).state == Stock::Empty)
            return {outlook_.at(slot).touched ? kTapCost : 0, claims.with(slot), true};
        // The slot is not claimed here, and `arrived` stays false, so the start that follows is no
        // move until the food is gone.
        if (isReady(slot) && slot.duty().role == Role::Slot && slot.duty().pairs.empty())
            return {kClearingCost, claims, false, {{Move::Take, &slot}}};
        return {kBlockedCost, claims};
    }

    const Outlook& outlook_;
    int stage_;
};

} // namespace

std::optional<Route> routeTo(const Outlook& outlook, int item, const Claims& claims) {
    return Search(outlook).intoHand(item, claims);
}

std::optional<Route> heldRoute(const Outlook& outlook, int item, const Claims& claims) {
    // Claimed places are skipped, so each held dish serves one order: with two alike, the first
    // call claims place 0, the next place 1, and a third finds none.
    for (std::size_t place = 0; place < outlook.hand().size(); ++place)
        if (outlook.hand()[place] == HeldItem{item} && !claims.hand[place])
            return Route{.claims = {claims.stations, std::bitset(claims.hand).set(place)}, .arrived = true};
    return std::nullopt;
}

} // namespace quillan::bot

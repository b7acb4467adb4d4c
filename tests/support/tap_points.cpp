/*
 * Finds where to tap so that the kitchen takes the tap for a given station or customer. Both
 * tapPointOf overloads turn away a target that would not answer, then give searchAround a middle,
 * a reach and a test, and it walks outwards until a point passes. The test asks the truck's own
 * targetAt, so a point where something else would take the tap fails.
 */
#include "support/tap_points.h"

#include <stdexcept>

#include "hud/spotlight.h"
#include "play/character.h"

namespace quillan {
namespace {

constexpr float kGridStep = 5;
constexpr Rect kTappable{{1, 1}, {kScreen.width - 2, kScreen.height - 2}};
/// A station's touch areas lie no farther than this from its sprite.
constexpr float kStationReach = 300;
constexpr float kCustomerReach = 150;
/// Below the top panel's buttons and above the counter.
constexpr Vec2 kCustomerChest{0, -90};

/// Tries the points of ever wider squares around `middle`.
std::optional<Vec2> searchAround(Vec2 middle, float reach, const Spotlight* light, const auto& accepts) {
    for (int ring = 0; ring * kGridStep <= reach; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // Top and bottom rows are walked in full, the rows between only at their two ends,
            // since inner rings have covered the rest: ring 2 takes five points in row 2, but only
            // columns -2 and 2 in row 1. Ring 0 gets a stride of 1, as 0 would never end the loop.
            const int stride = std::abs(row) == ring ? 1 : 2 * ring;
            for (int column = -ring; column <= ring; column += stride) {
                const Vec2 point = middle + Vec2{column, row} * kGridStep;
                if (kTappable.contains(point) && (!light || light->shinesOn(point)) && accepts(point))
                    return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace

Station* stationReachedAt(const FoodTruck& truck, Vec2 point) {
    Station* hit = truck.targetAt(point).station;
    // The appliance names the station that the tap goes to, which need not be the one hit.
    return hit && hit->appliance() ? hit->appliance()->aim(*hit) : hit;
}

std::optional<Vec2> tapPointOf(const FoodTruck& truck, const Station& station, const Spotlight* light) {
    if (!station.isOpen() || station.row().tap == OnTap::None)
        return std::nullopt;
    const auto reaches = [&](Vec2 point) {
        return station.takesTapAt(point) && stationReachedAt(truck, point) == &station;
    };
    const Vec2 middle = station.worldBox().centre();
    if (kTappable.contains(middle))
        return searchAround(middle, kStationReach, light, reaches);
    // With the middle off screen, the search starts from the screen's centre instead and reaches
    // to both sides.
    return searchAround(kScreenCentre, kScreenCentre.x, light, reaches);
}

std::optional<Vec2> tapPointOf(const FoodTruck& truck, const Character& customer, const Spotlight* light) {
    if (!customer.isUnsettled() || !customer.isEnableTouch())
        return std::nullopt;
    return searchAround(customer.worldPosition() + kCustomerChest, kCustomerReach, light,
                        [&](Vec2 point) { return truck.targetAt(point).customer == &customer; });
}

const Spotlight& spotlightOf(const WalkThroughHint& hint) {
    for (const auto& child : hint.children())
        if (const auto* light = dynamic_cast<const Spotlight*>(child.get()))
            return *light;
    throw std::logic_error("the hint has no spotlight");
}

} // namespace quillan

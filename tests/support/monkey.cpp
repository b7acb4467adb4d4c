/*
 * Plays at random for a stretch of game time, alternating one action with one short pause. Taps
 * aim at any point of the screen, at a shown item, or at the place where a tap leads on. The draws
 * come from the caller's generator, so adding or reordering one changes the rest of a run.
 */
#include "support/monkey.h"

#include <algorithm>

#include "hud/spotlight.h"
#include "support/tap_points.h"

namespace quillan {
namespace {

constexpr double kLongestPause = 0.3;
constexpr double kLongestDrag = 0.5;

Vec2 pointIn(const Rect& box, Random& random) {
    return box.origin + Vec2{box.size.width * random.unit(), box.size.height * random.unit()};
}

Vec2 anywhere(Random& random) {
    return pointIn({{}, kScreen}, random);
}

/// Blind taps seldom find a small button.
Vec2 onOneOf(const std::vector<ShownItem>& items, Random& random) {
    // An empty list has nothing to pick from, so the tap goes anywhere. The visible box keeps it
    // off parts that are clipped away.
    return items.empty() ? anywhere(random)
                         : pointIn(items[random.below(static_cast<int>(items.size()))].visibleBox, random);
}

/// In a spotlight, on the front popup or on a station: where a tap leads further.
Vec2 whereItMatters(const Game& game, Random& random) {
    // Goes from front to back: a walk-through is met by tapping its hole, another popup by its
    // items, and the stations count only when no popup is open.
    Node* popup = frontPopup();
    if (const auto* hint = dynamic_cast<const WalkThroughHint*>(popup))
        return pointIn(spotlightOf(*hint).hole(), random);
    if (popup)
        return onOneOf(shownItemsOf(*popup), random);
    const FoodTruck* truck = game.find<FoodTruck>();
    if (!truck)
        return onOneOf(shownItems(), random);
    const auto& stations = truck->kitchen().stations();
    return pointIn(stations[random.below(static_cast<int>(stations.size()))]->worldBox(), random);
}

void doSomething(Game& game, Random& random, double secondsLeft) {
    // Of 100 draws, 40 tap where it matters, 30 a shown item and 15 anywhere, 5 tap one point
    // twice, 8 drag and 2 go back. A draw of 87 is a double tap.
    const int percent = random.below(100);
    if (percent < 40) {
        game.tap(whereItMatters(game, random));
    } else if (percent < 70) {
        game.tap(onOneOf(shownItems(), random));
    } else if (percent < 85) {
        game.tap(anywhere(random));
    } else if (percent < 90) {
        const Vec2 twice = whereItMatters(game, random);
        game.tap(twice);
        game.tap(twice);
    } else if (percent < 98) {
        const Vec2 from = anywhere(random);
        const Vec2 to = anywhere(random);
        game.drag(from, to, std::min(random.unit() * kLongestDrag, secondsLeft));
    } else {
        game.back();
    }
}

} // namespace

void runMonkey(Game& game, Random& random, double seconds) {
    const double end = game.seconds() + seconds;
    // The time left is read again after the action, which may use some itself. With 0.1 seconds
    // left, a pause of 0.25 is cut to 0.1.
    while (!hasReached(game.seconds(), end)) {
        doSomething(game, random, end - game.seconds());
        game.wait(std::min(random.unit() * kLongestPause, end - game.seconds()));
    }
}

} // namespace quillan

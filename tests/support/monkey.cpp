#include "support/monkey.h"

#include <algorithm>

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
Vec2 onSomething(Random& random) {
    const std::vector<ShownItem> items = shownItems();
    return items.empty() ? anywhere(random)
                         : pointIn(items[random.below(static_cast<int>(items.size()))].visibleBox, random);
}

void doSomething(Game& game, Random& random, double secondsLeft) {
    const int percent = random.below(100);
    if (percent < 60) {
        game.tap(onSomething(random));
    } else if (percent < 88) {
        game.tap(anywhere(random));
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
    while (!hasReached(game.seconds(), end)) {
        doSomething(game, random, end - game.seconds());
        game.wait(std::min(random.unit() * kLongestPause, end - game.seconds()));
    }
}

} // namespace quillan

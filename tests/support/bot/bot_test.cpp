#include "support/bot/bot.h"

#include <gmock/gmock.h>

#include "restaurants/new_york/description.h"
#include "support/level_play.h"

namespace quillan {
namespace {

using namespace new_york;

/// Notes when the screen is touched, and lets the touch through.
class TapWatcher : public Node {
public:
    explicit TapWatcher(const Game& game) : game_(game) { setTouchEnabled(true); }

    bool onTouchesBegan(const Touch&) override {
        times.push_back(game_.seconds());
        return false;
    }

    std::vector<double> times;

private:
    const Game& game_;
};

TEST(Bot, TapsAtMostFourTimesASecond) {
    LevelPlay play({.level = 50, .upgraded = true});
    const auto& times = play.truck().add<TapWatcher>({.globalDepth = 100}, play)->times;
    const Outcome outcome = Bot(play).play();

    ASSERT_GT(std::ssize(times), outcome.results.dishes);
    for (std::size_t tap = 1; tap < times.size(); ++tap)
        ASSERT_GE(times[tap] - times[tap - 1], 0.25 - 1e-6);
}

TEST(Bot, ClearsUpBurntFoodAndLeftovers) {
    LevelPlay play({.level = 9, .orders = {{kBurger}}});
    play.use(kRawPatties);
    play.secondsUntilReady(kGlass);
    play.use(kGlass);
    play.secondsUntilReady(kGlass);
    play.use(kGlass);
    play.secondsUntilBurnt(kGrillSlot);
    ASSERT_FALSE(play.chef().isChefHandFree());

    Bot bot(play);
    EXPECT_TRUE(bot.playUntil([&] { return play.panel().getTotalDishServed() == 2; }, 40)) << bot.situation();
    EXPECT_FALSE(play.station(kGrillSlot).getIsBurned());
}

TEST(Bot, DeclinesTheSecondChanceAndSaysWhyItLost) {
    // A dish whose station is still locked.
    LevelPlay play({.level = 5, .orders = {{kMacaroni}}});
    const Outcome outcome = Bot(play).play();
    EXPECT_FALSE(outcome.won);
    EXPECT_THAT(outcome.account, testing::StartsWith("failed on "));
}

} // namespace
} // namespace quillan

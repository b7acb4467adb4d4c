#include <gtest/gtest.h>

#include "catalogue/kitchen_upgrades.h"
#include "records/progress.h"
#include "records/wallet.h"
#include "support/child_process.h"
#include "support/level_setup.h"
#include "support/soak/kills.h"
#include "support/soak/player.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

TEST(PlayThrough, ANewPlayerEarnsTheSecondRestaurantByTapsAndRestarts) {
    const TemporaryFolder save;
    // The first restart comes in the middle of the beginner's levels, and each on a result screen that is still paying.
    int day = 10;
    for (const int levels : {2, 9, 11, 11, 11}) {
        const auto launch = [&] {
            Game game({.saveDir = save.path(), .now = "2026-03-" + std::to_string(day) + "T12:00:00"});
            Player player(game, 1);
            for (int won = 0, lost = 0; won < levels && lost < levels;)
                ++(player.playNextLevel().outcome.won ? won : lost);
        };
        ASSERT_TRUE(ChildProcess(launch).succeeds()) << "on day " << day;
        ++day;
    }

    Game game({.saveDir = save.path()});
    Player player(game);
    player.visit(1);
    EXPECT_EQ(getReachLevel(1, 1), 45);
    EXPECT_GT(getKitchenUpgradePercent(), 80);
    EXPECT_GE(getCoin(), 0);
    Attempt attempt = Player(game).playNextLevel();
    // A few more, should some level have brought fewer than three stars.
    for (int more = 0; attempt.truck == 1 && more < 6; ++more)
        attempt = Player(game).playNextLevel();
    EXPECT_EQ(attempt.truck, 2);
    EXPECT_TRUE(attempt.outcome.won);
}

TEST(PlayThrough, AWinIsPaidOnceAlthoughTheProcessDiesAsItsResultAppears) {
    const TemporaryFolder save;
    const auto launch = [&](void (*play)(Game&)) {
        return ChildProcess([&] {
                   Game game({.saveDir = save.path()});
                   play(game);
                   std::_Exit(EXIT_SUCCESS);
               })
            .succeeds();
    };
    ASSERT_TRUE(launch([](Game& game) { Player(game).playNextLevel(); }));
    ASSERT_TRUE(launch(passSplash));

    Game game({.saveDir = save.path()});
    passSplash(game);
    EXPECT_EQ(getNumberOfStar(1, 1, 1), 3);
    EXPECT_EQ(std::tuple(getCoin(), getDiamond(), getChefCap()), std::tuple(50 + 55, 10 + 1, 1));
}

TEST(PlayThrough, AKilledGameGoesOnFromItsLastSavedFrame) {
    playUnderKills(12, 1);
}

} // namespace
} // namespace quillan

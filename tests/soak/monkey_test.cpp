#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/navigation.h"
#include "engine/director.h"
#include "engine/format.h"
#include "records/running.h"
#include "support/level_setup.h"
#include "support/soak/rampage.h"
#include "support/soak/way_out.h"
#include "support/temporary_folder.h"

namespace quillan {
namespace {

class MonkeyInRestaurant : public testing::TestWithParam<int> {};

TEST_P(MonkeyInRestaurant, BreaksNothing) {
    Game game;
    Rampage(game, GetParam()).inRestaurant(GetParam(), 90);
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyInRestaurant, testing::Range(1, kTruckCount + 1),
                         [](const auto& info) { return format("Truck%02d", info.param); });

class MonkeyInMenus : public testing::TestWithParam<std::tuple<Career, bool>> {};

TEST_P(MonkeyInMenus, BreaksNothing) {
    const auto [career, signedIn] = GetParam();
    Game game;
    Rampage rampage(game, signedIn);
    rampage.inMenus(career, signedIn, 240);
    EXPECT_GE(rampage.seen().size(), 8u) << "the monkey does not get far";
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyInMenus, testing::Combine(testing::ValuesIn(kCareers), testing::Bool()));

TEST(WayOut, IsNotFoundOnAWorldMapThatIsFrozen) {
    const TemporaryFolder pictures;
    setenv("TMPDIR", pictures.path().c_str(), 1);
    Game game;
    passSplash(game);
    navigation.worldMap.go();
    game.wait(2);
    director().runningScene()->pauseTree();
    EXPECT_THAT([&] { findWayOut(game); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no way out")));
}

} // namespace
} // namespace quillan

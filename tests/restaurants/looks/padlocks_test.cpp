/*
 * Compares where padlocks are drawn with where closed cookers stand, in nine kitchens, each on its
 * own truck. One helper turns the shown padlock pictures into centres, and the matcher compares
 * those with the centres of station boxes. For every truck the test plays level 1 and then the
 * last level fully upgraded, on a single LevelPlay that is started anew each time.
 */
#include "restaurants/looks/padlocks.h"

#include <gmock/gmock.h>

#include "records/running.h"
#include "restaurants/afghanistan/description.h"
#include "restaurants/argentina/description.h"
#include "restaurants/brazil/description.h"
#include "restaurants/finland/description.h"
#include "restaurants/indonesia/description.h"
#include "restaurants/poland/description.h"
#include "restaurants/spain/description.h"
#include "restaurants/turkey/description.h"
#include "restaurants/vietnam/description.h"
#include "support/level_play.h"

namespace quillan {
namespace {

std::vector<Vec2> padlocks(const Game& game) {
    std::vector<Vec2> centres;
    for (const ShownItem& padlock : game.shown(kPadlock))
        centres.push_back(padlock.box.centre());
    return centres;
}

// Centres come from two separate boxes, so each axis may differ by less than half a unit.
MATCHER_P(IsNear, point, "") {
    return std::abs(arg.x - point.x) < 0.5f && std::abs(arg.y - point.y) < 0.5f;
}

TEST(Padlocks, StandOnTheRingsOfCookersNotYetBoughtAndOnNoOthers) {
    const struct {
        int truck;
        std::vector<int> unboughtOnRings;
    } kitchens[] = {
        {15, {brazil::kKarahi, brazil::kKarahi + 1, brazil::kPan, brazil::kPan + 1, brazil::kPan + 2}},
        {17, {spain::kKarahi, spain::kKarahi + 1, spain::kKarahi + 2}},
        {18, {finland::kPan, finland::kPan + 1, finland::kKarahi + 1}},
        {20, {afghanistan::kKarahi, afghanistan::kKarahi + 1, afghanistan::kKarahi + 2}},
        {21, {indonesia::kKarahi, indonesia::kKarahi + 1}},
        {23, {turkey::kKarahiPan + 1}},
        {24, {poland::kPan + 1, poland::kSteamer, poland::kSteamer + 1}},
        {25, {argentina::kFryer, argentina::kFryer + 1}},
        {26, {vietnam::kPan + 1, vietnam::kKarahi, vietnam::kKarahi + 1}},
    };
    LevelPlay play;
    for (const auto& [truck, unboughtOnRings] : kitchens) {
        SCOPED_TRACE(truck);
        play.start({.truck = truck, .level = 1});
        std::vector<testing::Matcher<Vec2>> expected;
        for (const int identity : unboughtOnRings) {
            // Proves the table entry first: an open station here would make the expected padlock
            // meaningless.
            ASSERT_FALSE(play.station(identity).isOpen()) << identity;
            expected.push_back(IsNear(play.station(identity).worldBox().centre()));
        }
        // Order is ignored but the count is not, so a padlock on a cooker outside the list fails
        // too.
        EXPECT_THAT(padlocks(play), testing::UnorderedElementsAreArray(expected));

        play.start({.truck = truck, .level = kLevelCount, .upgraded = true});
        EXPECT_THAT(padlocks(play), testing::IsEmpty());
    }
}

} // namespace
} // namespace quillan

/*
 * Three parameterised suites put the same questions to several trucks: whether a glass refuses
 * taps while it fills, whether a jug leaves its stand at the first tap, and how long a pour takes
 * when the jug is tapped twice. Each case is a small record of station identities, so one test
 * body serves every truck. Tap points are looked up before the pour starts, since the stations
 * change once the jug is on its way.
 */
#include <gtest/gtest.h>

#include "engine/format.h"
#include "restaurants/brazil/description.h"
#include "restaurants/egypt/description.h"
#include "restaurants/mexico/description.h"
#include "restaurants/shanghai/description.h"
#include "support/level_play.h"
#include "support/tap_points.h"

// Jugs, bottles and pots that fill a row of glasses, cups or dishes one after another.

namespace quillan {
namespace {

// The jug and first glass are station identities that hold only within the given truck. The name
// becomes part of the test's name, so it must be unique within a suite and made of letters, digits
// or underscores.
struct Pour {
    const char* name;
    int truck;
    int jug;
    int firstGlass;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure would print the raw bytes of the record.
void PrintTo(const Pour& pour, std::ostream* out) {
    *out << pour.name;
}

std::string nameOf(const testing::TestParamInfo<Pour>& info) {
    return info.param.name;
}

class VesselUnderTheJug : public testing::TestWithParam<Pour> {};

TEST_P(VesselUnderTheJug, TakesNoTapUntilItIsFull) {
    const Pour& pour = GetParam();
    LevelPlay play({.truck = pour.truck, .level = 48, .upgraded = true});
    Station& glass = play.station(pour.firstGlass);
    const Vec2 point = tapPointOf(play.truck(), glass).value();

    play.use(pour.jug);
    // The refusals below mean something only while the pour is running, hence the hard stop if it
    // has not begun.
    ASSERT_TRUE(glass.getIsBusy());
    EXPECT_FALSE(glass.takesTapAt(point));
    play.tap(point);
    EXPECT_FALSE(glass.isQueued());

    play.secondsUntilReady(pour.firstGlass);
    EXPECT_TRUE(glass.takesTapAt(point));
}

// The prefix is left empty, so a test is listed by suite, test and case name alone.
INSTANTIATE_TEST_SUITE_P(, VesselUnderTheJug,
                         testing::Values(Pour{"MexicoTejuino", 13, mexico::kJug, mexico::kGlass},
                                         Pour{"MexicoBirria", 13, mexico::kBirriaPot, mexico::kBirriaDish},
                                         Pour{"ShanghaiTea", 11, shanghai::kTeaJug, shanghai::kTeaCup},
                                         Pour{"EgyptCoffee", 14, egypt::kCoffeeJug, egypt::kCoffeeCup},
                                         Pour{"BrazilCaipirinha", 15, brazil::kBottle, brazil::kGlass}),
                         nameOf);

class JugThatLeavesAtTheTap : public testing::TestWithParam<Pour> {};

TEST_P(JugThatLeavesAtTheTap, IsGoneFromItsStandAtOnceAndAnotherTapThereIsNoFault) {
    const Pour& pour = GetParam();
    LevelPlay play({.truck = pour.truck, .level = 48, .upgraded = true});
    // The point has to be found while the jug still stands there, because it is invisible as soon
    // as it has been used.
    const Vec2 point = tapPointOf(play.truck(), play.station(pour.jug)).value();

    play.use(pour.jug);
    EXPECT_FALSE(play.station(pour.jug).isVisible());
    play.tap(point);
    // Gives the chef time to react, so that a late protest is counted too.
    play.wait(1);
    EXPECT_EQ(play.chef().protests(), 0);
}

INSTANTIATE_TEST_SUITE_P(, JugThatLeavesAtTheTap,
                         testing::Values(Pour{"MexicoTejuino", 13, mexico::kJug, mexico::kGlass},
                                         Pour{"ShanghaiTea", 11, shanghai::kTeaJug, shanghai::kTeaCup},
                                         Pour{"EgyptCoffee", 14, egypt::kCoffeeJug, egypt::kCoffeeCup}),
                         nameOf);

struct Restart {
    Pour pour;
    int dish;
    /// Of a pour worked out afresh before the jug has left its stand.
    float leadIn;
};

void PrintTo(const Restart& restart, std::ostream* out) {
    *out << restart.pour.name;
}

class PourWorkedOutAfresh : public testing::TestWithParam<Restart> {};

// Both taps wait for the chef, who is on her way to a plate; the second reaches the jug one dispatch after the first.
TEST_P(PourWorkedOutAfresh, CountsTheTimeThatTheBarsHaveRun) {
    constexpr double kDispatch = 0.2;
    const auto& [pour, dish, leadIn] = GetParam();
    LevelPlay play({.truck = pour.truck, .level = 48, .upgraded = true});
    // The plate comes first to keep the chef walking; otherwise the first jug tap would be carried
    // out before the second was made.
    play.tapStation(kFirstStoragePlate);
    play.tapStation(pour.jug);
    play.tapStation(pour.jug);
    play.secondsUntil([&] { return play.station(pour.firstGlass).getIsBusy(); });

    const double cook = cookTime(dish);
    // Counted from the moment the first glass turns busy. The second tap comes 0.2 seconds into
    // the pour, and what is left of the cook time is then halved. With a cook time of 6 seconds
    // the coffee would take 0.2 + 5.8 / 2 = 3.1 seconds, and the caipirinha 0.3 more, 3.4.
    EXPECT_NEAR(play.secondsUntilReady(pour.firstGlass), kDispatch + leadIn + (cook - kDispatch) / 2, 0.04);
}

INSTANTIATE_TEST_SUITE_P(
    , PourWorkedOutAfresh,
    testing::Values(Restart{{"EgyptCoffee", 14, egypt::kCoffeeJug, egypt::kCoffeeCup}, egypt::kCoffee, 0},
                    Restart{{"BrazilCaipirinha", 15, brazil::kBottle, brazil::kGlass}, brazil::kCaipirinha, 0.3f}),
    [](const testing::TestParamInfo<Restart>& info) { return std::string(info.param.pour.name); });

} // namespace
} // namespace quillan

/*
 * Checks popups by the pixels that are really drawn, where boxes would count transparent margins
 * too. The parameterized test opens a popup from the table and expects no listed picture to have
 * ink over the title's ribbon. The wheel test finds the pointer's tip from its ink and compares it
 * with the middle of the hub.
 */
#include <algorithm>

#include "rewards/rewards_fixture.h"
#include "support/ink.h"

namespace quillan {
namespace {

using testing::IsEmpty;

struct Crowd {
    const char* name;
    void (*open)(RewardsTest&);
    const char* panel;
    /// The pictures that come up close under the title.
    std::vector<std::string_view> pictures;

    // GoogleTest finds this by its name and prints a failing row as the popup's name.
    friend void PrintTo(const Crowd& crowd, std::ostream* out) { *out << crowd.name; }
};

class TitleRibbons : public RewardsTest, public testing::WithParamInterface<Crowd> {};

TEST_P(TitleRibbons, WhatStandsUnderTheTitleKeepsOffItsRibbon) {
    GetParam().open(*this);
    EXPECT_THAT(inkOverTitle(game, GetParam().panel, GetParam().pictures), IsEmpty());
}

const Crowd kCrowds[] = {
    {"Challenges", [](RewardsTest& t) { t.openFromBar("NewDCBTN.png"); }, "NewUIPopupBG5.png", {"NewDC_Box.png"}},
    {"Bowls", [](RewardsTest& t) { t.openBowls(5); }, "NewUIPopupBG1.png", {"NewFBGBowlTop.png"}},
    {"DailyBonus",
     [](RewardsTest& t) { t.openDailyReward(); },
     "NewUIPopupBG1.png",
     {"NewDR_BigBox.png", "NewDR_BigBoxGlow.png"}},
    {"Boosters",
     [](RewardsTest& t) {
         t.showMap();
         t.openFromSideMenu("NewUI_TP_SP_BTN_0.png");
     },
     "NewUIPopupBG3.png",
     {"NewBS_Panel.png"}},
    {"LevelResult",
     [](RewardsTest& t) {
         WhichLevel = 3;
         showLevelResult(t.game.show<TestKitchen>(), {.stars = 1});
         // Lets the result finish its entrance, so that the girl is measured where she comes to
         // rest.
         t.game.wait(4);
     },
     "NewUIPopupBG1.png",
     {"LCF_TargetPopupGirlWin.png"}},
    {"Achievements",
     [](RewardsTest& t) { t.openAchievements(); },
     "NewUIPopupBG1.png",
     {"NewAchvBackapnel.png", "NewAchvBackapnel_1.png", "NewAchvClamBTNEnable.png", "NewAchvClamBTNDisable.png"}},
};

INSTANTIATE_TEST_SUITE_P(Rewards, TitleRibbons, testing::ValuesIn(kCrowds),
                         [](const testing::TestParamInfo<Crowd>& info) { return info.param.name; });

using WheelArt = RewardsTest;

TEST_F(WheelArt, ThePointersTipStandsOverTheHub) {
    openFromBar("Spinner");
    const std::vector<InkSpot> ink = inkOf(game, {game.shown("NewSpinner_Round_2.png").at(0).node});
    ASSERT_FALSE(ink.empty());
    // The pointer's tip is its ink with the smallest y.
    const int tip = std::ranges::min(ink, {}, &InkSpot::y).y;
    std::vector<int> across;
    for (const InkSpot spot : ink)
        if (spot.y <= tip + 2)
            across.push_back(spot.x);
    // Uses the tip's ink within two pixels of its end. A pixel at x reaches to x + 1, hence the
    // added one: ink from 10 to 12 has its middle at 11.5.
    const float middle = (std::ranges::min(across) + std::ranges::max(across) + 1) / 2.0f;
    EXPECT_NEAR(middle, game.shown("NewSpinner_Round_3.png").at(0).box.centre().x, 1.5f);
}

} // namespace
} // namespace quillan

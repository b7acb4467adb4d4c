/*
 * Opens the reward popups one after another and compares where their pictures stand with a table
 * of expected centres. A row of the table brings a function that opens its popup through the
 * fixture, and the parameterized test then looks up each listed picture among the items shown.
 * Positions are compared by the middle of the box, so a picture's size is not checked. A separate
 * test follows the gift bowls through picking and opening, because there the picture changes with
 * each tap.
 */
#include <cmath>

#include "rewards/rewards_fixture.h"

namespace quillan {
namespace {

using testing::UnorderedElementsAreArray;

/// A picture, and where the middle of its box stands on the screen.
struct Spot {
    const char* picture;
    Vec2 centre;
};

struct Layout {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get the
    // running fixture as their argument.
    void (*open)(RewardsTest&);
    std::vector<Spot> spots;
};

std::string describe(Vec2 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// Allows half a unit on each axis by itself, the limit included: 380 matches 380.5 but not 380.75.
bool isNear(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= 0.5f && std::abs(a.y - b.y) <= 0.5f;
}

class RewardLayouts : public RewardsTest, public testing::WithParamInterface<Layout> {
protected:
    // Gives one centre for each item shown with this picture, and an empty list when there is
    // none, in which case the test fails with no places to report.
    std::vector<Vec2> centres(std::string_view picture) const {
        std::vector<Vec2> found;
        for (const ShownItem& item : game.shown(picture))
            found.push_back(item.box.centre());
        return found;
    }
};

TEST_P(RewardLayouts, EachPopupPutsItsPicturesWhereItsDesignDoes) {
    GetParam().open(*this);
    for (const auto& [picture, centre] : GetParam().spots) {
        std::string seen;
        // One match is enough, because a picture may stand in several places and the table need
        // not list them all. The three challenge boxes have a row each, at 372, 579 and 785, so
        // each of those places must still be taken.
        bool isThere = false;
        for (const Vec2 each : centres(picture)) {
            seen += " " + describe(each);
            isThere = isThere || isNear(each, centre);
        }
        EXPECT_TRUE(isThere) << picture << " is not at " << describe(centre) << " but at" << seen;
    }
}

// An entry can be a text as well as a picture file, like the price "60", which is looked up the
// same way. A new popup needs only a new row.
const Layout kLayouts[] = {
    {"Shop",
     [](RewardsTest& t) { t.openShop(Currency::Coins); },
     {{"NewSPItemSmall0.png", {515, 167}},
      {"NewSPItemSmall0.png", {298, 327}},
      {"NewSPItemIMG_New_0_0.png", {360, 417}},
      {"NewSPBestValueBack.png", {359, 466}},
      {"NewSPPriceBTN_0.png", {363, 255}}}},
    {"Boosters",
     [](RewardsTest& t) {
         t.showMap();
         t.openFromSideMenu("NewUI_TP_SP_BTN_0.png");
     },
     {{"NewBS_Panel.png", {570, 467}},
      {"New_CommonBoosterCountBG.png", {329, 496}},
      {"NewPopupShadow.png", {565, 190}}}},
    {"BoosterOffer",
     [](RewardsTest& t) { t.openBoosterOffer("60"); },
     {{"New_BoostBuyIcon.png", {619, 207}}, {"60", {694, 207}}}},
    {"Wheel",
     [](RewardsTest& t) { t.openFromBar("Spinner"); },
     {{"NewSpinner_Round_2.png", {380, 535.4f}}, {"NewSpinAdviceTextBack.png", {696, 454}}}},
    {"DailyBonus",
     [](RewardsTest& t) { t.openDailyReward(); },
     {{"NewDRCharGirl.png", {361, 294}},
      {"NewDR_Icon_0.png", {638, 302}},
      {"NewDRTodayBack.png", {819, 284}},
      {"NewDRComeBackPanel.png", {659, 353}},
      {"NewCharBackPanelArrow.png", {299, 389}},
      {"NewExitBtnConti.png", {695, 179}},
      {"NewSPVideoBTN.png", {473, 179}}}},
    {"Challenges",
     [](RewardsTest& t) { t.openFromBar("NewDCBTN.png"); },
     {{"NewDC_Box.png", {372, 381}},
      {"NewDC_Box.png", {579, 381}},
      {"NewDC_Box.png", {785, 381}},
      {"NewDC_Timer.png", {576, 168}},
      {"NewDC_PriceButtonDisable.png", {372, 264}},
      {"NewDC_Coin.png", {327, 265}}}},
    {"Achievements",
     [](RewardsTest& t) { t.openAchievements(); },
     {{"NewAchvBackapnel.png", {565.5f, 124}},
      {"NewUIDiamond.png", {780.5f, 155}},
      {"NewAchvProgressBack.png", {534.5f, 200}},
      {"NewPopupShadow.png", {564, 181}}}},
    {"EarlyUnlock",
     [](RewardsTest& t) { t.openEarlyUnlock(2); },
     {{"NewEU_Char.png", {284, 339}},
      {"NewEUStarBack.png", {678, 285}},
      {"NewEUStarIMG.png", {648, 285}},
      {"NewSSEUBigDiamond.png", {604, 205}}}},
    {"Energy",
     [](RewardsTest& t) { t.openShop(Currency::Energy); },
     {{"HPClock.png", {641, 300}}, {"NewSPVideoBTN.png", {470, 189}}, {"HPDiamond.png", {657, 174}}}},
    {"Parachute",
     [](RewardsTest& t) { t.openFromBar("NewParachuteIMG.png"); },
     {{"NewParachuteIMG.png", {406, 441}},
      {"NewWatchPanel.png", {624, 434}},
      {"NewRewardPanel.png", {624, 314}},
      {"NewParaReward_1.png", {485, 314}},
      {"LCNextBTN.png", {479, 216}}}},
};

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores, or GoogleTest rejects it.
INSTANTIATE_TEST_SUITE_P(Rewards, RewardLayouts, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<Layout>& info) { return info.param.name; });

using BowlLayout = RewardLayouts;

// The alias gives this test a suite name of its own while it keeps the helper for centres. It is
// no parameterized test, so GetParam() must not be called in it.
TEST_F(BowlLayout, TheBowlsSettleOnTheirRingAndTheBigOneStandsOnItsShadow) {
    openBowls(5);
    // Two rows of four, 147 apart across and 157 apart in height.
    const std::vector<Vec2> ring{{331, 465}, {478, 465}, {625, 465}, {772, 465},
                                 {772, 308}, {625, 308}, {478, 308}, {331, 308}};
    // The order in which the bowls are found does not matter, but there must be exactly eight.
    EXPECT_THAT(centres("NewFBGBowlBack.png"), UnorderedElementsAreArray(ring));
    EXPECT_FALSE(game.shows("NewBigBowlShadow.png"));

    game.tap(ring.front());
    // Time for the picked bowl to come up as the big one before it is measured.
    game.wait(1.6);
    const std::vector<ShownItem> shadow = game.shown("NewBigBowlShadow.png");
    const std::vector<ShownItem> bowl = game.shown("NewBigBowlBack.png");
    ASSERT_EQ(shadow.size(), 1u);
    ASSERT_EQ(bowl.size(), 1u);
    EXPECT_EQ(shadow[0].box, bowl[0].box);
    // As a child of the bowl the shadow moves and disappears with it, so the two cannot drift
    // apart.
    EXPECT_EQ(shadow[0].node->parent(), bowl[0].node);
    EXPECT_LT(shadow[0].node->depth(), 0) << "behind the bowl";

    game.tap(bowl[0].box.centre());
    game.wait(1.5);
    EXPECT_FALSE(game.shows("NewBigBowlShadow.png"));
    EXPECT_FALSE(game.shows("NewBigBowlBack.png"));
}

} // namespace
} // namespace quillan

/*
 * Drives the popup that stands between the level map and a level: choosing and buying boosters,
 * starting with or without energy, the signs to the upgrades, and the advice after a loss. The
 * fixture writes the player's state to the store first and opens the map or level afterwards; the
 * tests then act by taps and read back pictures, popups and records. The last two tests cover
 * recommendations: one follows a drawn rule from the popup through the level to its result, the
 * other calls the recommending function directly and compares a hundred draws with a table.
 */
#include <optional>
#include <set>

#include "catalogue/goals.h"
#include "core/navigation.h"
#include "hud/level_settlement.h"
#include "menus/booster_recommendation.h"
#include "menus/level_map_fixture.h"
#include "menus/main_screen.h"
#include "records/challenges.h"
#include "support/ink.h"
#include "support/test_kitchen.h"

namespace quillan {
namespace {

using enum BoosterId;
using testing::ElementsAre;

class PreLevelPopup : public LevelMapTest {
protected:
    // Gives every booster the same count, overwriting what was there, so a later difference
    // between two boosters comes from the test's own taps.
    static void stock(int count) {
        for (BoosterId booster : kBoosters)
            store().setInt(boosterStockKey(booster), count);
    }
    // Stocks before it opens the level, so that the popup is built on these counts; with a count
    // of 0 the boosters show their disabled picture, and tests must press that one instead.
    void openWithBoosters(int count, int level = 7) {
        passSplash(game);
        stock(count);
        openLevel(1, level);
    }
    void choose(BoosterId booster) { press(getBoosterImage(booster)); }
    // Sets up the state that a lost level 5 leaves behind. The retry flag makes the map open the
    // popup and the advice by itself, so no level is tapped here.
    void returnAfterLoss(int boosters) {
        reach(1, 5);
        stock(boosters);
        store().setBool(kRetryLevelKey, true);
        openMap();
    }
};

TEST_F(PreLevelPopup, PlayTakesTheChosenBoostersAsTheLevelStarts) {
    openWithBoosters(2);
    // Four taps end in a single booster spent: NoBurning goes from 2 to 1, while AutoServe, tapped
    // first, and MoreCustomers, tapped twice, keep their 2.
    for (BoosterId booster : {AutoServe, NoBurning, MoreCustomers, MoreCustomers})
        choose(booster);
    const int energy = getTools();
    store().setBool("EnterInPlayAreaFromMain", true);
    game.tap(kPlay);
    store().setBool("FreePlay", true); // A video that ends only now must not turn it into a free start.
    game.wait(1.5);
    EXPECT_TRUE(game.hasPopup("LoadingScreen"));
    // The loading screen is up but the stock is still whole: the booster is taken only when the
    // level itself appears, not at the tap on Play.
    EXPECT_EQ(getBooster(NoBurning), 2);

    ASSERT_TRUE(game.waitForScreen("Truck1_USA", 0.2));
    EXPECT_EQ(getBooster(NoBurning), 1);
    EXPECT_EQ(getBooster(AutoServe), 2);
    EXPECT_EQ(getBooster(MoreCustomers), 2);
    EXPECT_EQ(getDailyChallangeValue(DailyChallengeKind::UseBoosters), 1);
    EXPECT_EQ(getTools(), energy);
}

TEST_F(PreLevelPopup, OnlyTheFirstPlayAfterTheMainMenuSkipsTheLoadingScreen) {
    passSplash(game);
    store().setBool("EnterInPlayAreaFromMain", true);
    // The flag is set once, before the loop, so the second round shows that the first play has
    // used it up.
    for (const bool afterMainMenu : {true, false}) {
        SCOPED_TRACE(afterMainMenu);
        if (afterMainMenu)
            game.show<MainScreenNew>();
        openLevel(1, 7);
        game.tap(kPlay);
        // The loop variable is also the expected value: within 0.7 seconds the first round must be
        // in the level, and the second must still be behind the loading screen.
        EXPECT_EQ(game.waitForScreen("Truck1_USA", 0.7), afterMainMenu);
        EXPECT_NE(game.hasPopup("LoadingScreen"), afterMainMenu);
        ASSERT_TRUE(game.waitForScreen("Truck1_USA"));
    }
}

TEST_F(PreLevelPopup, ItsSignsSwingClearOfTheTitleRibbon) {
    openLevel(1, 7);
    // Six looks 0.3 seconds apart follow the swing for 1.8 seconds; a failure prints the index, so
    // 2 means 0.9 seconds after opening.
    for (int moment = 0; moment < 6; ++moment) {
        game.wait(0.3);
        EXPECT_THAT(inkOverTitle(game, "NewUIPopupBG2.png", {"NewSPKitchenBTN.png", "NewSPInteriorBTN.png"}),
                    testing::IsEmpty())
            << moment;
    }
}

TEST_F(PreLevelPopup, ARecommendationMakesWayForTheTickAndComesBack) {
    reach(1, 30);
    stock(1);
    selectLevelWith({Goal::NoLostCustomer});
    openLevel(1, WhichLevel);
    EXPECT_EQ(game.shown("Recommended").size(), 1u);
    // Measured from the booster's own corner, so the mark is held to its booster wherever the
    // popup places the row.
    EXPECT_EQ(game.shown("Recommended").at(0).box.centre() - game.shown(getBoosterImage(PatienceBomb)).at(0).box.origin,
              (Vec2{42, 75}));
    choose(PatienceBomb);
    EXPECT_FALSE(game.shows("Recommended"));
    // The second tap on PatienceBomb takes back the first and the two on NoBurning cancel out, so
    // nothing is chosen and the mark must be back, once.
    for (BoosterId booster : {PatienceBomb, NoBurning, NoBurning})
        choose(booster);
    EXPECT_EQ(game.shown("Recommended").size(), 1u);
}

TEST_F(PreLevelPopup, ARestaurantWithoutASceneLeadsToTheWorldMapAndCostsNothing) {
    openWithBoosters(1);
    // A null scene stands for a restaurant that cannot be entered. Play must then fall back to the
    // world map, and since no level starts, the chosen booster stays in stock.
    navigation.restaurant.leadTo([] { return nullptr; });
    choose(NoBurning);
    game.tap(kPlay);
    EXPECT_TRUE(game.waitForScreen("NewCountrySceen", 0.7));
    EXPECT_EQ(getBooster(NoBurning), 1);
}

TEST_F(PreLevelPopup, WithoutEnergyOnlyAVideoStartsTheLevel) {
    openWithBoosters(1);
    own(Currency::Energy, 0);
    restartEnergyClock();
    choose(ZeroCookingTime);
    press(kPlay);
    ASSERT_TRUE(game.hasPopup("InsufficentScreen"));
    press("NewUIPopupClose1.png");
    game.tap("Free Play");
    ASSERT_TRUE(game.waitForScreen("Truck1_USA"));
    // The choice outlives the refusal and the video, but a free start takes nothing from the
    // stock: the booster is active in the level and the count stays 1.
    EXPECT_TRUE(getBoosterSelectedFromStartUp(ZeroCookingTime));
    EXPECT_EQ(getBooster(ZeroCookingTime), 1);
}

TEST_F(PreLevelPopup, TheSignsLeadToTheUpgradesOnceTheyAreOpen) {
    // Level 3 is one short of the kitchen's opening at level 4, so that sign only answers with a
    // message, while the interior sign already works.
    openLevel(1, 3);
    press("NewSPKitchenBTN.png");
    EXPECT_TRUE(game.shows("Upgrade Available At Level 4"));
    press("NewSPInteriorBTN.png");
    EXPECT_TRUE(game.shows("DecoBackBTN1.png"));

    openLevel(1, 7);
    press("NewSPKitchenBTN.png");
    EXPECT_TRUE(game.shows("Food Upgrade"));
    // The list must match exactly, so the popup has to be closed and not merely covered by the
    // upgrades.
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
}

TEST_F(PreLevelPopup, ABoosterThatHasRunOutIsSoldForDiamondsOrAVideo) {
    openWithBoosters(0);
    own(Currency::Diamonds, 60);
    press(getBoosterImageDisable(NoBurning));
    ASSERT_TRUE(game.hasPopup("BoosterScreen"));
    // The offer at index 1 is three boosters for 60 diamonds: the stock goes from 0 to 3 and the
    // purse from 60 to 0.
    press("NewBS_Button.png", 1);
    press("New_BoostBuy.png");
    EXPECT_EQ(getBooster(NoBurning), 3);
    EXPECT_EQ(getDiamond(), 0);

    press("Get 1 Free");
    game.wait(5);
    EXPECT_EQ(getBooster(NoBurning), 4);
    // With the purse at 0 another purchase must be refused on top of the booster list and leave
    // the 4 boosters (3 bought, 1 from the video) as they are.
    press("New_BoostBuy.png");
    EXPECT_EQ(game.popups().back(), "InsufficentScreen");
    EXPECT_EQ(getBooster(NoBurning), 4);
}

TEST_F(PreLevelPopup, TheBoosterListItOpensClosesBackToTheLevelMap) {
    openWithBoosters(0);
    press(getBoosterImageDisable(NoBurning));
    ASSERT_TRUE(game.hasPopup("BoosterScreen"));
    press("NewUIPopupClose2.png");
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
}

TEST_F(PreLevelPopup, AfterALossAnOwnedBoosterIsAdvisedOnce) {
    returnAfterLoss(1);
    press("USE");
    EXPECT_TRUE(getBoosterSelectedFromStartUp(AutoServe));
    // USE only selects the booster; the stock is not touched before a level starts.
    EXPECT_EQ(getBooster(AutoServe), 1);
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1", "StartScreen"));
    // The retry flag is not set again, so this second opening shows that the first one consumed
    // it.
    openMap();
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1"));
}

TEST_F(PreLevelPopup, TheAdviceSellsABoosterAndSaysOnTopWhenDiamondsAreShort) {
    returnAfterLoss(0);
    own(Currency::Diamonds, 34);
    press("NewBABuyButton.png");
    EXPECT_THAT(game.popups(), ElementsAre("LevelScreen1", "StartScreen", "BoosterAdvice", "InsufficentScreen"));
    press("NewUIPopupClose1.png");

    // The price is 35: 34 diamonds were refused, and one more pays for it exactly and leaves 0.
    INCDiamond(1);
    press("NewBABuyButton.png");
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_EQ(getBooster(AutoServe), 1);
    EXPECT_TRUE(game.shows("NewSPBoosterRight.png"));
    EXPECT_FALSE(game.hasPopup("BoosterAdvice"));
}

/// Where the middle of a picture stands, from the lower left corner of the first picture of `parent`'s name.
Vec2 placeOn(const Game& game, std::string_view picture, std::string_view parent) {
    return game.shown(picture).at(0).box.centre() - game.shown(parent).at(0).box.origin;
}

TEST_F(PreLevelPopup, ItsPicturesAndThoseOfTheAdviceStandWhereTheirDesignPutsThem) {
    returnAfterLoss(0);
    // Lets the opening movements end, as the places below are those at rest.
    game.wait(1);
    // Each row holds a picture, the picture it is measured from, and the expected distance from
    // the latter's lower left corner to the former's middle.
    const std::tuple<std::string, const char*, Vec2> spots[] = {
        {getBoosterImageDisable(AutoServe), "Complete_PopupBg.png", {288, 338}},
        {getBoosterImageDisable(MoreCustomers), "Complete_PopupBg.png", {848, 338}},
        {"BonusStarBackTextPopup.png", "Complete_PopupBg.png", {667, 412}},
        {"SSAdButton.png", "Complete_PopupBg.png", {403, 215}},
        {"SSHeartIMG.png", "SSPlayButton.png", {73, 56}},
        {"New_PA_BP_AutoServe.png", "DW_PopupBG.png", {228, 229}},
        {"NewBABuyButton.png", "DW_PopupBG.png", {205, 12}},
        {"New_BoostBuyIcon.png", "NewBABuyButton.png", {55, 40}},
    };
    for (const auto& [picture, parent, at] : spots) {
        const Vec2 place = placeOn(game, picture, parent);
        EXPECT_NEAR(place.x, at.x, 0.5) << picture;
        EXPECT_NEAR(place.y, at.y, 0.5) << picture;
    }
    // The counts on their badges: "+" on the popup's first booster, "0" on the advice's.
    const std::vector<ShownItem> badges = game.shown("New_CommonBoosterCountBG.png");
    // The advice lies on top of the popup, so the last badge drawn is the advice's and the first
    // is the popup's.
    const Vec2 badgeMiddle = badges.front().box.size.centre();
    EXPECT_EQ(game.shown("+").at(0).box.centre() - badges.front().box.origin, (badgeMiddle + Vec2{-1, 3}));
    EXPECT_EQ(game.shown("0").at(0).box.centre() - badges.back().box.origin, (badgeMiddle + Vec2{-2.5f, 2.5f}));
}

/// The booster under the popup's "Recommended", if there is one.
std::optional<BoosterId> recommendedBooster(const Game& game) {
    const std::vector<ShownItem> marks = game.shown("Recommended");
    // Several marks cannot be put down to one booster, so they count as none, and the caller's
    // loop draws again.
    if (marks.size() != 1)
        return std::nullopt;
    // Only the horizontal position is compared, because the mark sits higher than the middle of
    // its booster.
    const float x = marks.front().box.centre().x;
    for (BoosterId booster : kBoosters)
        for (const ShownItem& picture : game.shown(getBoosterImage(booster)))
            if (x >= picture.box.left() && x <= picture.box.right())
                return booster;
    return std::nullopt;
}

TEST_F(PreLevelPopup, ARuleDrawnByLotHoldsFromThePopupToTheResult) {
    // Singapore draws this level's rule: no dustbin, for which the popup marks no burning, or no lost customer.
    constexpr int kSingapore = 7;
    constexpr int kLevel = 18;
    reach(kSingapore, kLevel);
    stock(1);
    int opened = 0;
    // Each opening of the popup draws the rule anew. The loop goes on until PatienceBomb is
    // marked, which stands for no lost customer, and gives up at the fortieth opening instead of
    // running forever.
    do {
        ASSERT_LT(++opened, 40);
        openMap();
        // Levels are numbered through all restaurants: with 50 levels in each, level 18 of
        // restaurant 7 is labelled 50 * 6 + 18 = 318.
        press(std::to_string(kLevelCount * (kSingapore - 1) + kLevel), 0);
    } while (recommendedBooster(game) != PatienceBomb);

    game.tap(kPlay);
    ASSERT_TRUE(game.waitForScreen("SingBeachT1", 5));
    ASSERT_TRUE(game.waitUntilShown(getGoalIconImageName(Goal::NoLostCustomer)));
    EXPECT_FALSE(game.shows(getGoalIconImageName(Goal::NoDustbin)));

    // The test serves nobody, so a customer is lost in time and the rule fails by itself.
    ASSERT_TRUE(game.waitForPopup("SecondChance", 120));
    game.wait(1);
    EXPECT_TRUE(game.shows(getGoalMessage(Goal::NoLostCustomer, GoalMessage::Failure)));
    game.tap("NewUIPopupClose4.png");
    ASSERT_TRUE(game.waitUntilShown("LCF_TargetPopupGirlFail.png"));
    EXPECT_TRUE(game.shows(getGoalMessage(Goal::NoLostCustomer, GoalMessage::Failure)));
    EXPECT_TRUE(game.shows(getGoalIconImageName(Goal::NoLostCustomer)));
    EXPECT_FALSE(game.shows(getGoalIconImageName(Goal::NoDustbin)));
}

TEST(BoosterRecommendations, FollowTheLevelsGoals) {
    using Marks = std::vector<BoosterId>;
    struct Case {
        int level;
        std::vector<Goal> goals;
        // Every list of marks that the draw may give for these goals; a fixed answer is a set of
        // one.
        std::set<Marks> outcomes;
    };
    const Case cases[] = {
        {5, {Goal::Coins, Goal::Time, Goal::NoBurntFood}, {Marks{}}},
        {6, {Goal::Coins, Goal::Time, Goal::NoLostCustomer}, {{PatienceBomb}}},
        {35, {Goal::Likes, Goal::Time, Goal::OneStar}, {Marks{}}},
        {35, {Goal::Dishes, Goal::Time}, {{AutoServe}, {ZeroCookingTime}}},
        {36,
         {Goal::Coins, Goal::Time, Goal::NoDustbin},
         {{NoBurning, MoreCustomers},
          {NoBurning, MoreCustomers, AutoServe},
          {NoBurning, MoreCustomers, ZeroCookingTime}}},
    };
    for (const auto& [level, goals, outcomes] : cases) {
        std::set<Marks> seen;
        // A hundred draws make a missed outcome practically impossible if the odds are even, so
        // the sets can be compared for equality: nothing missing and nothing extra.
        for (int draw = 0; draw < 100; ++draw) {
            const auto [marked, advised] = recommendBoosters(level, goals);
            // The advice after a loss follows the first mark, and falls back to AutoServe when the
            // goals call for none.
            EXPECT_EQ(advised, marked.empty() ? AutoServe : marked.front());
            seen.insert(marked);
        }
        EXPECT_EQ(seen, outcomes) << "level " << level;
    }
}

} // namespace
} // namespace quillan

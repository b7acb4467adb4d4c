/*
 * Walks through the shops and reward popups, mostly by taps, and checks what a visit leaves in the
 * wallet and which popups are still open. A table of popups feeds one test of their close buttons;
 * the other tests follow longer visits. Where a video pays, the test releases the answer with
 * `watchVideo` and then waits again before it compares balances, because the payout takes time.
 */
#include "engine/button.h"
#include "engine/progress_timer.h"
#include "hud/second_chance.h"
#include "records/boosters.h"
#include "records/free_gifts.h"
#include "rewards/early_unlock.h"
#include "rewards/rewards_fixture.h"
#include "rewards/shop_screen.h"

namespace quillan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using RewardShops = RewardsTest;

struct Exit {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing. They are
    // not members of the fixture, so the helpers they call must stay public.
    void (*open)(RewardsTest&);
    const char* closeButton;
};

class RewardExits : public RewardsTest, public testing::WithParamInterface<Exit> {};

TEST_P(RewardExits, EachPopupClosesByItsOwnButtonAndTakesNothing) {
    GetParam().open(*this);
    std::vector<std::string> popups = game.popups();
    ASSERT_FALSE(popups.empty());
    ASSERT_EQ(popups.back(), GetParam().name);
    // With the popup itself taken off, the list holds what lay beneath it, and closing must leave
    // exactly that.
    popups.pop_back();
    press(GetParam().closeButton);
    EXPECT_EQ(game.popups(), popups);
    EXPECT_EQ(gains(), Purse{});
}

// The name is both the popup that must be on top and the suffix of the test's name, so it may hold
// no spaces or punctuation.
const Exit kExits[] = {
    {"SpinWheel", [](RewardsTest& t) { t.openFromBar("Spinner"); }, "NewUIPopupClose4.png"},
    {"FreeGift", [](RewardsTest& t) { t.openFromBar("NewParachuteIMG.png"); }, "NewUIPopupClose1.png"},
    {"DailyChallange", [](RewardsTest& t) { t.openFromBar("NewDCBTN.png"); }, "NewUIPopupClose4.png"},
    {"HeartShop", [](RewardsTest& t) { t.openShop(Currency::Energy); }, "NewUIPopupClose4.png"},
    {"BoosterScreen",
     [](RewardsTest& t) {
         t.showMap();
         t.openFromSideMenu("NewUI_TP_SP_BTN_0.png");
     },
     "NewUIPopupClose2.png"},
    {"AchievementScreen", [](RewardsTest& t) { t.openAchievements(); }, "NewUIPopupClose1.png"},
    {"EarlyUnlock", [](RewardsTest& t) { t.openEarlyUnlock(7); }, "NewUIPopupClose6.png"},
    {"DailyReward", [](RewardsTest& t) { t.openDailyReward(); }, "NewUIPopupClose1.png"},
};

INSTANTIATE_TEST_SUITE_P(Rewards, RewardExits, testing::ValuesIn(kExits),
                         [](const auto& info) { return info.param.name; });

TEST_F(RewardShops, AVideoPaysInTheTabThatAskedForItAndClosingBringsTheGift) {
    openShop(Currency::Diamonds);
    press("NewSPPriceBTN_0.png");
    // Leaves the diamonds tab while its video is still unanswered; the payout must be 15 diamonds
    // all the same, not coins.
    press("NewSPMainTab_1.png", 0);
    EXPECT_TRUE(game.shows("Coin Shop"));
    watchVideo();
    // This tap falls into the payout and changes nothing; the same tap after the wait opens the
    // tab.
    press("NewUT_TopBox.png", 3);
    EXPECT_TRUE(game.shows("Coin Shop")) << "the bar waits for the payout";
    game.wait(1);
    EXPECT_EQ(gains(), Purse{.diamonds = 15});

    press("NewUT_TopBox.png", 3);
    EXPECT_TRUE(game.shows("Chef Cap Shop"));
    press("NewUIPopupClose4.png");
    EXPECT_THAT(game.popups(), ElementsAre("FreeGift"));
    press("No Thanks");
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(RewardShops, OverASecondChanceTheShopBringsItsOwnWalletAndNoGift) {
    // With no diamonds to pay with, the diamond button leads to the popup that has a Store button.
    store().setInt(balanceKey(Currency::Diamonds), 0);
    offerSecondChance(game.show<TestKitchen>(), Goal::Inspector);
    game.wait(1.5);
    press("SCDiamondButton.png");
    const Rect store = game.shown("NewPauseRateUsBTN.png").at(0).box;
    EXPECT_EQ(game.shown("Store").at(0).box.centre() - store.origin, (Vec2{149, store.size.height / 2 + 5}));
    press("Store");
    EXPECT_TRUE(game.shows("NewUT_TopBox.png"));
    press("NewSPPriceBTN_0.png");
    watchVideo();
    game.wait(2);
    press("NewUIPopupClose4.png");
    // Reads the balance itself, because this test never shows the map and so has no `start` to
    // measure from.
    EXPECT_EQ(getDiamond(), 15);
    EXPECT_THAT(game.popups(), ElementsAre("SecondChance"));
}

TEST_F(RewardShops, ACurrencyNumberChoosesTheTab) {
    // The first element is a spelled-out pair because the braced ones after it take their type
    // from it. Both 4 and -1 must end at coins.
    for (const auto& [tab, title] : {std::pair{3, "Chef Cap Shop"}, {4, "Coin Shop"}, {-1, "Coin Shop"}}) {
        game.show<ShopScreen>(tab);
        EXPECT_TRUE(game.shows(title)) << tab;
    }
}

TEST_F(RewardShops, TheBoosterListShowsWhatItsConfirmationSells) {
    openBoosterOffer("60");
    press("New_BoostBuy.png");
    press("NewUIPopupClose2.png");
    EXPECT_EQ(gains(), Purse{.diamonds = -60});
    // This booster is not part of Purse, so its count is checked apart from the gains.
    EXPECT_EQ(getBooster(BoosterId::NoBurning), 4);
    // Closing the confirmation uncovers the list, which must already show the new count without
    // being reopened.
    EXPECT_TRUE(game.shows("4"));
    press("NewUIPopupClose2.png");
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(RewardShops, ABuyButtonLooksPressedUntilItsTouchEndsOrScrollsTheList) {
    showMap();
    openFromSideMenu("NewUI_TP_SP_BTN_0.png");
    EXPECT_TRUE(game.shows("ListScrollBar.png"));
    // The touch methods are called by hand, since `press` shows the button only after the touch is
    // over.
    Button* button = game.shown("60").front().node->ancestor<Button>();
    const Vec2 at = button->worldPosition();
    // A finger that has moved 20 points counts as a scroll, so the button must drop its pressed
    // look before the touch ends.
    const Touch dragged{at + Vec2{0, 20}, at, at};
    ASSERT_TRUE(button->onTouchesBegan({at, at, at}));
    EXPECT_TRUE(game.shows("NewBS_Button2.png"));
    button->onTouchesMoved(dragged);
    EXPECT_FALSE(game.shows("NewBS_Button2.png"));
    button->onTouchesEnded(dragged);

    // An ordinary tap must still work, which shows that the abandoned touch left nothing behind.
    press("60");
    EXPECT_TRUE(game.hasPopup("BoosterCnfrm"));
    EXPECT_FALSE(game.shows("NewBS_Button2.png"));
}

TEST_F(RewardShops, TheHeartFillsWithTimeAndFullEnergySellsNothing) {
    // Opening the shop takes two waits of 1.5 seconds, so the heart has filled for 297 + 3 = 300
    // seconds. That is a third of 900, and the 600 seconds left read 10:00.
    game.skipTime(297);
    openShop(Currency::Energy);
    EXPECT_NEAR(game.find<ProgressTimer>()->percentage(), 33.3, 0.3);
    EXPECT_TRUE(game.shows("10:00"));

    press("Full Energy");
    EXPECT_TRUE(game.shows("Your Energy Is Full"));
    // Energy went from 3 to 10 with the first purchase. This second one and the video must do
    // nothing, so the cost stays at 100 and the shell is never asked for a video.
    press("Full Energy");
    press("NewSPVideoBTN.png");
    EXPECT_EQ(gains(), (Purse{.diamonds = -100, .energy = 7}));
    EXPECT_THAT(shell.waiting(), IsEmpty());
    press("NewUIPopupClose4.png");
    EXPECT_THAT(game.popups(), IsEmpty());
}

TEST_F(RewardShops, AnEarlyUnlockCanBeSavedUpForInTheShopAboveIt) {
    // The unlock costs 714, and 699 is 15 short, just what one diamond video pays: 699 + 15 - 714
    // leaves 0.
    store().setInt(balanceKey(Currency::Diamonds), 699);
    openEarlyUnlock(7);
    EXPECT_THAT(game.texts(), IsSupersetOf({"880", "714"}));
    press("Early Unlock");
    EXPECT_EQ(gains(), Purse{});
    press("Store");
    press("NewSPPriceBTN_0.png");
    watchVideo();
    game.wait(2);
    press("NewUIPopupClose4.png");
    EXPECT_THAT(game.popups(), ElementsAre("EarlyUnlock"));

    press("Early Unlock");
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_EQ(getTruckStatus(7, 7), 1);
    EXPECT_FALSE(game.hasPopup("EarlyUnlock"));
}

TEST_F(RewardShops, AnEarlyUnlockOffersAPreviewOnlyIfThereIsOne) {
    game.show<EarlyUnlock>(EarlyUnlockOffer{});
    EXPECT_FALSE(game.shows("Preview"));
    game.show<EarlyUnlock>(EarlyUnlockOffer{.previewLink = "video"});
    game.wait(1);
    press("Preview");
    EXPECT_THAT(game.openedUrls(), ElementsAre("video"));
    EXPECT_TRUE(game.shows("Early Unlock"));
}

TEST_F(RewardShops, TheParachuteRunsThroughACycleOfTwelveGifts) {
    openFromBar("NewParachuteIMG.png");
    std::string kinds;
    for (int gift = 0; gift < 13; ++gift) {
        // Starts afresh for each gift, so that `gains()` holds that gift alone.
        start = Purse::now();
        game.tap("Free Reward");
        watchVideo();
        game.wait(0.5);
        const auto [coins, diamonds, energy, chefCaps, patienceBombs] = gains();
        // An amount outside its range gives "?", so the string checks the sizes of the gifts as
        // well as their kinds.
        kinds += coins >= 30 && coins <= 50        ? "c"
                 : diamonds >= 8 && diamonds <= 10 ? "d"
                 : chefCaps >= 2 && chefCaps <= 5  ? "H"
                                                   : "?";
    }
    // Diamonds and coins alternate, except that the eleventh gift is chef caps. The thirteenth is
    // diamonds again, the first of a new cycle, which is why the counter then reads 1.
    EXPECT_EQ(kinds, "dcdcdcdcdcHcd");
    EXPECT_EQ(getFGlaimCounter(), 1);
}

} // namespace
} // namespace quillan

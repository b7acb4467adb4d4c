/*
 * Taps through the decoration screen as a player would, and checks what it sells, what its lesson
 * teaches and what it leaves in the store, the wallet and the music volume. A test first picks the
 * restaurant with reachLevel or prepare, because own and the price lookups work on the running
 * one. Then open brings up the screen by way of the menu bar, and openPopupOf goes through an
 * item's tag to its upgrade popup.
 */
#include "upgrades/decoration_screen.h"

#include <gmock/gmock.h>

#include "catalogue/interior.h"
#include "catalogue/reached_level.h"
#include "catalogue/restaurant.h"
#include "engine/store.h"
#include "hud/level_complete_screen.h"
#include "hud/walk_through_hint.h"
#include "menus/ui_top_panel.h"
#include "play/level_state.h"
#include "records/items.h"
#include "records/wallet.h"
#include "support/bot/bot.h"
#include "support/level_setup.h"
#include "upgrades/decoration_tag.h"
#include "upgrades/interior_offer.h"

namespace quillan {
namespace {

constexpr const char* kSeenKey = "LevelScreenInteriorHint";
constexpr const char* kBack = "DecoBackBTN1.png";
constexpr const char* kUpgrade = "NewUPItemUpgradeBTN.png";
constexpr const char* kClose = "NewUIPopupClose4.png";
constexpr int kTutorialLevel = 4;

class Decoration : public testing::Test {
protected:
    // A short wait lets a test act before the lesson has started; the default leaves time for it
    // to appear.
    void open(double wait = 1) {
        game.show<UI_TopPanel>()->EnterInteriorPopup();
        game.step();
        screen = game.find<NewDecorationScreen>();
        game.wait(wait);
    }
    void setCoins(int coins) { store().setInt(balanceKey(Currency::Coins), coins); }
    void own(int item, int level) { setItemLevel(RunningCountry, RunningTruck, item, level); }

    void tap(const Node* node) {
        game.tap(node->worldBox().centre());
        // Gives the screen 1.1 seconds of game time to answer before the test looks again.
        game.wait(1.1);
    }
    void tap(const char* picture) {
        game.tap(picture);
        game.wait(1.1);
    }
    DecorationSmallPopup* openTag() const {
        for (DecorationSmallPopup* tag : screen->tags())
            if (tag->isOpen())
                return tag;
        return nullptr;
    }
    /// Folds the open tag first, whose panel may lie over this one.
    void unfold(const DecorationSmallPopup* tag) {
        // If the wanted tag is the open one, it is folded and unfolded again, so it ends open
        // either way.
        if (openTag())
            tap(openTag()->closedBox());
        tap(tag->closedBox());
    }
    void openPopupOf(int item) {
        // Tags stand in the order of the item identities, so the distance from the first identity
        // is the index.
        unfold(screen->tags()[item - kFirstInteriorItem]);
        tap(openTag()->priceButton());
    }

    Game game;
    Handle<NewDecorationScreen> screen;
};

TEST_F(Decoration, EveryItemOfEveryRoomIsReachedThroughItsTag) {
    const Rect clearOfTheWallet{{0, 0}, {kScreen.width, 590}};
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        reachLevel(truck, kLevelCount);
        open();
        // Starts with the restaurant's whole list and loses an item for each tag that leads to its
        // popup. What remains at the end has no tag.
        std::vector<int> unreached;
        for (int item : runningRestaurant()->interiorIds())
            unreached.push_back(item);
        for (DecorationSmallPopup* tag : screen->tags()) {
            SCOPED_TRACE(testing::Message() << "truck " << truck << ", " << getInteriorName(tag->item()));
            unfold(tag);
            // Stops here on failure, since the steps below work on the panel of this tag.
            ASSERT_EQ(openTag(), tag);
            const Rect panel = tag->priceButton()->parent()->worldBox();
            // The lower left and upper right corners together show that the whole panel stays
            // below the wallet.
            EXPECT_TRUE(clearOfTheWallet.contains(panel.origin));
            EXPECT_TRUE(clearOfTheWallet.contains({panel.right(), panel.top()}));
            tap(tag->priceButton());
            ASSERT_TRUE(game.shows(getInteriorImageNameForPopup(tag->item())));
            tap(kClose);
            std::erase(unreached, tag->item());
        }
        EXPECT_THAT(unreached, testing::IsEmpty()) << "truck " << truck;
    }
}

TEST_F(Decoration, AnItemIsBoughtLevelByLevelUntilItIsFullyUpgraded) {
    constexpr int kStool = 11007;
    reachLevel(1, 20);
    open();
    openPopupOf(kStool);
    EXPECT_TRUE(game.shows("00/03"));
    for (int level = 1; level <= kTopInteriorStep; ++level) {
        EXPECT_TRUE(game.shows(std::to_string(nextLevelPrice(kStool))));
        // Exactly the price is in the wallet, so a balance of 0 afterwards shows that the price on
        // the button is the one charged.
        setCoins(nextLevelPrice(kStool));
        tap(kUpgrade);
        EXPECT_EQ(getCoin(), 0);
        // The room behind the popup has to follow at once, with all three stools in the look of
        // the new level.
        EXPECT_EQ(game.shown("T1DecStool" + std::to_string(level) + ".png").size(), 3u);
    }
    EXPECT_TRUE(game.shows("03/03"));
    EXPECT_FALSE(game.shows("NewUPItemCoin.png"));

    // At the top level the button may still be tapped, but even a full wallet must not be charged.
    setCoins(9000);
    tap(kUpgrade);
    EXPECT_EQ(getCoin(), 9000);
    tap(kClose);
    // Once the popup has been closed, the tag's button answers with a message in place of the
    // popup.
    openPopupOf(kStool);
    EXPECT_TRUE(game.shows("This Item Is Full Upgraded!!"));
    EXPECT_FALSE(game.hasPopup("DecorationUpgrade"));
}

TEST_F(Decoration, TheUpgradePopupShowsThePriceAboveItsButton) {
    reachLevel(1, 20);
    open();
    openPopupOf(11007);
    // Centres in screen points, each allowed to be off by half a point.
    const std::tuple<const char*, Vec2> spots[] = {{"NewUPItemCoin.png", {696, 488}}, {kUpgrade, {746, 414}}};
    for (const auto& [picture, centre] : spots) {
        const Vec2 shown = game.shown(picture).at(0).box.centre();
        EXPECT_NEAR(shown.x, centre.x, 0.5) << picture;
        EXPECT_NEAR(shown.y, centre.y, 0.5) << picture;
    }
}

TEST_F(Decoration, StoolsBringAnExtraCustomerIntoTheNextLevel) {
    prepare(game, {.truck = 1, .level = 12, .taught = true});
    enter(game);
    // The count from a visit without stools, to compare with the same count after the purchase.
    const int before = LevelTotalCustomer;
    setCoins(9000);
    open();
    openPopupOf(11007);
    // One tap for each step; 9000 coins pay for all of them without a refill.
    for (int level = 1; level <= kTopInteriorStep; ++level)
        tap(kUpgrade);
    enter(game);
    EXPECT_EQ(LevelTotalCustomer, before + 1);
    EXPECT_TRUE(game.shows("T1DecStool3.png"));
}

TEST_F(Decoration, OneCoinShortBuysNothing) {
    reachLevel(2, 10);
    // One coin below the price is the closest miss: the popup about missing coins must open, with
    // level and balance left alone.
    const int coins = nextLevelPrice(11002) - 1;
    setCoins(coins);
    open();
    openPopupOf(11002);
    tap(kUpgrade);
    EXPECT_TRUE(game.hasPopup("InsufficentScreen"));
    EXPECT_EQ(interiorLevel(11002), 0);
    EXPECT_EQ(getCoin(), coins);
}

TEST_F(Decoration, AMissingPriceIsRepairedBeforeItIsShown) {
    reachLevel(2, 10);
    // With level 1 owned, the popup asks for the price of level 2, which is stored as 0. Beside a
    // level 1 price of 70 it has to come out as 80.
    own(11002, 1);
    setItemUnlockPrice(2, 2, 11002, 1, 70);
    setItemUnlockPrice(2, 2, 11002, 2, 0);
    open();
    openPopupOf(11002);
    EXPECT_TRUE(game.shows("80"));
}

TEST_F(Decoration, OpensOnTheCheapestRecommendedItem) {
    reachLevel(2, kLevelCount);
    // With every first price equal, the choice falls on the first item, 11001.
    for (int item : runningRestaurant()->interiorIds())
        setItemUnlockPrice(2, 2, item, 1, 50000);
    open();
    EXPECT_EQ(openTag()->item(), 11001);

    // 11003 is the cheapest at 20 but is fully upgraded, so it drops out. 11004 and 11006 tie at
    // 300, and the earlier one wins.
    setItemUnlockPrice(2, 2, 11004, 1, 300);
    setItemUnlockPrice(2, 2, 11006, 1, 300);
    setItemUnlockPrice(2, 2, 11003, 1, 20);
    own(11003, kTopInteriorStep);
    open();
    EXPECT_EQ(openTag()->item(), 11004);
}

TEST_F(Decoration, TheMusicReturnsWhenTheBarClosesTheScreen) {
    reachLevel(2, 10);
    open();
    EXPECT_EQ(game.sounds().musicVolume(), 0);
    // Leaves through the menu bar, not the screen's own back button; the volume must come back on
    // this path too.
    game.find<UI_TopPanel>()->ExitCurrentScreen();
    game.step();
    EXPECT_EQ(game.sounds().musicVolume(), music);
}

TEST_F(Decoration, OverTheResultScreenItClosesItself) {
    reachLevel(2, 10);
    game.show<LevelCompleteScreen>(LevelResults{}, Goal::NoDustbin);
    game.wait(4);
    // Here the screen hangs on the result screen with no menu bar to close it, so its back button
    // has to remove it and leave the result standing.
    game.find<LevelCompleteScreen>()->add<NewDecorationScreen>({.depth = 100, .tag = kUpgradeScreenTag});
    game.wait(1);
    EXPECT_EQ(game.sounds().musicVolume(), 0);
    tap(kBack);
    EXPECT_FALSE(game.find<NewDecorationScreen>());
    EXPECT_TRUE(game.find<LevelCompleteScreen>());
    EXPECT_EQ(game.sounds().musicVolume(), music);
}

TEST_F(Decoration, OverTheResultScreenMissingCoinsAreEarnedInTheShopAndSpent) {
    prepare(game, {.truck = 2, .level = 10, .upgraded = true, .taught = true});
    WhichLevel = 9;
    enter(game);
    ASSERT_TRUE(Bot(game).play().won);
    game.wait(6);
    // Takes back the level that the upgraded setup may have given, so that there is a first step
    // to buy.
    own(11002, 0);
    setCoins(0);
    tap("Interior");
    screen = game.find<NewDecorationScreen>();
    openPopupOf(11002);
    tap(kUpgrade);
    tap("Store");
    tap("NewSPPriceBTN_0.png");
    // Waits for the balance to cover the price, not for a fixed time, as the shop's coins need not
    // arrive at once.
    ASSERT_TRUE(game.waitUntil([] { return canBuyNextLevel(11002); }));
    game.wait(2);
    tap(kClose);
    tap(kUpgrade);
    EXPECT_EQ(interiorLevel(11002), 1);
    tap(kClose);
    tap(kBack);
    // Shop, upgrade popup and decoration screen must all be gone, with only the result left.
    EXPECT_THAT(game.popups(), testing::ElementsAre("LevelCompleteScreen"));
}

// Sets up what the lesson needs: the first restaurant at level 4, the stored hint flag and coins
// enough for an item. Tests take one of these away to see that it stays off.
class InteriorLesson : public Decoration {
protected:
    InteriorLesson() {
        reachLevel(1, kTutorialLevel);
        store().setBool("isHintShowTime", true);
        setCoins(5000);
    }
};

TEST_F(InteriorLesson, LeadsThroughOnePurchaseAndIsNotShownAgain) {
    open();
    const DecorationSmallPopup* target = openTag();
    // Read now, because the screen has closed by the time the item's level is checked.
    const int item = target->item();
    EXPECT_TRUE(game.shows("Tap Here For Interiror Upgrade"));
    // Back and the tag's own box are tapped out of turn. While the lesson points at the price,
    // neither may close the screen or fold the tag.
    tap(kBack);
    tap(target->closedBox());
    ASSERT_TRUE(screen && target->isOpen());

    tap(target->priceButton());
    EXPECT_TRUE(game.shows("Tap Here For Upgrade"));
    EXPECT_EQ(game.shown("New_Hint_Progress.png").at(0).box.centre(), (Vec2{751, 413}));
    tap(kUpgrade);
    EXPECT_TRUE(game.shows("Tap Here For Close"));
    tap(kClose);
    EXPECT_TRUE(game.shows("Tap Here To Go Back"));
    tap(kBack);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(game.find<WalkThroughHint>());
    EXPECT_EQ(interiorLevel(item), 1);

    // The second visit must pass without a lesson, although the flag and most of the coins may
    // still be there.
    open();
    EXPECT_FALSE(game.find<WalkThroughHint>());
}

TEST_F(InteriorLesson, GoingBackBeforeItStartsIsSafeAndLeavesTheMusicOn) {
    // After only 0.1 seconds the lesson has not begun, yet leaving now still marks it as seen.
    open(0.1);
    tap(kBack);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(game.find<WalkThroughHint>());
    EXPECT_TRUE(store().getBool(kSeenKey));
    EXPECT_EQ(game.sounds().musicVolume(), music);
}

TEST_F(InteriorLesson, DoesNotStartWhenItsItemCannotBeBought) {
    setCoins(1);
    open();
    EXPECT_FALSE(game.find<WalkThroughHint>());
    // That another tag unfolds shows that no lesson is holding back the taps.
    unfold(screen->tags().back());
    EXPECT_EQ(openTag(), screen->tags().back());

    // Now the coins suffice, but with every item at its top level there is nothing left to buy.
    setCoins(5000);
    for (int item : runningRestaurant()->interiorIds())
        own(item, kTopInteriorStep);
    open();
    EXPECT_FALSE(game.find<WalkThroughHint>());
}

} // namespace
} // namespace quillan

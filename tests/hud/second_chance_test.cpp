/*
 * Checks the offer to go on after a failed level, paid for with diamonds or a video, and the popup
 * for too small a balance. `fail` brings up the offer over a fresh kitchen, whose recorded calls
 * tell whether the level resumed or the offer was declined. Video rewards are held until a test
 * releases them, so a test can put taps, closings or a new offer before the reward. The last test
 * checks how "Store" finds its shop.
 */
#include "hud/second_chance.h"

#include "core/menu_bar.h"
#include "core/navigation.h"
#include "engine/format.h"
#include "hud/hud_fixture.h"
#include "hud/insufficent_screen.h"
#include "support/scripted_shell.h"

namespace quillan {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

class SecondChances : public HudTest {
protected:
    SecondChances() { shell.holdsAnswers = true; }

    void fail() {
        enter();
        panel->PauseAllActivity();
        offerSecondChance(kitchen, Goal::NoBurntFood);
        game.wait(1);
    }

    ScriptedShell shell;
};

TEST_F(SecondChances, ThePriceRisesTwiceAndExactChangeIsEnough) {
    // The price outlives each offer and kitchen: 15, 30, then 45 from there on. Each round grants
    // exactly the price, so the balance must return to 0, and the double tap must resume the level
    // once.
    for (const int price : {15, 30, 45, 45}) {
        INCDiamond(price);
        fail();
        EXPECT_TRUE(game.shows(std::to_string(price)));
        game.tap("SCDiamondButton.png");
        press("SCDiamondButton.png");
        EXPECT_EQ(getDiamond(), 0);
        EXPECT_THAT(kitchen->calls, ElementsAre("ResumeTruckAfterFailed"));
        EXPECT_FALSE(kitchen->childByTag(LevelEndPopupTag));
    }
    EXPECT_THAT(game.missingArt(), Each(Not(EndsWith(".png"))));
}

TEST_F(SecondChances, TheFirstOutcomeWins) {
    const struct {
        const char* buttonBeforeReward;
        const char* answer;
        int diamondsTaken;
    } cases[] = {
        {"SCDiamondButton.png", "ResumeTruckAfterFailed", 15},
        {"NewUIPopupClose4.png", "AdvicePopupCallback", 0},
        {"Or", "ResumeTruckAfterFailed", 0},
    };
    INCDiamond(100);
    for (const auto& [button, answer, diamondsTaken] : cases) {
        SCOPED_TRACE(button);
        const int diamonds = getDiamond();
        fail();
        press("SCAdButton.png");
        game.tap(button);
        shell.answer();
        game.wait(1.5);
        EXPECT_THAT(kitchen->calls, ElementsAre(answer));
        EXPECT_EQ(diamonds - getDiamond(), diamondsTaken);
        EXPECT_THAT(game.popups(), IsEmpty());
    }
}

TEST_F(SecondChances, ClosingLocksTheOfferForASecondWhileItLeaves) {
    fail();
    const auto* offer = game.find<SecondChance>();
    Node* inner = nullptr;
    for (const auto& child : offer->children())
        if (dynamic_cast<Layer*>(child.get()))
            inner = child.get();
    ASSERT_TRUE(inner);
    game.tap("NewUIPopupClose4.png");
    game.wait(0.2);
    EXPECT_THAT(kitchen->calls, IsEmpty());
    game.wait(0.3);
    EXPECT_THAT(kitchen->calls, ElementsAre("AdvicePopupCallback"));
    // Half a second after the tap the kitchen has its answer, yet both actions still run: the exit
    // and the lock that outlasts it.
    EXPECT_EQ(inner->actionCount(), 2) << "the lock goes on beside the exit";
}

TEST_F(SecondChances, ARewardAfterTheClosingDoesNotPayForTheNextOffer) {
    fail();
    press("SCAdButton.png");
    press("NewUIPopupClose4.png");
    shell.answer();
    // A second offer opens after the late reward. If that reward were kept, this offer would
    // resume the level unasked.
    fail();
    EXPECT_THAT(kitchen->calls, IsEmpty());
}

TEST_F(SecondChances, TooFewDiamondsLeadToTheShopOverTheOffer) {
    std::vector<int> tabs;
    navigation.shop.leadTo([&tabs](Node* parent, const Placement&, int tab) {
        EXPECT_TRUE(dynamic_cast<SecondChance*>(parent));
        tabs.push_back(tab);
        return nullptr;
    });
    // One short of the first price of 15.
    INCDiamond(14);
    fail();
    press("SCDiamondButton.png");
    EXPECT_TRUE(game.shows("INSUFFICIENT DIAMOND"));
    // Closing the popup leads back to the offer, which must still take the next press. "Store" is
    // then tapped twice and must open the shop once, above the offer.
    press("NewUIPopupClose1.png");
    press("SCDiamondButton.png");
    game.tap("Store");
    press("Store");
    EXPECT_THAT(tabs, ElementsAre(1));
    EXPECT_THAT(game.popups(), ElementsAre("SecondChance"));
    EXPECT_THAT(kitchen->calls, IsEmpty());
    EXPECT_EQ(getDiamond(), 14);
    EXPECT_THAT(game.missingArt(), Each(Not(EndsWith(".png"))));
}

// Writes both ways into a shop to one string, so that a wrong, missing or repeated call shows in a
// single comparison. The other overrides do nothing here.
class ShopBar : public MenuBar {
public:
    void EnterMainShopPopup(int tab, float delay) override {
        opened += format("tab %d after %.1f", tab, double{delay});
    }
    void EnterHeartShop() override { opened += "energy shop"; }

    void HideAllOtherItem() override {}
    void CheckParent() override {}
    void AddLevelscreen() override {}
    void EnterFreeGift() override {}
    void ChangeParachuteIMG() override {}
    void CheckDCExlamation() override {}
    void checkAchivExlamation() override {}

    std::string opened;
};

// The popup finds the bar as its parent or with one or two layers between; with three it calls no
// bar. It closes in all four cases.
TEST(NotEnoughCurrency, StoreAsksTheMenuBarThatHostsIt) {
    const struct {
        int layersBetween;
        Currency lacking;
        const char* opened;
    } cases[] = {
        {0, Currency::Coins, "tab 0 after 0.5"},
        {1, Currency::Diamonds, "tab 1 after 0.0"},
        {2, Currency::Energy, "energy shop"},
        {3, Currency::Coins, ""},
    };
    Game game;
    // Gives the shop's own route nothing to open, so that what is recorded comes from the bar.
    navigation.shop.leadTo(nullptr);
    for (const auto& [layersBetween, lacking, opened] : cases) {
        auto* bar = game.show<ShopBar>();
        Node* owner = bar;
        for (int layer = 0; layer < layersBetween; ++layer)
            owner = owner->add<Layer>({});
        owner->add<InsufficentScreen>({}, lacking);
        game.wait(1);
        game.tap("Store");
        game.wait(1);
        EXPECT_EQ(bar->opened, opened);
        EXPECT_FALSE(game.hasPopup("InsufficentScreen"));
    }
}

} // namespace
} // namespace quillan

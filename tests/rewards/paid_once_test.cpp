// Every button that pays or charges does so exactly once, whatever the player does next.

#include "core/delivery.h"
#include "records/achievements.h"
#include "records/challenges.h"
#include "records/free_gifts.h"
#include "records/owed.h"
#include "rewards/gift_bowl.h"
#include "rewards/rewards_fixture.h"

namespace quillan {
namespace {

// One button that pays or charges. The purse that open returns is the change expected from it,
// negative where the player pays, so charges and prizes go through the same comparison.
struct Deal {
    const char* name;
    /// Leads up to the button, and says what it is worth.
    Purse (*open)(RewardsTest&);
    // A picture or a label, whichever finds the button on the screen.
    const char* button;
    bool needsVideo = false;
    /// It acts only after the tap effect, and then sells again.
    bool sellsAgain = false;
};

// The conditional picks the field itself and the amount is assigned to it. Whatever is neither
// coins nor diamonds is booked as chef caps, so a prize in any other currency would come out
// wrong.
Purse purseOf(Prize prize) {
    Purse purse;
    (prize.currency == Currency::Coins      ? purse.coins
     : prize.currency == Currency::Diamonds ? purse.diamonds
                                            : purse.chefCaps) = prize.amount;
    return purse;
}

/// What the pointer shows on the wheel at rest.
Purse awaitWheel(Game& game) {
    // The prizes in clockwise order, 45 degrees each, starting with the one under the pointer when
    // the disc is not turned. Turning the disc clockwise brings earlier entries under the pointer,
    // hence the subtraction below: at 90 degrees, 90 / 45 is 2 and 8 - 2 gives entry 6, 300 coins.
    // The last % 8 turns the 8 of an unturned disc back into 0.
    constexpr Purse kClockwise[] = {{.coins = 100},   {.diamonds = 10}, {.chefCaps = 5}, {.coins = 200},
                                    {.diamonds = 15}, {.chefCaps = 10}, {.coins = 300},  {.diamonds = 20}};
    EXPECT_TRUE(game.waitUntilShown("Tap To Collect"));
    game.wait(0.6);
    for (const Node* node : sceneNodes())
        if (const auto* disc = dynamic_cast<const Sprite*>(node);
            disc && disc->pictureName() == "NewSpinner_Round_1.png")
            return kClockwise[(8 - static_cast<int>(disc->rotation()) % 360 / 45) % 8];
    // Without a disc the worth stays empty, which the caller's check for an empty purse reports.
    return {};
}

// The comma in the short lambdas opens the popup first and then yields the purse. Where the prize
// is drawn by chance, the lambda reads it from the game after opening.
const Deal kDeals[] = {
    {"ShopCoins", [](RewardsTest& t) { return t.openShop(Currency::Coins), Purse{.coins = 100}; },
     "NewSPPriceBTN_0.png", true},
    {"ShopDiamonds", [](RewardsTest& t) { return t.openShop(Currency::Diamonds), Purse{.diamonds = 15}; },
     "NewSPPriceBTN_0.png", true},
    {"ShopChefCaps", [](RewardsTest& t) { return t.openShop(Currency::ChefCaps), Purse{.chefCaps = 10}; },
     "NewSPPriceBTN_0.png", true},
    {"EnergyVideo", [](RewardsTest& t) { return t.openShop(Currency::Energy), Purse{.energy = 1}; },
     "NewSPVideoBTN.png", true},
    {"EnergyRefill", [](RewardsTest& t) { return t.openShop(Currency::Energy), Purse{.diamonds = -100, .energy = 7}; },
     "Full Energy"},
    {"BoosterPack", [](RewardsTest& t) { return t.openBoosterOffer("25"), Purse{.diamonds = -25, .patienceBombs = 3}; },
     "New_BoostBuy.png", false, true},
    {"BoosterVideo", [](RewardsTest& t) { return t.openBoosterOffer("25"), Purse{.patienceBombs = 1}; }, "Get 1 Free",
     true},
    {"DailyClaim", [](RewardsTest& t) { return t.openDailyReward(), Purse{.coins = 50}; }, "Claim"},
    {"DailyDouble", [](RewardsTest& t) { return t.openDailyReward(), Purse{.coins = 100}; }, "NewSPVideoBTN.png", true},
    {"EarlyUnlock", [](RewardsTest& t) { return t.openEarlyUnlock(7), Purse{.diamonds = -714}; }, "Early Unlock"},
    {"Parachute",
     [](RewardsTest& t) {
         t.openFromBar("NewParachuteIMG.png");
         return purseOf({getFGType(), getFGRewardValue()});
     },
     "Free Reward", true},
    {"Wheel",
     [](RewardsTest& t) {
         t.openFromBar("Spinner");
         t.game.tap("Spin");
         return awaitWheel(t.game);
     },
     "Tap To Collect"},
    {"Challenge",
     [](RewardsTest& t) {
         incDailyChallangeValue(todaysChallenge(1), 5000);
         // Marks the first opening as past, so that its hint does not get in the way of the
         // button.
         store().setBool("isDailyChallangeOpenForFirstTime", true);
         t.openFromBar("NewDCBTN.png");
         return Purse{.coins = dailyChallenge(todaysChallenge(1)).coins};
     },
     "NewDC_PriceButton.png"},
    {"Achievement",
     [](RewardsTest& t) {
         setAchievementPercentage(1, 100);
         t.openAchievements();
         return Purse{.diamonds = 8};
     },
     "NewAchvClamBTNEnable.png"},
    {"Bowl",
     [](RewardsTest& t) {
         t.openBowls(5);
         t.game.tap("NewFBGBowlTop.png");
         // The big bowl is the button of this deal, and it needs this long to appear.
         t.game.wait(1.6);
         return purseOf(t.game.find<GiftBowl>()->prize());
     },
     "NewBigBowlBack.png"},
};

enum class Then { TapsAgain, Leaves, GoesToBackground };

class PaidOnce : public RewardsTest, public testing::WithParamInterface<std::tuple<Deal, Then>> {};

TEST_P(PaidOnce, Whatever) {
    const auto& [deal, then] = GetParam();
    const Purse worth = deal.open(*this);
    // An empty worth would let a button that does nothing pass.
    ASSERT_NE(worth, Purse{});
    EXPECT_THAT(game.missingArt(), testing::IsEmpty());
    ASSERT_TRUE(game.shows(deal.button));
    // The place is remembered rather than the name, because later taps must hit the same spot even
    // if the button has changed or gone.
    const Vec2 button = game.shown(deal.button).back().box.centre();
    game.tap(button);
    if (deal.needsVideo)
        watchVideo();

    if (then == Then::TapsAgain) {
        // The pauses add up: taps follow at once and after 0.1, 0.35 and 0.5 s. A button that
        // sells again gets its last tap at 0.2 s, since a later one could be a second, rightful
        // purchase.
        for (const double pause : deal.sellsAgain ? std::vector{0.0, 0.2} : std::vector{0.0, 0.1, 0.25, 0.15}) {
            game.wait(pause);
            game.tap(button);
        }
    } else {
        if (deal.sellsAgain) {
            // Such a button acts with a delay, so leaving straight away would come before the sale
            // and there would be nothing to compare.
            ASSERT_TRUE(game.waitUntil([this] { return gains() != Purse{}; }, 1));
        }
        // Replacing the screen with an empty layer destroys whatever would have shown the payment.
        // In either case the full amount must be there at once, with no time to pass.
        if (then == Then::Leaves)
            game.show<Layer>();
        else
            Delivery::settleAll();
        EXPECT_EQ(gains(), worth);
    }
    // A second look after 4 s catches a payment that arrives late, on top of the first.
    game.wait(4);
    EXPECT_EQ(gains(), worth);
    // Restaurant 7 may be open only after the deal that unlocks it. The string_view makes this
    // compare the text and not the pointers.
    EXPECT_EQ(getTruckStatus(7, 7), deal.name == std::string_view("EarlyUnlock"));
}

std::string nameOf(const testing::TestParamInfo<PaidOnce::ParamType>& info) {
    // Indexed by the value of Then, so the two lists must keep the same order.
    constexpr const char* kEndings[] = {"TappedAgain", "LeftAtOnce", "InBackground"};
    return std::string(std::get<Deal>(info.param).name) + kEndings[static_cast<int>(std::get<Then>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Rewards, PaidOnce,
                         testing::Combine(testing::ValuesIn(kDeals),
                                          testing::Values(Then::TapsAgain, Then::Leaves, Then::GoesToBackground)),
                         nameOf);

class PaidAfterAKill : public RewardsTest, public testing::WithParamInterface<Deal> {};

// The kill is only acted out: straight after the tap, with no time for animations, the test calls
// the payment of open debts. What the button owes must therefore be in the store by then.
TEST_P(PaidAfterAKill, ByTheNextLaunch) {
    const Deal& deal = GetParam();
    const Purse worth = deal.open(*this);
    game.tap(deal.button);
    if (deal.needsVideo)
        watchVideo();
    if (deal.sellsAgain) {
        ASSERT_TRUE(game.waitUntil([this] { return gains() != Purse{}; }, 1));
    }
    // The launch has nothing but the store to go by.
    payAllThatIsOwed();
    // The free spin is spent only as it is paid.
    const bool spinIsLeft = deal.name == std::string_view("Wheel") && store().getBool("IsSpinAvailable");
    // For the wheel either outcome is consistent: the spin is still there and nothing was paid, or
    // it is gone and the prize has arrived.
    EXPECT_EQ(gains(), spinIsLeft ? Purse{} : worth);
}

INSTANTIATE_TEST_SUITE_P(Rewards, PaidAfterAKill, testing::ValuesIn(kDeals),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quillan

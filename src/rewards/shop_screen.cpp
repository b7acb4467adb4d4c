/*
 * Offers coins, diamonds and chef caps on three tabs, paid for by watching a video. A tap on a
 * tab's button notes the tab in awaitedTab_ and requests the video; update polls for the reward
 * and hands it to payOut, which credits that tab's prize and starts the shared cool-down. The
 * screen also adapts to its parent, because it can sit in a menu bar or be opened by something
 * else.
 */
#include "rewards/shop_screen.h"

#include "core/data_save.h"
#include "core/menu_bar.h"
#include "core/more_app_button.h"
#include "core/navigation.h"
#include "core/rewarded_video.h"
#include "engine/button.h"
#include "engine/format.h"
#include "engine/scroll_view.h"
#include "hud/second_chance.h"
#include "records/language.h"
#include "rewards/look.h"
#include "rewards/prize.h"
#include "rewards/video_offer.h"

namespace quillan {
namespace {

struct Counter {
    const char* title;
    Vec2 tabAt;
    const char* caption;
    Prize prize;
};

// The index is the tab number, which also picks the icon and goods pictures, so the order must
// match 0 coins, 1 diamonds, 2 chef caps.
constexpr Counter kCounters[] = {
    {"Coin Shop", {503, 167}, "Watch AD For Free Coin", {Currency::Coins, 100}},
    {"Diamond Shop", {668, 167}, "Watch AD For Free Diamond", {Currency::Diamonds, 15}},
    {"Chef Cap Shop", {833, 167}, "Watch AD For Free Chef Cap", {Currency::ChefCaps, 10}},
};

constexpr Vec2 kListAt{245, 224};
constexpr Size kListSize{660, 300};
constexpr Vec2 kHolderAt{115, 140};
// The second number in the name of the goods picture.
constexpr int kVideoRow = 0;
constexpr float kPayoutLock = 2;
constexpr float kAdaptAfter = 0.5f;
constexpr int kWalletStripDepth = 1000;

std::string currencyIcon(int tab) {
    return format("NewSPItemSmall%d.png", tab);
}

/// Returns the picture of the goods.
Node* addGoods(Node* holder, int tab) {
    MSSprite* plate = addSprite(holder, "NewShopValueBTN.png", {96, 93});
    AdjustScale1(addSprite(plate, currencyIcon(tab), {23, 30}), 90);
    createLabelTTF(plate, format("%d", kCounters[tab].prize.amount),
                   {.size = 40, .box = {110, 40}, .at = {100, 33}, .color = {0, 60, 119}});
    return addSprite(plate, format("NewSPItemIMG_New_%d_%d.png", tab, kVideoRow),
                     {plate->centre().x, plate->height() + 60}, -1);
}

void addRibbon(Node* holder) {
    MSSprite* ribbon = addSprite(holder, "NewSPBestValueBack.png", {95, 232});
    createLabelTTF(ribbon, "Best Value", {.size = 40, .box = {130, 35}, .at = {105, 35}, .color = {0, 24, 119}});
    // An interval of 0 runs this each frame, so the ribbon goes when the cool-down starts and
    // returns with the offer.
    ribbon->schedule("cool-down", 0, [ribbon] { ribbon->setVisible(isVideoOnOffer()); });
}

} // namespace

ShopScreen::ShopScreen(int tab)
    : MenuPopup("NewUIPopupBG13.png", {574, 359}, TouchPhase::Ended), title_(addTitle("", 30, {230, 40}, {358, 442})) {
    setName("ShopScreen");
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        addTab(index);
        addVideoRow(index);
    }
    addCloseButton("NewUIPopupClose4.png", {909, 548});
    // ShowShop touches the button and list of all three tabs, so it has to follow the loop.
    ShowShop(tab);
    after(kAdaptAfter, [this] { adaptToHost(); });
    scheduleUpdate();
}

void ShopScreen::addTab(int tab) {
    MSSprite* button = addSprite(inner(), "NewSPMainTab_1.png", kCounters[tab].tabAt);
    // Its lower left corner on the tab's.
    MSSprite* icon = addSprite(button, currencyIcon(tab), {}, 1);
    // Placed at {0, 0}, the icon had its middle on that corner. Its own centre is half its size
    // away, so a 40 by 40 icon moves to {20, 20}.
    icon->setPosition(icon->centre());
    onTap(button, [this, tab] { ShowShop(tab); }, {.delay = 0, .when = [this, tab] { return tab != shownTab_; }});
    tabs_[tab].button = button;
}

void ShopScreen::addVideoRow(int tab) {
    auto* list = inner()->add<ScrollView>({.at = kListAt}, ScrollView::Direction::Horizontal, kListSize, kListSize);
    MSSprite* holder = addSprite(list->content(), "NewShopItemHolder_New.png", kHolderAt);
    tabs_[tab].list = list;
    tabs_[tab].goods = addGoods(holder, tab);
    addRibbon(holder);

    Button* button = addListButton(list->content(), "NewSPPriceBTN_0.png", {}, [this, tab] {
        // Noted before the request, so that update knows which tab to pay whenever the reward
        // arrives.
        awaitedTab_ = tab;
        if (isVideoOnOffer())
            requestVideo(VideoPurpose::VideoForInApp);
    });
    // The height is known only once the button exists: one 80 high gets y = 40 - 5 = 35.
    button->setPosition({kHolderAt.x + 3, button->centre().y - 5});
    addVideoCaption(button, kCounters[tab].caption,
                    {.size = 50,
                     .box = {116, 52},
                     .at = button->centre() + Vec2{28, 0},
                     .outline = kVideoCaptionOutline,
                     .font = kSystemFont},
                    WaitText::TwoLines);
}

void ShopScreen::ShowShop(int tab) {
    // The currency number has to be folded onto its tab before the range check, which would turn 3
    // into 0.
    if (tab == static_cast<int>(Currency::ChefCaps))
        tab = prizeKind(Currency::ChefCaps);
    shownTab_ = tab >= 0 && tab < std::ssize(tabs_) ? tab : 0;
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        const bool shown = index == shownTab_;
        tabs_[index].button->setTexture(shown ? "NewSPMainTab_2.png" : "NewSPMainTab_1.png");
        tabs_[index].list->setVisible(shown);
    }
    title_->setText(MultiLanguage(kCounters[shownTab_].title));
}

void ShopScreen::onEnter() {
    // Inside a menu bar touches must pass through to the bar's buttons; under another parent the
    // shop keeps them from what lies below.
    setSwallowsTouches(!hostingBar());
}

void ShopScreen::adaptToHost() {
    if (hostingBar() && dynamic_cast<MenuBarOwner*>(parent()->parent()))
        add<MoreAppBTNCommon>({.depth = 100}, Vec2{75, 255});
    // A level has no wallet on screen for the goods to fly to.
    if (!dynamic_cast<SecondChance*>(parent()))
        return;
    // The strip is there to be looked at, so its other items are hidden and its touches are off.
    if (MenuBar* strip = navigation.menuBar.open(this, {.depth = kWalletStripDepth})) {
        strip->HideAllOtherItem();
        strip->DisableTouch();
    }
}

void ShopScreen::update(float) {
    // The tab is tested first, so that without one the reward is not taken and nothing is lost.
    if (awaitedTab_ && takeVideoReward(VideoPurpose::VideoForInApp)) {
        payOut(*awaitedTab_);
        awaitedTab_.reset();
    }
}

void ShopScreen::payOut(int tab) {
    // The bar and the list buttons stay off for the 2 seconds of the lock. If the popup goes
    // earlier, onExit gives the bar back.
    holdBar();
    lockThen(kPayoutLock, [this] { releaseBar(); });
    payPrize(kCounters[tab].prize, tabs_[tab].goods, this);
    startVideoCooldown();
}

void ShopScreen::close() {
    // Saved before either way out, since both may end this screen.
    DataSave::SaveGlobalData();
    if (MenuBar* bar = hostingBar())
        bar->EnterFreeGift(); // It takes the shop's place.
    else
        MenuPopup::close();
}

} // namespace quillan

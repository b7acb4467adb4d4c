/*
 * Runs the level map: a title, four tabs and three pages, which hold the level grid and the food
 * and kitchen upgrade lists. The constructor builds the pages, then the tutorial that watches
 * them, then picks the first tab; startUp follows half a second later. Taps on tabs, thumbs and
 * cards come back through callbacks, and ShowTab is the one place that changes the current tab.
 * The parent decides the mode: a LevelMapHost is asked for the decoration screen, while over a
 * LevelCompleteScreen the map brings its own wallet bar.
 */
#include "menus/level_screen.h"

#include <algorithm>

#include "catalogue/kitchen_upgrades.h"
#include "catalogue/restaurant.h"
#include "core/info_bubble.h"
#include "core/menu_bar.h"
#include "core/navigation.h"
#include "core/tap_effects.h"
#include "engine/store.h"
#include "hud/insufficent_screen.h"
#include "hud/level_complete_screen.h"
#include "hud/level_settlement.h"
#include "menus/affordable_upgrades.h"
#include "menus/countries.h"
#include "menus/level_grid.h"
#include "menus/level_map_host.h"
#include "menus/map_tutorial.h"
#include "menus/rate_us.h"
#include "menus/start_screen.h"
#include "menus/upgrade_card.h"
#include "records/language.h"
#include "records/progress.h"
#include "records/running.h"

namespace quillan {
namespace {

constexpr int kStartScreenDepth = 1000;
constexpr int kOwnBarDepth = 1000;
/// Above the pre-level popup, which the upgrade lesson opens even when its last purchase failed.
constexpr int kShortOfCoinsDepth = 1001;
constexpr int kRatingDepth = 1005;
/// Marks the not-enough-coins popup, and the shop that it may open in its place.
constexpr int kShortOfCoinsTag = 808;

constexpr float kStartUpDelay = 0.5f;
constexpr float kTutorialDelay = 0.5f;
constexpr float kPickDelay = 0.3f;
constexpr float kLevelsAfterLesson = 0.3f;
constexpr float kStartScreenAfterLesson = 0.5f;

constexpr int kLevelsBetweenUpgradeReminders = 3;
constexpr int kFirstUpgradeReminder = 5;
constexpr int kLevelsBetweenRatingRequests = 20;

constexpr Vec2 kCloseAt{906, 551};
constexpr Vec2 kDividerAt{759, 336};
constexpr Vec2 kGridAt{237, 165};
constexpr Vec2 kListAt{255, 191};
/// Far enough to the right for the bubble to clear the menu bar's buttons.
constexpr Vec2 kTabBubbleOffset{22, 0};
constexpr Vec2 kThumbBubbleOffset{0, -30};
constexpr LabelStyle kGiftCaption{.size = 50, .box = {70, 28}, .at = {827, 544}};

int reachLevel() {
    return getReachLevel(RunningCountry, RunningTruck);
}

bool isRetry() {
    return store().getBool(kRetryLevelKey);
}

// Due at reach levels 6, 9, 12 and so on; 3 is a multiple too, but falls below the floor of 5. A
// retry suppresses it, because the player is on the way back into a level.
bool isUpgradeReminderDue() {
    return reachLevel() % kLevelsBetweenUpgradeReminders == 0 && reachLevel() >= kFirstUpgradeReminder &&
           store().getBool("isHintShowTime") && !isRetry();
}

// Due at reach levels 20, 40 and so on. ForRateUS is lowered once the request has been shown, so
// reopening the map at the same level does not ask again.
bool isRatingDue() {
    return reachLevel() % kLevelsBetweenRatingRequests == 0 && ForRateUS && !isRateUsTapped();
}

} // namespace

LevelScreen1::LevelScreen1() : Popup({.panel = "NewLevel_Popup.png", .panelAt = {574, 360}, .swallows = false}) {
    // WhichLevel may stand one past the end after the last level, so it is brought back into range
    // before anything uses it.
    WhichLevel = std::min(WhichLevel, kLevelCount);
    createBasePopup();
    createLevels();
    createFoodItems();
    createKitchenItems();
    info_ = createInfo(this, kHangingBubble);
    // The tutorial keeps a view of the tabs and references to both lists, so the pages must exist
    // by now and tabs_ must not grow afterwards, since a reallocation would leave the view
    // dangling. It must also come before showFirstTab, because ShowTab reports to it.
    tutorial_ = add<MapTutorial>({}, tabs_, *food_, *kitchen_);
    showFirstTab();
    after(kStartUpDelay, [this] { startUp(); });
}

void LevelScreen1::createBasePopup() {
    title_ = addTitle("Levels", 70, {250, 46}, {354.5f, 427});
    addCloseButton("NewUIPopupClose2.png", kCloseAt, {.delay = 0});
    for (LevelScreenTab kind : kLevelScreenTabs) {
        onTap(tabs_.emplace_back(inner(), kind).button(), [this, kind] { tabPressed(tab(kind)); },
              {.delay = 0, .sound = ButtonSound, .squashes = false, .when = [this, kind] {
                   return !tab(kind).isCurrent();
               }});
    }
    pages_ = inner()->add<MultiplexLayer>({});
}

void LevelScreen1::createLevels() {
    Layer* levels = pages_->addPage();
    addSprite(levels, "NewLevel_Popup_line.png", kDividerAt);
    createLabelTTF(levels, "Gift", kGiftCaption);
    levels->add<LevelGrid>({.at = kGridAt}, [this](Node* thumb, int level) { LevelThumbPressed(thumb, level); });
}

void LevelScreen1::createFoodItems() {
    food_ = pages_->addPage()->add<UpgradeList>({.at = kListAt}, getUpgradeFoodList(),
                                                runningOrFirstRestaurant().cardPictures.food,
                                                [this](UpgradeCard& card) { FoodScrollAction(card); });
}

void LevelScreen1::createKitchenItems() {
    kitchen_ = pages_->addPage()->add<UpgradeList>({.at = kListAt}, getUpgradeAppliancesList(),
                                                   runningOrFirstRestaurant().cardPictures.kitchen,
                                                   [this](UpgradeCard& card) { KitchenScrollAction(card); });
}

// Every third level, the map opens on an upgrade that the player can afford.
void LevelScreen1::showFirstTab() {
    ShowTab(LevelScreenTab::Levels);
    // With isParentCmplt set, the request for Levels has already turned into Food, and the result
    // screen chooses its own tab.
    if (isParentCmplt || !isUpgradeReminderDue())
        return;
    if (isFoodUpgradeAvailWithCoin()) {
        ShowTab(LevelScreenTab::Food);
    } else if (isMachineUpgradeAvailWithCoin()) {
        ShowTab(LevelScreenTab::Kitchen);
    } else if (isDecorationUpgradeAvailWithCoin() && !InteriorOpenOnce) {
        // Raised before the jump, so that a map opened again at the same reach level stays put
        // instead of sending the player straight back to the decoration screen.
        InteriorOpenOnce = true;
        lockThen(kStartUpDelay, [this] { ShowTab(LevelScreenTab::Interior); });
    }
}

// At most one of these may follow the entry: a lesson's spotlight would leave a popup beneath it no way to close.
void LevelScreen1::startUp() {
    // The order is a ranking. Over the result screen neither a retry nor a lesson is considered,
    // and a rating request at level 20 goes ahead of a lesson that is also due; that lesson can
    // still start on a later map, since ForRateUS is then down.
    if (resultScreen()) {
        addWalletBar();
    } else if (isRetry()) {
        openStartScreen();
    } else if (isRatingDue()) {
        ForRateUS = false;
        parent()->add<RateUS>({.depth = kRatingDepth});
    } else if (tutorial_->isDue()) {
        lockThen(kTutorialDelay, [this] { tutorial_->start(*parent()); });
    }
}

void LevelScreen1::addWalletBar() {
    if (MenuBar* bar = navigation.menuBar.open(this, {.depth = kOwnBarDepth})) {
        bar->HideAllOtherItem();
        bar->DisableTouch();
    }
}

void LevelScreen1::OpenForLevelCmplt() {
    // The constructor builds the popup with swallows off, which suits a map under the menu bar.
    // Over the result screen, touches have to end here.
    setSwallowsTouches(true);
    showRecommendedUpgrades();
    tab(LevelScreenTab::Levels).hide();
    tab(LevelScreenTab::Interior).hide();
}

void LevelScreen1::showRecommendedUpgrades() {
    // Food wins whenever it has an upgrade, and also when neither list has one; Kitchen is chosen
    // only if it alone has something to offer.
    const bool onlyKitchen = !isFoodUpgradeAvailable() && isKitchenUpgradeAvailable();
    ShowTab(onlyKitchen ? LevelScreenTab::Kitchen : LevelScreenTab::Food);
}

void LevelScreen1::ShowTab(LevelScreenTab kind) {
    // The result screen has no use for the level grid, so a request for it from anywhere lands on
    // Food.
    if (kind == LevelScreenTab::Levels && isParentCmplt)
        kind = LevelScreenTab::Food;
    for (MapTab& each : tabs_)
        each.setCurrent(each.kind() == kind);
    // Told here rather than in tabPressed, so that a lesson moves on however its tab came to be
    // shown, and ends when the map gives way to the decoration screen.
    tutorial_->tabShown(kind);

    switch (kind) {
    case LevelScreenTab::Levels:
        return showPage(kind, countryOf(RunningTruck).name);
    case LevelScreenTab::Food:
        return showPage(kind, "Food Upgrade");
    case LevelScreenTab::Kitchen:
        return showPage(kind, "Kitchen Upgrade");
    case LevelScreenTab::Interior:
        // Interior would be index 3, one past the last page, so the level grid is put back behind
        // it. Over the result screen there is no host and nothing opens.
        pages_->switchTo(static_cast<int>(LevelScreenTab::Levels));
        if (LevelMapHost* bar = hostingBar())
            bar->EnterInteriorPopup();
    }
}

void LevelScreen1::showPage(LevelScreenTab kind, std::string_view title) {
    title_->setText(MultiLanguage(title));
    // The enum value doubles as the page index: Levels 0, Food 1, Kitchen 2. This holds only while
    // the constructor creates the pages in that order.
    pages_->switchTo(static_cast<int>(kind));
}

LevelMapHost* LevelScreen1::hostingBar() const {
    // A sideways cast from the parent node to the interface; it gives null when the parent is
    // something else, and callers must test for that.
    return dynamic_cast<LevelMapHost*>(parent());
}

LevelCompleteScreen* LevelScreen1::resultScreen() const {
    return dynamic_cast<LevelCompleteScreen*>(parent());
}

bool LevelScreen1::isLocked() const {
    // The tagged child is itself the lock: thumbs and purchases stay blocked for as long as the
    // popup or the shop is there, with no flag to reset.
    return Popup::isLocked() || childByTag(kShortOfCoinsTag);
}

bool LevelScreen1::onTouchesBegan(const Touch& touch) {
    // Hidden before the base class handles the touch, so that a bubble raised by that handling
    // stays up.
    info_->HideInfoPopup();
    return Popup::onTouchesBegan(touch);
}

void LevelScreen1::close() {
    if (LevelMapHost* bar = hostingBar()) {
        bar->hideRestaurantButtons();
    } else if (LevelCompleteScreen* result = resultScreen()) {
        result->UpgradeCallback();
    }
    Popup::close();
}

void LevelScreen1::tabPressed(const MapTab& pressed) {
    // During a lesson, a tap on any open tab leads to the one the lesson waits for: in its kitchen
    // steps, tapping Food shows Kitchen.
    if (pressed.isOpen())
        ShowTab(tutorial_->wantedTab().value_or(pressed.kind()));
    else
        info_->ShowInfoPopup(pressed.button()->worldPosition() + kTabBubbleOffset, pressed.lockedText());
}

void LevelScreen1::LevelThumbPressed(Node* thumb, int level) {
    if (isLocked())
        return;
    // Picking a level breaks a lesson off without marking it as seen, so it can come back on a
    // later map.
    tutorial_->stop();
    TapEffect(thumb, 1, 1);
    // A level with full stars is refused before WhichLevel is touched, so the earlier choice
    // stands.
    if (getNumberOfStar(RunningCountry, RunningTruck, level) >= kMaxStars)
        return info_->ShowInfoPopup(thumb->worldPosition() + kThumbBubbleOffset,
                                    "You Can't Play This Level. Play Other Levels To Earn Left Stars!");
    WhichLevel = level;
    Sound_TapSound();
    lockThen(kPickDelay, [this] { openStartScreen(); });
}

void LevelScreen1::openStartScreen() {
    info_->HideInfoPopup();
    add<StartScreen>({.depth = kStartScreenDepth});
}

void LevelScreen1::FoodScrollAction(UpgradeCard& card) {
    // Only a completed purchase moves the lesson on; after a failed one it keeps pointing at the
    // food card.
    if (acceptsPurchase() && tryToBuy(card))
        tutorial_->foodBought();
}

void LevelScreen1::KitchenScrollAction(UpgradeCard& card) {
    if (!acceptsPurchase())
        return;
    // The result is ignored on purpose: the food bought in the same lesson may have used up the
    // coins, and the lesson must end on this tap even so.
    tryToBuy(card);
    if (!tutorial_->kitchenBuyTapped())
        return;
    // The shorter delay belongs to the tab, so the Levels page is showing before the start screen
    // opens over it.
    lockThen(kLevelsAfterLesson, [this] { ShowTab(LevelScreenTab::Levels); });
    lockThen(kStartScreenAfterLesson, [this] { openStartScreen(); });
}

bool LevelScreen1::acceptsPurchase() const {
    return !isLocked() && tutorial_->allowsPurchase();
}

bool LevelScreen1::tryToBuy(UpgradeCard& card) {
    TapEffect(card.buyButton(), 1, 1);
    ButtonSound();
    if (!card.canBeBought()) {
        add<InsufficentScreen>({.depth = kShortOfCoinsDepth, .tag = kShortOfCoinsTag}, Currency::Coins);
        return false;
    }
    card.buy(this);
    return true;
}

} // namespace quillan

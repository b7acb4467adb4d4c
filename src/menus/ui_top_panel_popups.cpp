// The menu bar as the host of the menus' popups.

#include "core/packs.h"
#include "menus/language_selection.h"
#include "menus/level_screen.h"
#include "menus/new_upgrade_availbel.h"
#include "menus/reset_screen.h"
#include "menus/setting_screen.h"
#include "menus/support_popup.h"
#include "menus/ui_top_panel.h"
#include "records/running.h"
#include "rewards/achievement_screen.h"
#include "rewards/booster_screen.h"
#include "rewards/daily_challange.h"
#include "rewards/daily_reward.h"
#include "rewards/early_unlock.h"
#include "rewards/free_gift.h"
#include "rewards/heart_shop.h"
#include "rewards/shop_screen.h"
#include "rewards/spin_wheel.h"
#include "upgrades/decoration_screen.h"
#include "upgrades/recipe_screen.h"

namespace quillan {
namespace {

constexpr int kPopupDepth = 10;
constexpr int kUpdatePromptDepth = 10000;
constexpr int kDailyRewardDepth = 10001;

// Both delays lead to the same check, which turns the map's touches on or off by what is hosted
// when it fires, so neither value fixes the outcome.
constexpr float kTouchesOffDelay = 0.5f;
constexpr float kTouchesOnDelay = 0.1f;
constexpr float kCardLockUnderDecoration = 2;

} // namespace

// Closes what is open, adds the popup under the tag of its id, and then records that id as
// current. The order matters: ExitCurrentScreen reads `current_` to learn what to close, so
// setting the new id first would leave the old popup up.
template <class T, class... Arguments>
T* UI_TopPanel::host(MenuScreenId id, Arguments&&... arguments) {
    ExitCurrentScreen();
    T* popup = add<T>({.depth = kPopupDepth, .tag = tagOf(id)}, std::forward<Arguments>(arguments)...);
    setScreen(id);
    return popup;
}

void UI_TopPanel::setScreen(MenuScreenId id) {
    current_ = id;
    switchHomeTouchesAfter(kTouchesOffDelay);
}

void UI_TopPanel::CheckParent() {
    switchHomeTouchesAfter(kTouchesOnDelay);
}

// Looks at what is hosted by then, so that no order of openings and closings can leave the map deaf.
void UI_TopPanel::switchHomeTouchesAfter(float seconds) {
    // `current_` is read when the timer fires, not when it is set. Opening a popup schedules two
    // checks, at 0.1 s from ExitCurrentScreen and at 0.5 s from setScreen, and both then look for
    // the new popup.
    after(seconds, [this] {
        if (home())
            home()->ManageTouch(!hosted(current_));
    });
}

// Leaves `current_` naming the closed screen, so a second call in a row repeats the branch below.
// That happens when the shop opens after its delay.
void UI_TopPanel::ExitCurrentScreen() {
    if (Node* popup = hosted(current_))
        popup->remove();
    if (current_ == MenuScreenId::LevelMap)
        hideRestaurantButtons();
    else if (current_ == MenuScreenId::DailyChallenges)
        CheckDCExlamation();
    else if (current_ == MenuScreenId::Decoration)
        ShowAllOtherItem();
    CheckParent();
}

void UI_TopPanel::hideRestaurantButtons() {
    HideAchivementBTN();
    HideRecipeBTN();
    HideResetBTN();
}

void UI_TopPanel::AddLevelscreen() {
    if (!isTruckDownloaded(RunningCountry, RunningTruck))
        return;
    host<LevelScreen1>(MenuScreenId::LevelMap);
    // These calls come after `host`, because reopening the map over itself runs ExitCurrentScreen,
    // which hides the three buttons shown here.
    ShowAllOtherItem();
    ShowAchivementBTN();
    ShowRecipeBTN();
    ShowResetBTN();
    checkAchivExlamation();
}

void UI_TopPanel::EnterBoosterPurchase(std::string_view opener) {
    host<BoosterScreen>(MenuScreenId::Boosters, opener);
}

// Closes the current screen at once and opens the shop after the delay. `host` then closes again,
// so a popup hosted in the meantime gives way to the shop.
void UI_TopPanel::EnterMainShopPopup(int tab, float delay) {
    ExitCurrentScreen();
    after(delay, [this, tab] { host<ShopScreen>(MenuScreenId::Shop, tab); });
}

void UI_TopPanel::showShopTab(int tab) {
    if (auto* shop = dynamic_cast<ShopScreen*>(hosted(MenuScreenId::Shop)))
        shop->ShowShop(tab);
    else
        EnterMainShopPopup(tab, 0);
}

void UI_TopPanel::EnterHeartShop() {
    host<HeartShop>(MenuScreenId::EnergyShop);
}

void UI_TopPanel::EnterAchivement() {
    host<AchievementScreen>(MenuScreenId::Achievements);
}

void UI_TopPanel::EnterDailyChallange() {
    host<DailyChallange>(MenuScreenId::DailyChallenges);
}

void UI_TopPanel::EnterSpinScreen() {
    host<SpinWheel>(MenuScreenId::SpinWheel);
}

void UI_TopPanel::EnterFreeGift() {
    host<FreeGift>(MenuScreenId::FreeGift);
}

void UI_TopPanel::EnterEarlyUnlock(const EarlyUnlockOffer& offer) {
    host<EarlyUnlock>(MenuScreenId::EarlyUnlock, offer);
}

// Does not go through `host`: `current_` keeps the earlier id, and the popup sits at its own
// depth.
void UI_TopPanel::EnterDailyReward() {
    ExitCurrentScreen();
    add<DailyReward>({.depth = kDailyRewardDepth, .tag = tagOf(MenuScreenId::DailyReward)});
}

void UI_TopPanel::EnterMultiLanguage() {
    host<LanguageSelection>(MenuScreenId::Language);
}

void UI_TopPanel::EnterSettingScreen() {
    host<SettingScreen>(MenuScreenId::Settings);
}

void UI_TopPanel::EnterResetScreen() {
    host<ResetScreen>(MenuScreenId::Reset);
}

void UI_TopPanel::EnterSupportPopup() {
    host<SupportPopup>(MenuScreenId::Support);
}

void UI_TopPanel::EnterDifficultyScreen() {
    host<DifficultyPopup>(MenuScreenId::Difficulty);
}

void UI_TopPanel::EnterRecipeScreen() {
    isPlayArea = false;
    host<RecipeScreen>(MenuScreenId::RecipeBook);
}

void UI_TopPanel::EnterInteriorPopup() {
    host<NewDecorationScreen>(MenuScreenId::Decoration);
    if (home())
        home()->lockCardsFor(kCardLockUnderDecoration);
    // Must follow `host`: when the decoration screen is opened over itself, ExitCurrentScreen
    // calls ShowAllOtherItem, which would undo the hiding.
    HideAllOtherItem();
}

// The prompt goes to the panel's parent, without a tag, and `current_` stays as it was.
void UI_TopPanel::EnterUpdatePopup() {
    ExitCurrentScreen();
    parent()->add<NewUpgradeAvailbel>({.depth = kUpdatePromptDepth});
}

} // namespace quillan

/*
 * Builds the menu bar and turns its taps into popups, screen changes and shop visits. The wallet
 * hangs directly on the main layer and the other buttons on a layer of their own, so those can be
 * hidden while the wallet stays. Most buttons go through openOnTap(), which skips a popup that is
 * already there. What the home button looks like and does depends on the parent: home() is null
 * unless that parent is the world map. A tap passes isLocked() first, which also holds during the
 * side menu's slide.
 */
#include "menus/ui_top_panel.h"

#include "core/labels.h"
#include "core/more_app_button.h"
#include "core/navigation.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/random.h"
#include "menus/account.h"
#include "menus/difficulty_switch.h"
#include "menus/greetings.h"
#include "menus/side_menu.h"
#include "menus/support_popup.h"
#include "menus/wallet_box.h"
#include "records/achievements.h"
#include "records/challenges.h"
#include "records/free_gifts.h"
#include "upgrades/decoration_screen.h"

namespace quillan {
namespace {

constexpr int kMainLayerDepth = 50;
constexpr int kMoreAppsDepth = 100;

constexpr float kTapDelay = 0.3f;
constexpr float kHomeDelay = 0.4f;
constexpr float kPressedSeconds = 0.1f;
constexpr float kSidePanelLock = 0.5f;
constexpr float kLeaderboardDelay = 0.2f;
constexpr float kGreetingDelay = 1;
constexpr float kDailyRewardDelay = 0.2f;

/// For the buttons that show something as they are pressed, and then wait by themselves.
const Tap kAtOnce{.delay = 0, .sound = ButtonSound};

/// By currency.
constexpr float kWalletBoxX[] = {329, 495, 821, 655};
constexpr int kChefCapShopTab = 2;
constexpr SwitchLook kSwitchLook{
    "NewLVLModePanel.png", "NewLVLDifficultyBTN.png", {45, 26}, {119, 26}, {17, 29}, {152, 27}};

// The mark pulses from the start but stays hidden until a check finds something to claim, so
// showing it later takes no more than a change of visibility.
Node* addClaimMark(Node* button) {
    Node* mark = addSprite(button, "StartScreenRecom.png", {.at = {60, 65}, .anchor = {0.1f, 0.2f}, .hidden = true});
    mark->run(pulse());
    return mark;
}

void addFreeBadge(Node* button, std::string_view picture, Vec2 at) {
    addCaption(addSprite(button, picture, at), "FREE", 20, {10, 6});
}

bool isAchivmentAvailableForFirstTime() {
    for (AchievementId id = 0; id < kAchievementCount; ++id)
        if (isAchievementClaimable(id))
            return true;
    return false;
}

} // namespace

// The order of building is the order in which the buttons are tested.
UI_TopPanel::UI_TopPanel()
    : MenuBar(TouchPhase::Ended), mainLayer_(add<Layer>({.depth = kMainLayerDepth})),
      buttons_(mainLayer_->add<Layer>({})) {
    setLockNode(mainLayer_);
    addRecipeButton();
    addSideMenu();
    addSpinner();
    addParachute();
    addHomeButton();
    addChallengeButton();
    addDifficultyPanel();
    addSupportButton();
    addWallet();
    buttons_->add<MoreAppBTNCommon>({.depth = kMoreAppsDepth}, Vec2{55, 183});
}

void UI_TopPanel::onEnter() {
    // The picture depends on the parent, so it is settled on entering. addHomeButton() starts with
    // the level picture regardless.
    showHomePicture(false);
    if (home())
        after(kGreetingDelay, [this] { greet(); });
}

// Offers one thing at most per visit, the update before the daily reward. A reward held back by
// the update prompt is not noted as offered, so it stays due.
void UI_TopPanel::greet() {
    if (isUpdatePromptDue()) {
        AppUpdate = false;
        EnterUpdatePopup();
    } else if (isDailyRewardDue()) {
        noteDailyRewardOffered();
        lockThen(kDailyRewardDelay, [this] { EnterDailyReward(); });
    }
}

void UI_TopPanel::addRecipeButton() {
    recipeButton_ = addSprite(buttons_, "NewUI_TP_RecipeBTN.png", {.at = {43, 285}, .hidden = true});
    createLabelTTF(recipeButton_, "Recipe", {.size = 22, .box = {80, 22}, .at = {70, 18}});
    openOnTap(recipeButton_, MenuScreenId::RecipeBook, &UI_TopPanel::EnterRecipeScreen);
}

void UI_TopPanel::addSideMenu() {
    sideMenu_ = buttons_->add<SideMenu>({.depth = 1});
    using enum SideButton;
    for (SideButton button : {Boosters, Leaderboard, Achievements, Language, Settings, Reset}) {
        const auto press = [this, button] {
            // The pressed picture shows at once and lasts 0.1 seconds; the action follows 0.3
            // seconds after the tap, so the player sees the button answer first.
            sideMenu_->showPressed(button);
            lockThen(kTapDelay, [this, button] { runSideButton(button); });
        };
        // isOpen() is false during a slide, so buttons on the move do not answer.
        onTap(sideMenu_->button(button), press,
              {.delay = 0, .sound = ButtonSound, .when = [this] { return sideMenu_->isOpen(); }});
    }
    onTap(sideMenu_->toggle(), [this] { toggleSideMenu(); }, {.sound = ButtonSound});
    achievementMark_ = addClaimMark(sideMenu_->button(Achievements));
    // Must follow the line above, as the check sets the visibility of achievementMark_.
    checkAchivExlamation();
}

void UI_TopPanel::addSpinner() {
    Node* spinner = addSprite(buttons_, "NewUI_TP_SpinnerBTN.png", {43, 502});
    addFreeBadge(spinner, "NewSpinFreeBack.png", {55, 44});
    createLabelTTF(spinner, "Spinner", {.size = 22, .box = {70, 22}, .at = {66, 19}});
    openOnTap(spinner, MenuScreenId::SpinWheel, &UI_TopPanel::EnterSpinScreen);
}

void UI_TopPanel::addParachute() {
    Node* parachute = addSprite(buttons_, "NewParachuteIMG.png", {45, 390});
    // Drawn once when the bar is built, so the parachute keeps the same pause between its hops for
    // as long as this bar lives.
    const auto rest = static_cast<float>(randomBelow(3));
    parachute->run(act::loop({act::ease(Ease::SineInOut, act::hop(2, 5)), act::delay(rest)}));
    giftIcon_ = addSprite(parachute, "NewParaReward_0.png", {.at = {42, 35}, .scale = 0.9f});
    // Puts the picture of the drawn gift over the first one, so giftIcon_ has to exist by now.
    ChangeParachuteIMG();
    addFreeBadge(parachute, "NewParachuteIMGLabel.png", {32, 78});
    openOnTap(parachute, MenuScreenId::FreeGift, &UI_TopPanel::EnterFreeGift);
}

void UI_TopPanel::addHomeButton() {
    homeButton_ = addSprite(buttons_, "NewUI_TP_LevelBTN.png", {39, 602});
    onTap(
        homeButton_, [this] { pressHome(); }, kAtOnce);
}

void UI_TopPanel::addChallengeButton() {
    Node* button = addSprite(buttons_, "NewDCBTN.png", {1084, 323});
    createLabelTTF(button, "Daily", {.size = 18, .box = {66, 21}, .at = {44, 14}});
    challengeMark_ = addClaimMark(button);
    CheckDCExlamation();
    // The side panel comes to lie over this button, so it is off from the first moment of the
    // slide out until the slide in has ended. The sound is named again because this Tap replaces
    // the default argument whole.
    openOnTap(button, MenuScreenId::DailyChallenges, &UI_TopPanel::EnterDailyChallange,
              {.sound = ButtonSound, .when = [this] { return !sideMenu_->isOut(); }});
}

void UI_TopPanel::addDifficultyPanel() {
    difficulty_ = buttons_->add<DifficultySwitch>({.at = {168, 600}, .scale = 0.84f}, kSwitchLook);
    createLabelTTF(difficulty_, "Game Difficulty",
                   {.size = 25,
                    .box = {difficulty_->width() - 30, 22},
                    .at = {25, 63},
                    .color = kMessageBlue,
                    .align = HAlign::Left,
                    .anchor = {0, 0.5f}});
    openOnTap(difficulty_, MenuScreenId::Difficulty, &UI_TopPanel::EnterDifficultyScreen);
}

void UI_TopPanel::addSupportButton() {
    supportButton_ = createSupportButton(buttons_, {43, 291});
    onTap(
        supportButton_, [this] { EnterSupportPopup(); }, kAtOnce);
}

void UI_TopPanel::addWallet() {
    for (Currency currency : kCurrencies) {
        const Vec2 at{kWalletBoxX[static_cast<int>(currency)], kScreen.height};
        Tap tap = kAtOnce;
        // The energy box is dead while its own shop is open. The other boxes have no such
        // condition and answer then too.
        if (currency == Currency::Energy)
            tap.when = [this] { return !hosted(MenuScreenId::EnergyShop); };
        onTap(
            mainLayer_->add<WalletBox>({.at = at, .anchor = {0.5f, 1}}, currency),
            [this, currency] { pressWalletBox(currency); }, tap);
    }
}

// Swaps the recipe button out before hiding the layer, so ShowAllOtherItem() brings back the
// support button in its place. A caller that wants the recipe button must then ask for it with
// ShowRecipeBTN().
void UI_TopPanel::HideAllOtherItem() {
    HideRecipeBTN();
    buttons_->hide();
}

void UI_TopPanel::ShowAllOtherItem() {
    buttons_->show();
}

void UI_TopPanel::HideAchivementBTN() {
    sideMenu_->setButtonVisible(SideButton::Achievements, false);
}

void UI_TopPanel::ShowAchivementBTN() {
    sideMenu_->setButtonVisible(SideButton::Achievements, true);
}

void UI_TopPanel::HideResetBTN() {
    sideMenu_->setButtonVisible(SideButton::Reset, false);
}

void UI_TopPanel::ShowResetBTN() {
    sideMenu_->setButtonVisible(SideButton::Reset, true);
}

// The two buttons stand at almost the same spot, (43, 285) and (43, 291), so one is hidden
// whenever the other is shown.
void UI_TopPanel::HideRecipeBTN() {
    recipeButton_->hide();
    supportButton_->show();
}

void UI_TopPanel::ShowRecipeBTN() {
    recipeButton_->show();
    supportButton_->hide();
}

void UI_TopPanel::ChangeParachuteIMG() {
    // The draw comes first, because the picture is chosen by the type that getFGType() reports
    // afterwards.
    drawFreeGift();
    giftIcon_->setTexture(format("NewParacuteReward_%d.png", static_cast<int>(getFGType())));
}

void UI_TopPanel::CheckDCExlamation() {
    challengeMark_->setVisible(isDailyChallangeAvailableForFirstTime());
}

void UI_TopPanel::checkAchivExlamation() {
    achievementMark_->setVisible(isAchivmentAvailableForFirstTime());
}

void UI_TopPanel::ModeChange() {
    difficulty_->toggle();
}

bool UI_TopPanel::isLocked() const {
    // The slide is an action on the side menu itself, so the bar is locked until it ends and its
    // callbacks have run. toggleSideMenu() is thus not reached halfway through a slide.
    return MenuBar::isLocked() || sideMenu_->hasActions();
}

void UI_TopPanel::onTouchesEnded(const Touch& touch) {
    // A touch that has dragged the world map presses no button when it is lifted here.
    if (isLocked() || (home() && home()->isDraggedBy(touch)))
        return;
    MenuBar::onTouchesEnded(touch);
    // Also keeps the tap from the card beneath the panel.
    if (sideMenu_->covers(touch.location))
        lockFor(kSidePanelLock);
}

void UI_TopPanel::openOnTap(Node* button, MenuScreenId id, Opener opener, Tap tap) {
    onTap(
        button, [this, id, opener] { openUnlessPresent(id, opener); }, std::move(tap));
}

void UI_TopPanel::openUnlessPresent(MenuScreenId id, Opener opener) {
    // Each opener closes the current popup first, so without this test a second tap would tear
    // down the popup and build it again.
    if (!hosted(id))
        (this->*opener)();
}

void UI_TopPanel::runSideButton(SideButton button) {
    switch (button) {
    case SideButton::Boosters:
        // Written out because this opener takes an argument and so does not fit the Opener type.
        if (!hosted(MenuScreenId::Boosters))
            EnterBoosterPurchase("Normal");
        return;
    case SideButton::Leaderboard:
        return lockThen(kLeaderboardDelay, openLeaderboard);
    case SideButton::Achievements:
        return openUnlessPresent(MenuScreenId::Achievements, &UI_TopPanel::EnterAchivement);
    case SideButton::Language:
        return openUnlessPresent(MenuScreenId::Language, &UI_TopPanel::EnterMultiLanguage);
    case SideButton::Settings:
        return openUnlessPresent(MenuScreenId::Settings, &UI_TopPanel::EnterSettingScreen);
    case SideButton::Reset:
        return openUnlessPresent(MenuScreenId::Reset, &UI_TopPanel::EnterResetScreen);
    }
}

void UI_TopPanel::toggleSideMenu() {
    // Reads isOut() when it is called, which gives the right answer both ways. After slideOut()
    // the panel is already visible, so the map learns of the cover as the slide begins. On the way
    // in it runs after the panel is hidden, so the cover is lifted only once the panel is gone.
    const auto tellHome = [this] {
        if (home())
            home()->setDressUpCovered(sideMenu_->isOut());
    };
    if (sideMenu_->isOpen())
        return sideMenu_->slideIn(tellHome);
    sideMenu_->slideOut();
    tellHome();
}

// The pressed picture goes back after 0.1 seconds, well before the move at 0.4 seconds.
void UI_TopPanel::pressHome() {
    showHomePicture(true);
    after(kPressedSeconds, [this] { showHomePicture(false); });
    lockThen(kHomeDelay, [this] {
        isNavigateToLevelScreen = false;
        // Tested when the delay is over, not at the tap. From the decoration screen the button
        // leads back to the level map, and from the world map to the main menu.
        if (current_ == MenuScreenId::Decoration)
            AddLevelscreen();
        else if (home())
            navigation.mainMenu.go();
    });
}

void UI_TopPanel::showHomePicture(bool pressed) {
    if (home())
        homeButton_->setTexture(pressed ? "NewPSHomeBTN1.png" : "NewPSHomeBTN.png");
    else
        homeButton_->setTexture(pressed ? "NewUI_TP_LevelBTN_1.png" : "NewUI_TP_LevelBTN.png");
}

void UI_TopPanel::pressWalletBox(Currency currency) {
    // The cast gives null for any other parent, and then there are no popups to hide first.
    if (auto* decoration = dynamic_cast<NewDecorationScreen*>(parent()))
        decoration->HideAllPopup();
    lockThen(kTapDelay, [this, currency] {
        // Energy has a shop of its own. For the rest the currency's number is also the number of
        // its tab, except for chef caps, which go to tab 2.
        if (currency == Currency::Energy)
            EnterHeartShop();
        else
            showShopTab(currency == Currency::ChefCaps ? kChefCapShopTab : static_cast<int>(currency));
    });
}

} // namespace quillan

/*
 * Shows the result of a level, won or failed, and leads on from it. The constructor builds the
 * card and the upgrade shortcuts, then showWin or showFailure settles the result first and
 * displays it second, since the card needs the settled winnings. Locks and delays keep taps away
 * until the show is over. Leaving goes through leaveAfterLoading, while update() waits for the
 * reward of the coin-doubling video.
 */
#include "hud/level_complete_screen.h"

#include "catalogue/kitchen_upgrades.h"
#include "core/demo_class.h"
#include "core/info_bubble.h"
#include "core/loading_screen.h"
#include "core/menu_bar.h"
#include "core/navigation.h"
#include "core/rewarded_video.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/random.h"
#include "hud/level_settlement.h"
#include "hud/more_games.h"
#include "hud/offer_outlines.h"
#include "hud/result_card.h"
#include "hud/top_panel.h"
#include "hud/upgrade_shortcut.h"
#include "play/level_state.h"
#include "play/tutorial_state.h"
#include "records/global_level.h"
#include "records/language.h"

namespace quillan {
namespace {

constexpr int kResultScreenDepth = 10000;
constexpr int kButtonDepth = 10;
constexpr int kFreeGiftDepth = 99;
constexpr int kTopBarDepth = 100;
constexpr int kInteriorDepth = 100;
constexpr int kKitchenDepth = 700;

constexpr float kWinShowSeconds = 3;
constexpr float kFailureShowSeconds = 1;
constexpr float kButtonResponse = 0.3f;
constexpr float kLoadingSeconds = 1;

constexpr int kFirstDepartureToPreloadAd = 4;
constexpr int kDepartureWithAd = 5;
/// A player who owns this much of the kitchen needs no advice to upgrade.
constexpr int kWellEquippedPercent = 90;

/// The buttons wait for the stars, or for the gift that covers them.
float buttonDelay(int stars, bool freeGift) {
    // A gift opens when the win's three seconds are over, so 3.5 lets the buttons appear after it.
    // Without a gift, three stars mean 2.3 seconds and fewer mean 1.4.
    return freeGift ? 3.5f : stars >= kMaxStars ? 2.3f : 1.4f;
}

Action beckon(float pause) {
    // One round is two pulses of 0.4 seconds each and then the pause, so a pause of 3 repeats
    // every 3.8 seconds.
    return act::loop(
        {act::repeat(2, act::sequence({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.2f, 1)})), act::delay(pause)});
}

void addStarHint(Node* layer, const char* text, Vec2 at) {
    MSSprite* bubble = addSprite(layer, "LFStarPopup.png", {.at = at, .anchor = Vec2{0.48f, 1}, .scale = 0});
    createLabelTTF(bubble, text,
                   {.size = 25, .box = {160, 70}, .at = bubble->centre() - Vec2{0, 7}, .color = {0, 107, 0}});
    // The random part of the pause keeps two hints shown together from pulsing in step.
    bubble->run(act::sequence({act::delay(0.2f), act::ease(Ease::BackOut, act::scaleTo(0.1f, 1)),
                               act::call([bubble] { bubble->run(beckon(1.5f + randomUnit())); })}));
}

void decorate(Node* button, const char* caption, const char* sign, float captionX, float signX) {
    const float y = button->centre().y + 4;
    createLabelTTF(button, caption,
                   {.size = 50, .box = {125, 54}, .at = {captionX, y}, .outline = kGreenButtonOutline});
    addSprite(button, sign, {signX, y});
}

/// Returns whether this departure shows the ad.
bool countDeparture() {
    // The counter holds the number of the coming departure. Numbers 1 to 3 do nothing, 4 and 5
    // load an ad, and 5 also shows it and sets the counter back to 1.
    const int departure = FullAdCounterForLevelCmplt++;
    if (departure >= kFirstDepartureToPreloadAd)
        demoClass::loadInterstitialAD();
    if (departure < kDepartureWithAd)
        return false;
    FullAdCounterForLevelCmplt = 1;
    return true;
}

} // namespace

LevelCompleteScreen::LevelCompleteScreen(const LevelResults& results, std::optional<Goal> failReason)
    : Popup({.panel = "NewUIPopupBG1.png", .panelAt = {574, 359}, .actsOn = TouchPhase::Ended, .swallows = false}),
      success_(!failReason), card_(inner()->add<ResultCard>({})),
      kitchen_(inner()->add<UpgradeShortcut>({.at = Vec2{301, 568}}, UpgradeArea::Kitchen, firstUpgradeLevel())),
      interior_(inner()->add<UpgradeShortcut>({.at = Vec2{842, 568}}, UpgradeArea::Interior, firstUpgradeLevel())),
      info_(createInfo(this)) {
    audio().stopEffect(SoundTickSFX);
    ResetOneTimeDressup();
    // A reward that came too late for an earlier result does not double this one.
    takeVideoReward(VideoPurpose::DoubleCoins);

    addTitle(format("%s %d", MultiLanguage("LEVEL").c_str(), globalLevelNumber(WhichLevel)), 60, {230, 50}, {354, 425});
    if (failReason)
        showFailure(results, *failReason);
    else
        showWin(results);
    addSurroundings();
    after(0.5f, demoClass::Show_Banner);
    // Without this, update() would not run and a watched video would never double the coins.
    scheduleUpdate();
}

void LevelCompleteScreen::addSurroundings() {
    // Opening the bar may yield null, and the screen then goes without it.
    if (MenuBar* bar = navigation.menuBar.open(this, {.depth = kTopBarDepth})) {
        bar->HideAllOtherItem();
        bar->DisableTouch();
    }
    add<moreGame>({});
    addShortcut(kitchen_, [this] { OpenKitchenUpgrade(); });
    addShortcut(interior_, [this] { OpenInteriorUpgrade(); });

    Node* star = card_->bonusStar();
    const auto explain = [this, star] {
        info_->ShowInfoPopup(star->worldPosition(), MultiLanguage("Less They Wait, More The Chance For Bonus Star!"));
    };
    onTap(star, explain, {.delay = 0, .when = [star] { return star->actionCount() == 1; }});
}

void LevelCompleteScreen::addShortcut(UpgradeShortcut* shortcut, std::function<void()> open) {
    const auto explain = [this, shortcut] {
        info_->ShowInfoPopup(shortcut->worldPosition() - Vec2{0, 60}, shortcut->lockedText());
    };
    // Whether a tap opens the upgrades or explains the lock is settled here, once, when the screen
    // is built.
    onTap(shortcut, shortcut->isOpen() ? std::move(open) : explain,
          {.delay = 0, .when = [shortcut] { return shortcut->isAtRest(); }});
}

void LevelCompleteScreen::showWin(const LevelResults& results) {
    // Settling comes before everything else, because the card, the gift and the button delay all
    // depend on the winnings.
    const Winnings winnings = settleWin(results);
    card_->showWin(results, winnings);
    lockFor(kWinShowSeconds);
    if (winnings.freeGift)
        after(kWinShowSeconds, [this] { OpenFreeGiftPopup(); });
    if (results.stars < kMaxStars)
        adviseUpgrades();
    // The level just opened may have brought upgrades with it.
    for (UpgradeShortcut* shortcut : {kitchen_, interior_})
        if (shortcut->isWorthAVisit(firstUpgradeLevel() + 1))
            shortcut->setRecommended(true);

    const float delay = buttonDelay(results.stars, winnings.freeGift);
    decorate(addButton("LCNextBTN.png", {647, 185}, delay, [this] { goToNextLevel(); }), "Next", "LCNextArrow.png", 85,
             175);
    addDoubleCoinsButton(delay);
}

void LevelCompleteScreen::showFailure(const LevelResults& results, Goal reason) {
    settleFailure(results);
    card_->showFailure(results, reason);
    lockFor(kFailureShowSeconds);
    adviseUpgrades();
    decorate(addButton("LFReplayBTN.png", {577, 189}, 0.9f, [this] { leaveForWorldMap(); }), "Replay",
             "LFReplaySign.png", 138, 43);
}

MSSprite* LevelCompleteScreen::addButton(const char* picture, Vec2 at, float popsInAfter,
                                         std::function<void()> action) {
    MSSprite* button = addSprite(inner(), picture, at, kButtonDepth);
    // Taps count only while the button has no action running, which keeps it from being pressed in
    // mid-animation.
    onTap(button, std::move(action), {.delay = kButtonResponse, .when = [button] { return !button->hasActions(); }});
    PopupItemEffect(button, popsInAfter);
    return button;
}

void LevelCompleteScreen::addDoubleCoinsButton(float popsInAfter) {
    MSSprite* button = addSprite(inner(), "LCAdButton.png", {455, 189}, kButtonDepth);
    createLabelTTF(button, "Double Coins",
                   {.size = 50, .box = {136, 36}, .at = {button->centre().x, 28}, .outline = kVideoButtonOutline});
    const auto askForVideo = [this] {
        lockFor(0.1f);
        requestVideo(VideoPurpose::DoubleCoins);
    };
    // This tap has no condition on running actions, unlike those in addButton: the beckoning below
    // never ends and would block it.
    onTap(button, askForVideo, {.delay = 0});
    PopupItemEffect(button, popsInAfter);
    // The half second on top lets the button finish appearing before it starts to beckon.
    button->after(popsInAfter + 0.5f, [button] { button->run(beckon(3)); });
    doubleCoins_ = button;
}

void LevelCompleteScreen::adviseUpgrades() {
    // Both hints depend on the kitchen alone: if it is locked or at least 90 percent upgraded, the
    // interior's hint is left out too.
    if (!kitchen_->isOpen() || getKitchenUpgradePercent() >= kWellEquippedPercent)
        return;
    addStarHint(inner(), "To earn more Stars Upgrade Recipe / Appliances", {290, 409});
    addStarHint(inner(), "To earn more Stars Upgrade Interior", {850, 409});
}

bool LevelCompleteScreen::isLocked() const {
    // Both upgrade screens open under this tag, so the popup stays locked for as long as either is
    // a child of it.
    return Popup::isLocked() || childByTag(kUpgradeScreenTag);
}

void LevelCompleteScreen::update(float) {
    // The reward is taken before the button is checked, so it is used up even on a failure screen,
    // which has no such button.
    if (takeVideoReward(VideoPurpose::DoubleCoins) && doubleCoins_) {
        doubleCoins_->remove();
        card_->doubleCoins();
    }
}

void LevelCompleteScreen::OpenFreeGiftPopup() {
    markFreeGiftOpened();
    navigation.freeBowlGift.open(this, {.depth = kFreeGiftDepth});
}

void LevelCompleteScreen::OpenKitchenUpgrade() {
    isParentCmplt = true;
    navigation.kitchenUpgrades.open(this, {.depth = kKitchenDepth, .tag = kUpgradeScreenTag});
}

void LevelCompleteScreen::OpenInteriorUpgrade() {
    // The screen is locked during the wait, and after it the opened child's tag keeps it locked.
    lockThen(kButtonResponse,
             [this] { navigation.decoration.open(this, {.depth = kInteriorDepth, .tag = kUpgradeScreenTag}); });
}

void LevelCompleteScreen::UpgradeCallback() {
    lockFor(0.5f);
    kitchen_->refreshProgress();
    interior_->refreshProgress();
    // The result is passed on either way, so a recommendation made in showWin can also be
    // withdrawn here.
    kitchen_->setRecommended(kitchen_->isWorthAVisit(4));
    interior_->setRecommended(interior_->isWorthAVisit(3));
}

void LevelCompleteScreen::goToNextLevel() {
    // At the last level the number stays at kLevelCount. It changes before the first-play check,
    // so the world map also opens with the new level set.
    WhichLevel = std::min(WhichLevel + 1, kLevelCount);
    if (!isFirstPlayRunning())
        return leaveForWorldMap();

    // A new player goes straight on, without ads and without the world map that would end the last level's lesson.
    ++FullAdCounterForLevelCmplt;
    isNavigateToLevelScreen = false;
    isHintAvailable = false;
    SelectedHintActivity = kNoDish;
    leaveAfterLoading([] { navigation.restaurant.go(); });
    lockThen(kLoadingSeconds, demoClass::Hide_Banner);
}

void LevelCompleteScreen::leaveForWorldMap() {
    // The flag carries the decision about the ad into the world map, so it has to be set before
    // the scene changes.
    isNavigateToLevelScreen = countDeparture();
    leaveAfterLoading([] { navigation.worldMap.go(); });
}

void LevelCompleteScreen::leaveAfterLoading(std::function<void()> changeScene) {
    addLoadingScreen(this);
    // The lock lasts as long as the loading overlay's second, so no further tap can start another
    // departure. The callback is moved into the lambda because it runs after this method has
    // returned.
    lockThen(kLoadingSeconds, [changeScene = std::move(changeScene)] {
        if (!CheckDoubleTransition)
            changeScene();
    });
}

// An empty failReason means a win. The tag lets the restaurant find the result screen among its
// children.
LevelCompleteScreen* showLevelResult(Node* restaurant, const LevelResults& results, std::optional<Goal> failReason) {
    return restaurant->add<LevelCompleteScreen>({.depth = kResultScreenDepth, .tag = LevelEndPopupTag}, results,
                                                failReason);
}

} // namespace quillan

/*
 * Builds the popup shown before a level and carries the player into that level, or to the world
 * map if the level cannot start. The constructor settles which level is meant and clears what the
 * last one left, then createPopupData() adds the controls. From then on update() runs the video
 * cooldown and picks up the reward for a watched video. Energy is spent by way of play(), a video
 * by way of startFreePlay(). Both wait a moment under a lock and end in CommonRedirection(), which
 * makes the final choice of screen.
 */
#include "menus/start_screen.h"

#include <algorithm>

#include "catalogue/configuration.h"
#include "core/demo_class.h"
#include "core/info_bubble.h"
#include "core/loading_screen.h"
#include "core/navigation.h"
#include "core/packs.h"
#include "core/rewarded_video.h"
#include "engine/actions.h"
#include "engine/format.h"
#include "engine/store.h"
#include "hud/booster_advice.h"
#include "hud/insufficent_screen.h"
#include "hud/level_settlement.h"
#include "hud/offer_outlines.h"
#include "hud/star_slot.h"
#include "hud/upgrade_shortcut.h"
#include "menus/booster_choice.h"
#include "menus/booster_recommendation.h"
#include "menus/level_map_host.h"
#include "menus/level_screen.h"
#include "play/level_state.h"
#include "play/tutorial_state.h"
#include "records/global_level.h"
#include "records/language.h"
#include "records/progress.h"
#include "records/video_cooldown.h"

namespace quillan {
namespace {

constexpr const char* kCoolDown = "Video";

constexpr int kControlDepth = 10;
constexpr int kShortcutDepth = 100;
constexpr int kShortOfEnergyDepth = 1000;
constexpr int kAdviceDepth = 10000;

constexpr float kButtonResponse = 0.4f;
constexpr float kTapLockSeconds = 1;
constexpr float kLaunchDelay = 0.6f;
constexpr float kLoadingSeconds = 1;

constexpr Vec2 kCloseAt{906, 551};
constexpr Vec2 kKitchenAt{335, 573};
constexpr Vec2 kInteriorAt{797, 573};
constexpr Vec2 kStarsAt[kMaxStars] = {{459, 466}, {563, 466}, {665, 466}};
constexpr Vec2 kStarRewardAt{77, 27};
constexpr Vec2 kBonusCaptionAt{667, 412};
constexpr Vec2 kBoosterPanelAt{574, 343};
/// The lower left corner of the first booster: its row stands at (242, 282), and the buttons 10 above its foot.
constexpr Vec2 kFirstBoosterCorner{242, 292};
constexpr Vec2 kBoosterStep{140, 0};
constexpr Placement kHelpPlace{.at = Vec2{873, 392}, .depth = kControlDepth, .anchor = Vec2{0, 0.2f}};
constexpr Vec2 kPlayAt{696, 206};
constexpr Vec2 kFreePlayAt{403, 215};

constexpr LabelStyle kBoostersCaption{.size = 30, .box = {100, 25}, .at = {329, 117}, .color = {99, 122, 139}};
constexpr LabelStyle kPlayCaption{.size = 70, .box = {200, 80}, .at = {204, 59}, .outline = kGreenButtonOutline};
constexpr LabelStyle kFreePlayCaption{
    .size = 40, .box = {150, 50}, .at = {98, 41}, .outline = kVideoButtonOutline, .lineSpacing = -10};

void forgetLastLevel() {
    resetAllBoosterSelectedFromStartUp();
    clearTutorialState();
    isHintAvailable = isPractice = false;
}

void CheckTruckConfig(int truck) {
    if (!isTruckConfigured(truck))
        configureTruck(truck);
}

} // namespace

StartScreen::StartScreen()
    : Popup({.panel = "NewUIPopupBG2.png",
             .panelAt = {574, 360},
             .actsOn = TouchPhase::Ended,
             .entrance = PopupEntrance::WobbleWithSound}),
      info_(createInfo(this)) {
    forgetLastLevel();
    // Everything below reads WhichLevel, from the title to the recommendation and the stars, so it
    // is capped first. A value one past the last level becomes the last level.
    WhichLevel = std::min(WhichLevel, kLevelCount);
    beginLevelAttempt();
    addTitle(format("%s %d", MultiLanguage("LEVEL").c_str(), globalLevelNumber(WhichLevel)), 50, {210, 45}, {350, 426});
    addCloseButton("NewUIPopupClose2.png", kCloseAt, {.delay = 0});
    // Needs info_, which the initialiser list has already made, because the shortcuts and the
    // bonus star explain themselves through it.
    createPopupData();
    scheduleUpdate();
}

// The advice comes last because its callback looks up a BoosterChoice in boosters_, and those
// pointers are null until addBoosters() has filled them.
void StartScreen::createPopupData() {
    const BoosterRecommendation recommendation = recommendBoosters(WhichLevel, levelGoals());
    addShortcuts();
    addBoosters(recommendation);
    addPlayButton();
    addFreePlayButton();
    addStars();
    adviseAfterLoss(recommendation.advised);
}

// The map's lists lie beneath the panel and must not scroll; the menu bar's buttons around it stay live.
bool StartScreen::onTouchesBegan(const Touch& touch) {
    // Decided anew for each touch, and before the base class handles it, since one touch may land
    // on the panel and the next beside it.
    setSwallowsTouches(panel()->isHit(touch.location));
    return Popup::onTouchesBegan(touch);
}

void StartScreen::addShortcuts() {
    const auto showKitchen = [this] {
        // Without a level map above it in the tree, the popup just closes.
        if (auto* map = ancestor<LevelScreen1>())
            map->showRecommendedUpgrades();
        close();
    };
    const auto showInterior = [this] {
        if (auto* map = ancestor<LevelScreen1>())
            map->ShowTab(LevelScreenTab::Interior);
    };
    addShortcut(inner()->add<UpgradeShortcut>({.at = kKitchenAt, .depth = kShortcutDepth}, UpgradeArea::Kitchen,
                                              firstUpgradeLevel()),
                showKitchen);
    addShortcut(inner()->add<UpgradeShortcut>({.at = kInteriorAt, .depth = kShortcutDepth}, UpgradeArea::Interior,
                                              kFirstInteriorLevel),
                showInterior);
}

void StartScreen::addShortcut(UpgradeShortcut* shortcut, std::function<void()> open) {
    // The tap itself has no delay because the two answers differ: an open shortcut waits 0.4
    // seconds before it acts, while a locked one explains itself at once, in a bubble 60 below its
    // position. `open` is moved into the closure, which outlives this call.
    const auto answer = [this, shortcut, open = std::move(open)] {
        lockFor(kTapLockSeconds);
        if (shortcut->isOpen())
            lockThen(kButtonResponse, open);
        else
            info_->ShowInfoPopup(shortcut->worldPosition() - Vec2{0, 60}, shortcut->lockedText());
    };
    onTap(shortcut, answer, {.delay = 0});
}

void StartScreen::addBoosters(const BoosterRecommendation& recommendation) {
    createLabelTTF(addSprite(inner(), "NewSPBoosterPanel.png", kBoosterPanelAt, 1), "Boosters", kBoostersCaption);
    onTap(addSprite(inner(), "NewSpBoostQue.png", kHelpPlace), [this] { openBoosterShop(); },
          {.delay = kButtonResponse});
    for (BoosterId booster : kBoosters) {
        const int index = boosterIndex(booster);
        // A booster is marked if the recommendation lists it anywhere; its place in that list does
        // not matter.
        const bool marked = std::count(recommendation.marked.begin(), recommendation.marked.end(), booster) > 0;
        // Anchored by the lower left corner, so the corner constant applies directly. The booster
        // with index 2 stands at x = 242 + 2 * 140 = 522.
        const Placement place{.at = kFirstBoosterCorner + kBoosterStep * static_cast<float>(index),
                              .depth = kControlDepth,
                              .anchor = {0, 0}};
        BoosterChoice* choice = boosters_[index] = inner()->add<BoosterChoice>(place, booster, marked);
        onTap(choice, [this, choice] { ButtonPressed(*choice); }, {.delay = 0, .sound = ButtonSound});
    }
}

void StartScreen::addPlayButton() {
    MSSprite* button = addSprite(inner(), "SSPlayButton.png", kPlayAt);
    createLabelTTF(button, format("1 %s", MultiLanguage("Play").c_str()), kPlayCaption);
    addSprite(button, "SSHeartIMG.png", {73, 56});
    onTap(button, [this] { play(); }, {.delay = 0});
}

// Two buttons share one spot, the live one and a dimmer of time that shows the countdown and has
// no tap of its own. refreshCoolDown() shows exactly one of them.
void StartScreen::addFreePlayButton() {
    freePlayButton_ = addSprite(inner(), "SSAdButton.png", kFreePlayAt, 1);
    createLabelTTF(freePlayButton_, "Free Play", kFreePlayCaption);
    freePlayButton_->run(act::loop({act::delay(1.5f), act::ease(Ease::BounceIn, act::scaleTo(0.3f, 0.9f)),
                                    act::ease(Ease::BounceOut, act::scaleTo(0.3f, 1))}));
    onTap(freePlayButton_, [] { requestVideo(VideoPurpose::FreePlay); }, {.delay = kButtonResponse});

    countDownButton_ = addSprite(inner(), "SSAdButton.png", kFreePlayAt);
    countDown_ = createLabelTTF(countDownButton_, "", kFreePlayCaption);
    // Called here as well as from update(), so that the right button and text are in place before
    // the first frame.
    refreshCoolDown();
}

void StartScreen::addStars() {
    const int earned = getNumberOfStar(RunningCountry, RunningTruck, WhichLevel);
    for (int star = 0; star < kMaxStars; ++star) {
        auto* slot = inner()->add<StarSlot>(
            {.at = kStarsAt[star], .depth = kControlDepth, .scale = star == kBonusStar ? 1.1f : 1}, star,
            kStarRewardAt);
        // With two stars earned, slots 0 and 1 get their fill and reward at full scale, and slot 2
        // keeps the look it was built with.
        if (star < earned) {
            slot->fill()->setScale(1);
            slot->reward()->setScale(1);
        }
        const auto explain = [this, slot] {
            info_->ShowInfoPopup(slot->worldPosition(),
                                 MultiLanguage("Less They Wait, More The Chance For Bonus Star!"));
        };
        // Only the bonus star answers a tap; the others are plain pictures.
        if (star == kBonusStar)
            onTap(slot, explain, {.delay = 0});
    }
    addBonusStarCaption(inner(), kBonusCaptionAt, kControlDepth);
}

// Works once for each time the retry flag is set. The flag is cleared and flushed before the
// advice appears, so opening the popup again, even after a restart, does not repeat it.
void StartScreen::adviseAfterLoss(BoosterId booster) {
    if (!store().getBool(kRetryLevelKey))
        return;
    store().setBool(kRetryLevelKey, false);
    store().flush();
    add<BoosterAdvice>({.depth = kAdviceDepth}, booster, [this, booster] { AdviceCallBack(booster); });
}

void StartScreen::ButtonPressed(BoosterChoice& choice) {
    // With none in stock there is nothing to choose, so the tap leads to the shop instead of
    // toggling the choice.
    if (getBooster(choice.booster()) < 1)
        openBoosterShop();
    else
        choice.setChosen(!choice.isChosen());
}

void StartScreen::AdviceCallBack(BoosterId booster) {
    boosters_[boosterIndex(booster)]->setChosen(true);
}

void StartScreen::openBoosterShop() {
    // The shop belongs to the menu bar that hosts this popup. Without such a host among the
    // ancestors the call does nothing.
    if (auto* bar = ancestor<LevelMapHost>())
        bar->EnterBoosterPurchase("FromStart");
}

void StartScreen::play() {
    demoClass::Hide_Banner();
    lockFor(kTapLockSeconds);
    // Returns before update() is unscheduled, so a player short of energy can still watch a video
    // and get in that way.
    if (getTools() < 1) {
        add<InsufficentScreen>({.depth = kShortOfEnergyDepth}, Currency::Energy);
        return;
    }
    // A video that ends now must not start the level a second time.
    unscheduleUpdate();
    const auto launch = [this] { CommonRedirection(Admission::Energy); };
    // The very first level starts 0.6 seconds after the tap, with no loading screen. Later ones
    // show it after 0.6 seconds and start another second on, 1.6 seconds in all. The flag is
    // flushed at once so that it survives the app being closed during the level.
    if (!store().getBool(kHasPlayedKey)) {
        store().setBool(kHasPlayedKey, true);
        store().flush();
        return lockThen(kLaunchDelay, launch);
    }
    lockThen(kLaunchDelay, [this, launch] {
        isNavigateToLevelScreen = false;
        addLoadingScreen(this);
        lockThen(kLoadingSeconds, launch);
    });
}

void StartScreen::update(float) {
    // The countdown needs redrawing only while it is visible. The refresh that finds the time used
    // up swaps the buttons, and with that ends the refreshing too.
    if (countDownButton_->isVisible())
        refreshCoolDown();
    // The tap on Free Play only requests the video, so its outcome is found by asking here on each
    // update.
    if (takeVideoReward(VideoPurpose::FreePlay))
        startFreePlay();
}

void StartScreen::refreshCoolDown() {
    // Below one second the button counts as ready, so the text never has to show 00:00. For 125
    // seconds it ends in 02:05, as 125 / 60 = 2 and 125 % 60 = 5.
    const int seconds = static_cast<int>(getVideoTime(kCoolDown, 0));
    freePlayButton_->setVisible(seconds < 1);
    countDownButton_->setVisible(seconds >= 1);
    countDown_->setText(format("%s %.2d:%.2d", MultiLanguage("Available in").c_str(), seconds / 60, seconds % 60));
}

void StartScreen::startFreePlay() {
    demoClass::Hide_Banner();
    // The cooldown starts as soon as the reward is taken, before the delay and whether or not the
    // level can then be opened.
    SetVideoTime(kCoolDown);
    lockThen(kLaunchDelay, [this] {
        isNavigateToLevelScreen = false;
        CommonRedirection(Admission::Video);
    });
}

// The boosters go only once the level is certain to start.
void StartScreen::CommonRedirection(Admission admission) {
    CheckTruckConfig(RunningTruck);
    // The order of the tests matters: go() is not tried unless the truck's file is loaded. If
    // either fails, the player lands on the world map with the chosen boosters untouched. Entry by
    // video keeps them as well.
    if (!isTruckFileLoaded(RunningTruck) || !navigation.restaurant.go())
        navigation.worldMap.go();
    else if (admission == Admission::Energy)
        consumeChosenBoosters();
}

} // namespace quillan

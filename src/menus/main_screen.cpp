/*
 * Shows the main menu and carries a press of Play through to the world map or the first
 * restaurant. The constructor clears flags left by earlier screens, builds the scenery and
 * buttons, and starts the per-frame update. Play runs in stages: a loading overlay covers the
 * menu, a wait gives cloud progress time to arrive, and startGame and leaveMenu then read the
 * saved progress. Sign-in and cloud results arrive as global flags, which update polls and lowers
 * once it has dealt with them.
 */
#include "menus/main_screen.h"

#include <utility>

#include "catalogue/configuration.h"
#include "core/data_save.h"
#include "core/demo_class.h"
#include "core/game_title.h"
#include "core/labels.h"
#include "core/loading_screen.h"
#include "core/more_app_button.h"
#include "core/navigation.h"
#include "core/shell_state.h"
#include "core/tap_effects.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/store.h"
#include "menus/account.h"
#include "menus/sign_in_button.h"
#include "menus/start_screen.h"
#include "menus/support_popup.h"
#include "play/tutorial_state.h"
#include "records/progress.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr float kShortPlayDelay = 1;
constexpr float kCloudPlayDelay = 8;
constexpr int kSupportPopupTag = 456789132;

/// The menu has been shown before in this launch.
bool isFirstTime = false;

void resetMenuState() {
    isLevelOpen = ForRateUS = DailyRewardAfterLevel = isPauseScreen = false;
    isDataRecover = isDataRecoverFail = isDataRecoverFailNoDoc = isDataRecoverFailNoDoc1 = isDataRecoverFor1 = false;
    isFromMainScreen = true;
    store().setBool(kHasPlayedKey, false);
    store().flush();
}

void offerPromotionOnReturn() {
    // exchange returns the old value while raising the flag: the first menu of a launch gets false
    // and shows nothing, and each later one gets true.
    if (std::exchange(isFirstTime, true))
        demoClass::VYXPromotion_ShowHomeScreenPopup(true);
}

/// A missing document counts as loaded; a failed read does not.
void completeFirstCloudLoad() {
    const bool answered = isDataRecoverFor1 || isDataRecoverFailNoDoc1;
    // This runs every frame, so it leaves at once until an answer or a failure is flagged, and
    // also once the first restaurant is marked as loaded.
    if ((!answered && !isDataRecoverFail) || isTruckDataLoaded(1, 1))
        return;
    // After a failure only the flags are lowered; the restaurant stays unmarked, and a later
    // answer can still complete the load.
    if (answered) {
        setTruckDataLoaded(1, 1, true);
        store().flush();
    }
    isDataRecoverFor1 = isDataRecoverFailNoDoc1 = isDataRecoverFail = false;
}

void leaveMenu() {
    if (isFirstPlayOver() || getReachLevel(RunningCountry, RunningTruck) > kLastFirstPlayLevel) {
        // The progress may have come from the cloud just now, and the cloud does not carry this flag.
        setFirstPlayOver();
        navigation.worldMap.go();
        return;
    }
    demoClass::Hide_Banner();
    navigation.restaurant.go();
}

} // namespace

MainScreenNew::MainScreenNew() : playDelay_(kShortPlayDelay) {
    demoClass::VYXPromotion_ShowHomeScreenPopup(false);
    // Has to come before scheduleUpdate: a recovery flag left over from earlier would otherwise be
    // taken for a fresh answer and mark the data as loaded.
    resetMenuState();
    addScenery();
    addPlayButton();
    addSupportButton();
    addSignInButton();
    add<MoreAppBTNCommon>({.depth = 100}, Vec2{kScreen.width - 85, 508});

    after(0.2f, [] { audio().playMusic("main screen music.mp3", true); });
    after(1, offerPromotionOnReturn);
    after(1, [this] { hearsBackKey_ = true; });
    scheduleUpdate();

    if (getReachLevel(1, 1) >= kLastFirstPlayLevel)
        setFirstPlayOver();
}

void MainScreenNew::addScenery() {
    addSprite(this, "MainScreenBG.jpg", kScreenCentre);
    addSprite(this, "NewMainTable1.png", {737, 131});
    add<GameTitle>({.depth = 1}, GameTitle::Look::Still);
    addSprite(this, "NewMainScreenChar.png", {756, 386}, 2);
    addSprite(this, "NewMainTableFood.png", {740, 186}, 5);
    addSprite(this, "NewMainScreenHandFood.png", {938, 400}, 10);
    add<Label>({.at = {kScreen.width - 10, kScreen.height - 30}, .depth = 1000, .anchor = {1, 0.5f}},
               format("v.%s", CurrentVersion.c_str()), kSystemFont, 40);
}

void MainScreenNew::addPlayButton() {
    playButton_ = addSprite(this, "MSPlayBTN.png", {364, 175}, 10);
    createLabelTTF(playButton_, "PLAY", {.size = 28, .box = {88, 32}, .at = {84, 52}, .outline = {{30, 90, 20}, 2}});
    // The three values are drawn once, so the loop repeats one and the same hop. Draws of 0.5 give
    // a hop of 0.3 seconds, 4 units high, with a rest of 1 second.
    const float seconds = 0.2f + 0.2f * randomUnit();
    const float height = 3 + 2 * randomUnit();
    const float rest = 0.5f + randomUnit();
    playButton_->run(act::loop({act::hop(seconds, height), act::delay(rest)}));
    onTap(playButton_, [this] { play(); }, {.delay = 0, .squashes = false});
}

void MainScreenNew::addSupportButton() {
    onTap(createSupportButton(this, {55, 593}), [this] { add<SupportPopup>({.depth = 100, .tag = kSupportPopupTag}); },
          {.delay = 0, .sound = ButtonSound});
}

void MainScreenNew::addSignInButton() {
    signInButton_ = add<SignInButton>({.at = {137, 144}, .depth = 20});
    onTap(signInButton_, [this] { pressSignIn(); }, {.delay = 0});
}

bool MainScreenNew::isLocked() const {
    return childByTag(kSupportPopupTag) != nullptr;
}

void MainScreenNew::play() {
    demoClass::VYXPromotion_ShowHomeScreenPopup(false);
    demoClass::HideVersionNames();
    // Keeps a second tap from starting the sequence again; touch returns only just before the menu
    // is left.
    DisableTouch();
    playButton_->stopActions();
    TapEffect(playButton_);
    addBurst(playButton_, "SuccessStarParticle.plist", playButton_->centre(), 10);
    // The wait is fixed at this moment, so a sign-in result that arrives later does not change it.
    // From tap to leaving takes 0.2 + 1 + 1 = 2.2 seconds, or 0.2 + 8 + 1 = 9.2 with the cloud
    // delay.
    run(act::sequence({act::delay(0.2f), act::call([this] { coverForLoading(); }), act::delay(playDelay_),
                       act::call([this] { startGame(); })}));
}

void MainScreenNew::coverForLoading() {
    // Chosen before the wait, because startGame and leaveMenu look up progress through
    // RunningCountry and RunningTruck.
    setRunningRestaurant(1);
    isNavigateToLevelScreen = false;
    muteVolumes();
    addLoadingScreen(this, kLoadingScreenTag);
}

void MainScreenNew::startGame() {
    // Read after the wait rather than at the tap, so that progress restored in the meantime
    // counts.
    WhichLevel = getReachLevel(RunningCountry, RunningTruck);
    setTruckConfig();
    after(1, [this] {
        EnableTouch();
        leaveMenu();
    });
}

void MainScreenNew::pressSignIn() {
    // The long delay applies from the press on, in case Play is tapped before the sign-in answers;
    // update then sets the delay that fits the outcome.
    playDelay_ = kCloudPlayDelay;
    toggleSignIn();
}

void MainScreenNew::onBackKey() {
    if (hearsBackKey_ && !childByTag(kLoadingScreenTag))
        demoClass::getInstance();
}

void MainScreenNew::update(float) {
    // Lowered as it is read, so each sign-in or sign-out is handled once. After a sign-out the
    // delay drops back from 8 seconds to 1.
    if (std::exchange(isSignIn_OutCalled, false)) {
        signInButton_->refresh();
        playDelay_ = isSignIn ? kCloudPlayDelay : kShortPlayDelay;
    }
    completeFirstCloudLoad();
}

} // namespace quillan

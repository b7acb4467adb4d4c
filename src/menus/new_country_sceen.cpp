/*
 * Builds the world map scene and walks the player from a card to a level map. A tapped card makes
 * its restaurant the running one, then passes through CheckEarlyUnlock, EarlyUnlockCallBack and
 * enterRestaurant to openLevelMap. A missing pack or cloud document breaks that path off: the wait
 * is noted in waitingForPack_ or waitingForTruckDocument_, and update picks the path up again when
 * a global flag or stored value reports the result. Timed steps run as actions on strip_, which
 * also holds the scroll still, so whatever is true when a step starts must be checked again when
 * it fires.
 */
#include "menus/new_country_sceen.h"

#include <algorithm>
#include <utility>

#include "catalogue/configuration.h"
#include "core/anchors.h"
#include "core/data_save.h"
#include "core/demo_class.h"
#include "core/info_bubble.h"
#include "core/packs.h"
#include "core/publisher_settings.h"
#include "core/shell_state.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/format.h"
#include "engine/store.h"
#include "menus/countries.h"
#include "menus/country_card.h"
#include "menus/download_popups.h"
#include "menus/download_strip.h"
#include "menus/greetings.h"
#include "menus/level_screen.h"
#include "play/level_state.h"
#include "play/tutorial_state.h"
#include "records/language.h"
#include "rewards/early_unlock.h"
#include "upgrades/dress_up.h"

namespace quillan {
namespace {

constexpr const char* kLastPlayedKey = "LastPlayedCountryNumber";

constexpr Placement kTopBar{.depth = 100, .tag = 123};
// The ask, progress and completion popups share this tag, so childByTag finds whichever of them is
// up.
constexpr Placement kDownloadPopup{.depth = 100001, .tag = 9898};

/// The strip moves three times as far as the finger.
constexpr Vec2 kScrollRatio{3, 1};
// Times the strip's ratio of 3 this is 573, close to the 575 between card centres. At truck 3 the
// offset is -382, which moves the strip by -1146 and brings its card from 1702 to 556.
constexpr float kScrollPerCard = 191;
constexpr float kDragDistance = 20;
/// Beyond these the bar's buttons lie over the cards.
constexpr float kCardTapLeft = 115;
constexpr float kCardTapRight = 1030;

constexpr float kMusicDelay = 0.5f;
constexpr float kArrivalSeconds = 1;
constexpr float kReopenDelay = 0.5f;
constexpr float kDressUpDelay = 0.6f;
constexpr float kCardLockSeconds = 0.5f;
constexpr float kEnterDelay = 0.1f;
constexpr float kStillAfterEntering = 3;
constexpr float kCloudResultDelay = 0.2f;
constexpr float kUnpackSeconds = 1.2f;
constexpr float kSheetLoadSeconds = 3;
constexpr float kStillAfterDownload = 4;

Vec2 cardPlace(int truck) {
    return {552 + 575 * (truck - 1), 351};
}

void clearCloudResults() {
    isDataRecover = isDataRecoverFail = isDataRecoverFailNoDoc = false;
}

// These flags are globals and outlive the scene that set them. isLevelOpen is left alone, because
// resumeAfterLevel still has to read it.
void forgetLastScreen() {
    clearCloudResults();
    TruckCheckAfterData = false;
    isComboHint = isComboHintStart = isHintAvailable = isDustbinHint = false;
    SelectedHintActivity = kNoDish;
    InteriorOpenOnce = isParentCmplt = isPauseScreen = false;
    isFromMainScreen = true;
}

void startMusic() {
    audio().playMusic("level screen 1.mp3", /*loop=*/true);
    restoreVolumes();
}

void storeLastPlayed(int truck) {
    store().setInt(kLastPlayedKey, truck);
    store().flush();
}

bool lacksTruckDocument() {
    return isSignIn && !isTruckDataLoaded(RunningCountry, RunningTruck);
}

} // namespace

std::unique_ptr<Scene> NewCountrySceen::createScene() {
    return sceneOf<NewCountrySceen>();
}

NewCountrySceen::NewCountrySceen()
    : Screen(TouchPhase::Ended), cardTapLock_(add<Node>({})), info_(createInfo(this, kHangingBubble)) {
    after(kMusicDelay, startMusic);
    after(kArrivalSeconds, [] { CheckDoubleTransition = false; });
    forgetLastScreen();
    demoClass::Show_Banner();

    addTopBar();
    addSprite(this, "NewCBG.jpg", kScreenCentre, -1);
    addDressUpButton();
    addCards();
    addEdgeShades();
    // Comes before refreshCards, which writes to totalStars_ as well as to the cards.
    addTotalPanel();
    refreshCards();
    downloadStrip_ =
        add<DownloadStrip>({.at = {867, 550}, .depth = 10}, [this] { add<DownloadComplete>(kDownloadPopup); });

    resumeAfterLevel();
    // The clamp turns a stored number below 1, or one past the last truck, into a card that
    // exists.
    const int lastPlayed = std::clamp(store().getInt(kLastPlayedKey), 1, kTruckCount);
    storeLastPlayed(lastPlayed);
    moveLayerToRunningTruck(lastPlayed);
    scheduleUpdate();
}

void NewCountrySceen::addTopBar() {
    bar_ = add<UI_TopPanel>(kTopBar);
    bar_->HideAchivementBTN();
    bar_->HideRecipeBTN();
    bar_->HideResetBTN();
}

void NewCountrySceen::addDressUpButton() {
    Node* button = addSprite(this, "NewCountrySelection_Dressup.png", {.at = {1082, 408}, .depth = 1, .anchor = kFoot});
    createLabelTTF(button, "Dress Up", {.size = 22, .box = {90, 22}, .at = {56, 18}, .outline = {{52, 117, 188}, 1}});
    addSprite(button, "NewUI_TP_ButtonRays.png", button->centre() + Vec2{0, 25}, -1)
        ->run(act::forever(act::rotateBy(10, 360)));
    const Action beat = act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1)});
    button->run(act::loop({act::repeat(2, beat), act::delay(2)}));
    onTap(button, [this] { pressDressUp(); }, {.delay = 0, .when = [this] { return !dressUpCovered_; }});
}

void NewCountrySceen::addCards() {
    parallax_ = add<ParallaxNode>({.depth = -1});
    strip_ = parallax_->addPlane(kScrollRatio);
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        CountryCard* card = cards_.emplace_back(strip_->add<CountryCard>({.at = cardPlace(truck)}, truck));
        // Trucks count from 1 and the page's index from 0, so truck 1 asks for 0.
        onTap(card->previewButton(), [truck] { openPage(Page::PreviewVideos, truck - 1); },
              {.delay = 0, .sound = ButtonSound});
        onTap(card, [this, card] { pressCard(*card); },
              {.delay = 0, .sound = ButtonSound, .when = [this] { return acceptsCardTap(); }});
    }
    // It stands one place past the last truck and is not put in cards_, so it is neither tapped
    // nor refreshed.
    Node* closing = addSprite(strip_, "NewCCSThumb.png", cardPlace(kTruckCount + 1));
    createLabelTTF(closing, "COMING SOON",
                   {.size = 60, .box = {350, 80}, .at = closing->centre(), .shadow = {kBlack, {3, -3}}});
}

// The cards fade out before they reach the bar's buttons.
void NewCountrySceen::addEdgeShades() {
    addSprite(this, "MapEdgeShade.png", {.at = {0, 0}, .anchor = {0, 0}});
    addSprite(this, "MapEdgeShade.png", {.at = {kScreen.width, 0}, .anchor = {1, 0}, .flipX = true});
}

void NewCountrySceen::addTotalPanel() {
    Node* panel = addSprite(this, "NewStarShowBack.png", {996, 597}, 1);
    createLabelTTF(panel, "Total", {.size = 30, .box = {80, 26}, .at = {100, 23}});
    totalStars_ = createLabelTTF(panel, "", {.size = 40, .box = {90, 30}, .at = {98, 57}, .color = {37, 100, 160}});
}

void NewCountrySceen::refreshCards() {
    // Opening comes first, so that the cards and the total below already count a restaurant that
    // has just been earned.
    openEarnedRestaurants();
    for (CountryCard* card : cards_)
        card->CheckTruckStatus();
    totalStars_->setText(
        format("%d/%d", getTotalStarOfAllCountry(), getTotalNumberOfUnlockCountry() * kStarsPerRestaurant));
}

void NewCountrySceen::resumeAfterLevel() {
    // Either prompt cancels the return to the level map, and clearing the flag keeps a later visit
    // from reopening it.
    if (isUpdatePromptDue() || isDailyRewardDue()) {
        isLevelOpen = false;
    } else if (isLevelOpen && !lacksTruckDocument()) {
        isLevelOpen = false;
        after(kReopenDelay, [this] { openLevelMap(); });
    }
}

void NewCountrySceen::moveLayerToRunningTruck(int truck) {
    scrollTo(-kScrollPerCard * static_cast<float>(truck - 1));
}

void NewCountrySceen::scrollTo(float x) {
    // The far end is one step past the last truck, where the closing card stands; 0 shows the
    // first card.
    parallax_->scrollTo({std::clamp(x, -kScrollPerCard * kTruckCount, 0.f), 0});
}

// Touch

bool NewCountrySceen::isDraggedBy(const Touch& touch) const {
    // Measures the straight line from where the touch began, so a finger that comes back within 20
    // units counts as a tap again. While touch is off nothing counts as a drag.
    return isTouchEnabled() && (touch.location - touch.start).length() >= kDragDistance;
}

bool NewCountrySceen::onTouchesBegan(const Touch&) {
    info_->HideInfoPopup();
    return true;
}

void NewCountrySceen::onTouchesMoved(const Touch& touch) {
    if (isDraggedBy(touch) && !strip_->hasActions())
        scrollTo(parallax_->position().x + touch.delta().x);
}

void NewCountrySceen::onTouchesEnded(const Touch& touch) {
    // Stored before the base class handles the touch, because the cards' test in acceptsCardTap
    // reads it. A drag is not passed on, so scrolling does not press a card.
    tappedAt_ = touch.location;
    if (!isDraggedBy(touch))
        Screen::onTouchesEnded(touch);
}

void NewCountrySceen::lockCardsFor(float seconds) {
    // A running delay is the whole lock: acceptsCardTap asks whether the node has actions, and
    // stopping them opens it early.
    cardTapLock_->run(act::delay(seconds));
}

bool NewCountrySceen::acceptsCardTap() const {
    return tappedAt_.x > kCardTapLeft && tappedAt_.x < kCardTapRight && !cardTapLock_->hasActions();
}

void NewCountrySceen::pressDressUp() {
    strip_->after(kDressUpDelay, [] {
        isNavigateToLevelScreen = false;
        director().replaceScene(DressUp::createScene());
    });
}

// Choosing a restaurant

void NewCountrySceen::pressCard(const CountryCard& card) {
    // With truck 3 the last open one, card 4 goes on to the early unlock and card 5 gets the
    // bubble.
    if (card.truck() > lastOpenTruck() + 1)
        return ShowInfoPopup(card.truck(), "First, You Need To Unlock Previous Truck.");
    lockCardsFor(kCardLockSeconds);
    CheckEarlyUnlock(card.truck());
}

void NewCountrySceen::ShowInfoPopup(int truck, std::string_view text) {
    // The card may be half off the screen, or under the bar's buttons.
    Vec2 at = toLocal(cards_[truck - 1]->worldPosition());
    // Keeps both edges of the bubble inside the tap range: at a width of 200 its centre stays
    // between 215 and 930.
    at.x = std::clamp(at.x, kCardTapLeft + info_->width() / 2, kCardTapRight - info_->width() / 2);
    info_->ShowInfoPopup(at, MultiLanguage(text));
}

void NewCountrySceen::CheckEarlyUnlock(int truck) {
    // Set even for a closed restaurant, since the steps after an unlock read the running one.
    // openLevelMap therefore checks that it is open.
    setRunningRestaurant(truck);
    if (isRestaurantOpen(truck))
        return EarlyUnlockCallBack();
    bar_->EnterEarlyUnlock({.title = countryOf(truck).name,
                            .text = countryOf(truck).unlockText,
                            .starsNeeded = static_cast<int>(starsToUnlock(truck)),
                            .diamondPrice = diamondsToUnlock(truck),
                            .truck = truck,
                            .previewLink = pageAddress(Page::PreviewVideos, truck - 1)});
}

void NewCountrySceen::EarlyUnlockCallBack() {
    WhichLevel = getReachLevel(RunningCountry, RunningTruck);
    storeLastPlayed(RunningCountry);
    setTruckConfig();
    refreshCards();
    // The path goes on from finishDownload once the pack has come.
    if (!isTruckDownloaded(RunningCountry, RunningTruck))
        return CallForDownloadFiles();
    // The delay at the end does nothing but keep strip_ busy, so the map stays still for 3 seconds
    // after the entry.
    strip_->run(act::sequence(
        {act::delay(kEnterDelay), act::call([this] { enterRestaurant(); }), act::delay(kStillAfterEntering)}));
}

void NewCountrySceen::enterRestaurant() {
    isNavigateToLevelScreen = false;
    if (!lacksTruckDocument())
        return openLevelMap();
    // An old result must go before the request, or checkTruckDocument would take it for the answer
    // to this one.
    clearCloudResults();
    waitingForTruckDocument_ = RunningTruck;
    DataSave::getTruckData(RunningCountry, RunningTruck);
}

// This always follows a delay, in which a look at a closed card may have made that the running restaurant.
void NewCountrySceen::openLevelMap() {
    if (isRestaurantOpen(RunningTruck))
        bar_->AddLevelscreen();
}

// What the shell reports

void NewCountrySceen::onExit() {
    // Left set by a short visit, the flag would keep the next level from ever being left.
    CheckDoubleTransition = false;
}

void NewCountrySceen::update(float) {
    checkDownload();
    if (waitingForTruckDocument_)
        checkTruckDocument();
    // exchange reads and clears the flag in one step, so one report leads to one refresh.
    if (std::exchange(TruckCheckAfterData, false))
        strip_->after(kCloudResultDelay, [this] { refreshCards(); });
    if (std::exchange(DownloadRemove, false)) {
        waitingForPack_.reset();
        bar_->EnableTouch();
    }
}

void NewCountrySceen::checkTruckDocument() {
    const int truck = *waitingForTruckDocument_;
    // Three outcomes: an answer marks the document as loaded, a failure goes on without marking
    // it, and anything else waits for the next frame.
    if (takeTruckAnswer(truck))
        setTruckDataLoaded(truck, truck, true);
    else if (!isDataRecoverFail)
        return;
    waitingForTruckDocument_.reset();
    clearCloudResults();
    refreshCards();
    strip_->after(kCloudResultDelay, [this, truck] {
        // The player may have chosen another restaurant during the delay, and then this answer
        // opens nothing.
        if (truck != RunningTruck)
            return;
        WhichLevel = getReachLevel(truck, truck);
        if (!isUpdatePromptDue())
            openLevelMap();
    });
}

// Downloads

void NewCountrySceen::CallForDownloadFiles() {
    if (demoClass::isDownloadRunning() || downloadStrip_->isVisible())
        return ShowInfoPopup(RunningTruck, "Download Already Running!");
    if (!childByTag(kDownloadPopup.tag))
        AskForDownload();
    if (!demoClass::CheckInternetConnection())
        cardTapLock_->stopActions();
}

void NewCountrySceen::AskForDownload() {
    // RunningTruck is read when the player answers, not when the question appears.
    add<DownloadAsk>(kDownloadPopup, [this](DownloadChoice choice) { DownloadCnfrmCallback(choice, RunningTruck); });
}

void NewCountrySceen::DownloadCnfrmCallback(DownloadChoice choice, int truck) {
    DW_Percentage = 0;
    if (choice == DownloadChoice::ThisTruck) {
        if (isTruckDownloaded(truck, truck))
            return;
        isDownloadCancel = false;
        waitingForPack_ = truck;
        downloadProgress_ = add<DownloadPopup>(kDownloadPopup);
        demoClass::DownloadFileFromURL(getZipFileName(truck, truck), truck, truck);
    } else if (!demoClass::CheckInternetConnection()) {
        demoClass::PrintMSG();
    } else if (!demoClass::isDownloadRunning() && demoClass::downloadAllTruck(/*onlyCheck=*/false)) {
        isDownloadStart = true;
        waitingForPack_ = truck;
        downloadStrip_->begin();
    }
}

void NewCountrySceen::checkDownload() {
    if (!store().getBool(kFileDownloadedKey))
        return;
    // Cleared and flushed before the sequence starts, so the next frames do not start it again.
    // finishDownload runs 4.2 seconds after the report.
    store().setBool(kFileDownloadedKey, false);
    store().flush();
    strip_->run(act::sequence({act::delay(kUnpackSeconds), act::call([] { loadSpriteFrame(RunningTruck); }),
                               act::delay(kSheetLoadSeconds), act::call([this] { finishDownload(); })}));
}

// The shell reports every pack of a download of all, so only the one that the player waits for leads anywhere.
void NewCountrySceen::finishDownload() {
    if (downloadProgress_)
        downloadProgress_->remove();
    refreshCards();
    // An empty optional equals no number, so a cancelled wait stops here too.
    if (waitingForPack_ != RunningTruck || !isTruckDownloaded(RunningCountry, RunningTruck))
        return;
    waitingForPack_.reset();
    lockCardsFor(kStillAfterDownload);
    strip_->run(act::delay(kStillAfterDownload));
    bar_->EnableTouch();
    enterRestaurant();
}

} // namespace quillan

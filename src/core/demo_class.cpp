/*
 * Passes the game's requests to static methods of the app's and the ad activity, and answers some
 * questions from the game's own state. Most calls go through tell, which drops the result, or ask,
 * which turns it into a bool. Where a request needs more than a method name, the signature and the
 * arguments are given on the spot and must agree in order and type. Reward counting and the
 * scaling of the scene happen here, without the shell.
 */
#include "core/demo_class.h"

#include "core/packs.h"
#include "core/shell.h"
#include "core/shell_state.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/store.h"
#include "records/achievements.h"
#include "records/challenges.h"
#include "records/running.h"
#include "records/wallet.h"

namespace quillan {
namespace {

constexpr float kBannerSlideSeconds = 0.5f;
/// The banner sits at the bottom, so the scene shrinks towards the top.
constexpr Vec2 kAnchorAboveBanner{0.5f, 1};

void tell(const char* method) {
    shell().call({kAppActivity, method});
}

// A call that brings no answer counts as false, so callers cannot tell "no" from a failed call.
bool ask(const char* method) {
    return shell().call({kAppActivity, method, "()Z"}).value_or(false);
}

} // namespace

void demoClass::getInstance() {
    tell("getInstance");
}

void demoClass::HideVersionNames() {
    tell("hideVersion");
}

void demoClass::VYXPromotion_ShowHomeScreenPopup(bool on) {
    tell(on ? "mainScreenTrue" : "mainScreenFalse");
}

// Both parameters are ignored.
void demoClass::MoreAppBTNOnClickListener(bool, int) {
    tell("MoreAppBTNOnClickListenerF");
}

void demoClass::OpenEmailComposer() {
    tell("OpenEmailComposer");
}

bool demoClass::isNewVersionOfAppInstalled() {
    return ask("CheckInstalledAppVersion");
}

bool demoClass::CheckInternetConnection() {
    return ask("isInternetConnected");
}

void demoClass::PrintMSG() {
    tell("PrintMSG");
}

void demoClass::signIn() {
    tell("signin");
}

void demoClass::signOut() {
    tell("signout");
}

bool demoClass::isSignin() {
    return isSignIn;
}

void demoClass::submitScore(int score, const std::string& board) {
    // The Java method takes the board before the score, the reverse of this function's order.
    shell().call({kAppActivity, "submitScore", "(Ljava/lang/String;I)V"}, {board, score});
}

void demoClass::showLeaderboard(const std::string& board) {
    shell().call({kAppActivity, "showLeaderboard", "(Ljava/lang/String;)V"}, {board});
}

void demoClass::DownloadFileFromURL(const std::string& archive, int number, int) {
    shell().call({kAppActivity, "downloadFilesFromURL", "(Ljava/lang/String;I)V"}, {archive, number});
}

// Returns whether a restaurant's archive is still wanted, also when onlyCheck keeps the download
// from starting. With everything present, the shell isn't called and the result is false.
bool demoClass::downloadAllTruck(bool onlyCheck) {
    std::vector<std::string> archives;
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        if (!TruckDownloadStatusForButton(truck, truck))
            archives.push_back(getZipFileName(truck, truck));
    }
    if (!archives.empty() && !onlyCheck)
        shell().call({kAppActivity, "downloadAllFilesFromURL", "([Ljava/lang/String;)V"}, {archives});
    return !archives.empty();
}

bool demoClass::isDownloadRunning() {
    return ask("isDownloadAllRunning");
}

float demoClass::getDownloadingPercentage() {
    return static_cast<float>(DW_Percentage);
}

void demoClass::setDownloadAllFinish() {
    isDownloadStart = false;
}

void demoClass::Show_Banner() {
    tell("adshow");
}

void demoClass::Hide_Banner() {
    tell("adhide");
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = director().runningScene();
    if (!scene || !store().getBool("Ad_Gravity_Bottom"))
        return;
    // With the anchor on the top edge, shrinking the height frees room at the bottom only.
    scene->setAnchor(kAnchorAboveBanner);
    const float share = ScalePixels / 100;
    // A scene that already has the wanted height is left alone, so repeated calls don't restart
    // the slide.
    if (scene->scaleY() == share)
        return;
    // The height goes back to full first, so the slide starts from 1 even if the scene had another
    // share before.
    scene->setScale(scene->scaleX(), 1);
    scene->run(act::scaleTo(kBannerSlideSeconds, 1, share));
    store().setFloat("Scale_Ratio", share);
    store().flush();
}

void demoClass::loadInterstitialAD() {
    shell().call({kAdActivity, "LoadFullAdFromCPP"});
}

void demoClass::ShowFullScreenAd() {
    shell().call({kAdActivity, "showInterstitialAd"});
}

void demoClass::showVideoAd(const std::string& purpose) {
    // showVideoAd takes no argument, so the purpose goes into the store, and has to be there
    // before the call.
    store().setString(kRequestedVideoKey, purpose);
    store().flush();
    shell().call({kAdActivity, "showVideoAd"});
}

bool demoClass::isItemUnlock(const std::string& purpose) {
    // The purpose itself is the stored key; the one written by showVideoAd is another.
    return store().getBool(purpose);
}

// A video watched during play counts for the daily challenge but not for the achievement; outside
// play it counts for both.
void demoClass::giveReward() {
    if (!isPlayArea)
        addAchievementWatchAds();
    incDailyChallangeValue(DailyChallengeKind::WatchVideos, 1);
    store().flush();
}

} // namespace quillan

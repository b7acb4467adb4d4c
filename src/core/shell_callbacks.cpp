/*
 * Receives the platform's reports and posts their effects to the director, so that the globals,
 * the store and the saved data are changed on the engine's thread. Number texts are parsed, and
 * where needed limited, before posting. Strings and lists travel inside the posted function,
 * because the caller's own may be gone when it runs. Simple reports only set a global that screens
 * poll; others go on to DataSave or demoClass.
 */
#include "core/shell_callbacks.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "catalogue/prices.h"
#include "core/data_save.h"
#include "core/demo_class.h"
#include "core/shell.h"
#include "core/shell_state.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/store.h"
#include "records/tuning.h"
#include "records/wallet.h"

namespace quillan::callback {
namespace {

constexpr int kFewestStars = 70, kMostStars = 110;
constexpr float kFallbackDiamondFactor = 0.5f;
constexpr int kFewestDishSeconds = 1, kMostDishSeconds = 4, kFallbackDishSeconds = 2;

/// As `atoi`, but defined for digits beyond the range of an int.
int toInt(const std::string& number) {
    // Two limits work together: strtoll stops at the range of long long, and the clamp narrows
    // that to int. "99999999999" gives INT_MAX, and text without leading digits gives 0.
    return static_cast<int>(std::clamp<long long>(std::strtoll(number.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

// Captures the target by reference and writes it in a later frame, so it must be a global and
// never a local variable.
template <class Value>
void postValue(Value& global, Value value) {
    director().post([&global, value = std::move(value)] { global = value; });
}

void raiseStoredFlag(std::string_view key) {
    store().setBool(key, true);
    store().flush();
}

} // namespace

void PauseView() {
    director().post([] { director().pause(); });
}

void ResumeView() {
    director().post([] { director().resume(); });
}

void GetCurrentVersion(std::string version) {
    postValue(CurrentVersion, std::move(version));
}

void ForcefullyUpdate(const std::string& number) {
    // Any number but 0 hides the close button; unreadable text counts as 0 and leaves it shown.
    postValue(isCloseBtnHide, toInt(number) != 0);
}

void getMorePath(std::string picture) {
    postValue(MoreAppPath, std::move(picture));
}

bool isSoundFIleExist(const std::string& file) {
    return files().exists(file);
}

void getMountFilePath(std::string path) {
    director().post([path = std::move(path)] { files().setSearchPaths({path}); });
}

void getDownloadPercentage(const std::string& number) {
    postValue(DW_Percentage, toInt(number));
}

void downloadFIleSuccess(std::string file) {
    director().post([file = std::move(file)] {
        // The pack's own flag is stored under the file name as received. The shared flag comes
        // second, so whoever sees it finds the pack's flag already set.
        raiseStoredFlag(file);
        raiseStoredFlag(kFileDownloadedKey);
    });
}

void DownloadFinishCallback() {
    director().post(demoClass::setDownloadAllFinish);
}

void downLoadCancelCallback(bool cancelled) {
    director().post([cancelled] {
        // Assigned in both cases, so a report of false also wipes the traces of an earlier cancel.
        // The download is marked as finished either way.
        DownloadRemove = cancelled;
        isDownloadCancel = cancelled;
        demoClass::setDownloadAllFinish();
    });
}

void SignInSuccessfully() {
    director().post([] {
        // Both values change within one posted function, so a polling screen never sees the notice
        // with the old state.
        isSignIn_OutCalled = true;
        isSignIn = true;
    });
}

void SignOutSuccessfully() {
    director().post([] {
        isSignIn_OutCalled = true;
        isSignIn = false;
        DataSave::forgetAccount();
    });
}

void GetSignedInAccountName(std::string name) {
    postValue(SignedInAccountName, std::move(name));
}

void LoadData() {
    director().post(DataSave::loadAtSignIn);
}

void readDataCallback(std::string document, std::optional<std::vector<std::string>> keys,
                      std::optional<std::vector<int>> values) {
    // The failure callback does its own posting, so it can be called directly from this thread.
    // Past this point both lists are known to exist and can be moved from.
    if (!keys || !values)
        return readDataFailCallback();
    director().post([document = std::move(document), keys = std::move(*keys), values = std::move(*values)] {
        DataSave::getDataResult(document, keys, values);
    });
}

void readDataFailCallback() {
    postValue(isDataRecoverFail, true);
}

void NotSuchDocumentFail(std::string document) {
    director().post([document = std::move(document)] { DataSave::CheckGlobalDataSave(document); });
}

void getReward() {
    director().post([] {
        // Read when the posted function runs, not when the shell calls. Without a stored purpose
        // no flag is raised, but giveReward still runs.
        if (const std::string purpose = store().getString(kRequestedVideoKey); !purpose.empty())
            raiseStoredFlag(purpose);
        demoClass::giveReward();
    });
}

void BannerAdShowFlag() {
    postValue(BannerAdDisplay, true);
}

void BannerAdHideFlag() {
    postValue(BannerAdDisplay, false);
}

void ScaleMyView(const std::string& number) {
    // The one is added here: "90" makes ScalePixels 91.
    director().post([percent = static_cast<float>(toInt(number)) + 1] {
        ScalePixels = percent;
        // The percentage is kept in either case, but without a running scene there is nothing to
        // rescale, and the shell is called instead.
        if (director().runningScene())
            demoClass::ScaleMyView_Global();
        else
            shell().call({kNativeInterface, "taskbarRemoveCallback"});
    });
}

void StarIncrease(const std::string& number) {
    // Out-of-range values move to the nearest limit: "200" becomes 110, and unreadable text, read
    // as 0, becomes 70.
    postValue(StarValue, static_cast<float>(std::clamp(toInt(number), kFewestStars, kMostStars)));
}

void IncreseDiamond(const std::string& decimal) {
    const float factor = std::strtof(decimal.c_str(), nullptr);
    // The fallback replaces zero, negative and unreadable factors, and the cap then applies: "-2"
    // gives 0.5 and "1.8" gives 1.
    postValue(diamond_increase, std::min(factor > 0 ? factor : kFallbackDiamondFactor, 1.0f));
}

void UpgradePriceChange(const std::string& number) {
    director().post([increase = toInt(number)] { setRemotePriceIncrease(increase); });
}

void TimeDifficulty(const std::string& number) {
    const int seconds = toInt(number);
    // Unlike the star value, a number out of range is not moved to the nearest limit: "9" gives 2
    // seconds, not 4.
    const bool sensible = seconds >= kFewestDishSeconds && seconds <= kMostDishSeconds;
    postValue(Time_Difficulty, static_cast<float>(sensible ? seconds : kFallbackDishSeconds));
}

} // namespace quillan::callback

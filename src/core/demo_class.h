#pragma once

#include <string>

namespace quillan {

/// The stored name of the purpose for which a video was last requested.
inline constexpr const char* kRequestedVideoKey = "TempItem";

/// The game's requests to the shell. None waits: answers arrive later, in core/shell_state.h. Where the shell lacks a
/// method, a request does nothing and a query answers false.
struct demoClass {
    demoClass() = delete;

    /// Leaves the app.
    static void getInstance();
    static void HideVersionNames();
    /// Tells the shell whether the main menu is showing.
    static void VYXPromotion_ShowHomeScreenPopup(bool on);
    static void MoreAppBTNOnClickListener(bool = false, int = 0);
    static void OpenEmailComposer();
    static bool isNewVersionOfAppInstalled();
    static bool CheckInternetConnection();
    /// Has the shell say that there is no connection.
    static void PrintMSG();

    static void signIn();
    static void signOut();
    static bool isSignin();
    static void submitScore(int score, const std::string& board);
    static void showLeaderboard(const std::string& board);

    static void DownloadFileFromURL(const std::string& archive, int number, int = 0);
    /// Whether any pack is missing. Unless `onlyCheck`, the missing ones are requested.
    static bool downloadAllTruck(bool onlyCheck);
    static bool isDownloadRunning();
    static float getDownloadingPercentage();
    static void setDownloadAllFinish();

    static void Show_Banner();
    static void Hide_Banner();
    /// Squeezes the running scene into the height that the banner leaves.
    static void ScaleMyView_Global();
    static void loadInterstitialAD();
    static void ShowFullScreenAd();

    // Screens use these two through core/rewarded_video.h.
    static void showVideoAd(const std::string& purpose);
    static bool isItemUnlock(const std::string& purpose);
    /// Counts a watched video towards the achievements and the daily challenge.
    static void giveReward();
};

} // namespace quillan

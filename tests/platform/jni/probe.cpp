// The native half of shelltest.Probe.

#include <functional>
#include <map>

#include "core/data_save.h"
#include "core/demo_class.h"
#include "core/shell.h"
#include "core/shell_state.h"
#include "engine/director.h"
#include "engine/format.h"
#include "engine/store.h"
#include "platform/jni/java_values.h"
#include "records/tuning.h"
#include "records/wallet.h"

// Lets Java tests drive the native game code and look at what it did. A test names a request,
// which `run` looks up in a table of calls, and then asks for globals or stored values, which
// `read` turns into text. The other entry points answer yes or no, or set a flag directly. The
// macro builds the unmangled symbol by which the JVM finds each native method.
#define PROBE(Result, name) extern "C" JNIEXPORT Result JNICALL Java_shelltest_Probe_##name

namespace quillan::jni {
namespace {

using Text = const std::string&;

// Every entry takes the text, even where it ignores it, so that one signature fits them all. The
// garbled board's name is fixed here as it is not valid UTF-8: FF never occurs in it, and E2 82
// lacks a third byte.
const std::map<std::string, std::function<void(Text)>> kRequests{
    {"leave", [](Text) { demoClass::getInstance(); }},
    {"hideVersion", [](Text) { demoClass::HideVersionNames(); }},
    {"mainMenu", [](Text on) { demoClass::VYXPromotion_ShowHomeScreenPopup(on == "on"); }},
    {"showBanner", [](Text) { demoClass::Show_Banner(); }},
    {"hideBanner", [](Text) { demoClass::Hide_Banner(); }},
    {"noConnection", [](Text) { demoClass::PrintMSG(); }},
    {"signIn", [](Text) { demoClass::signIn(); }},
    {"signOut", [](Text) { demoClass::signOut(); }},
    {"score", [](Text board) { demoClass::submitScore(120, board); }},
    {"leaderboard", [](Text board) { demoClass::showLeaderboard(board); }},
    {"garbledLeaderboard", [](Text) { demoClass::showLeaderboard("a\xFF-\xE2\x82"); }},
    {"download", [](Text archive) { demoClass::DownloadFileFromURL(archive, 3, 4); }},
    {"downloadAll", [](Text) { demoClass::downloadAllTruck(false); }},
    {"moreApps", [](Text) { demoClass::MoreAppBTNOnClickListener(); }},
    {"mail", [](Text) { demoClass::OpenEmailComposer(); }},
    {"loadAd", [](Text) { demoClass::loadInterstitialAD(); }},
    {"showAd", [](Text) { demoClass::ShowFullScreenAd(); }},
    {"video", [](Text purpose) { demoClass::showVideoAd(purpose); }},
    {"read",
     [](Text name) {
         DataSave::DataGetFromServer(name, {"a", "", "b c"});
     }},
    {"write",
     [](Text name) {
         DataSave::DataSaveOnServer(name, {"a", "b"}, {-1, 7});
     }},
    {"step", [](Text) { director().step(); }},
};

std::string show(Text text) {
    return text;
}

// Numbers and flags convert to double on their way here, so true reads as "1", and 1234567 as
// "1.23457e+06".
std::string show(double number) {
    return format("%g", number);
}

std::string read(Text name) {
    // Built anew at each call, so that it holds the values of that moment.
    const std::map<std::string, std::string> globals{
#define GLOBAL(name) {#name, show(name)}
        GLOBAL(BannerAdDisplay),
        GLOBAL(CurrentVersion),
        GLOBAL(DW_Percentage),
        GLOBAL(DownloadRemove),
        GLOBAL(MoreAppPath),
        GLOBAL(ScalePixels),
        GLOBAL(SignedInAccountName),
        GLOBAL(StarValue),
        GLOBAL(Time_Difficulty),
        GLOBAL(diamond_increase),
        GLOBAL(isCloseBtnHide),
        GLOBAL(isDataRecoverFail),
        GLOBAL(isDataRecoverFailNoDoc1),
        GLOBAL(isDownloadCancel),
        GLOBAL(isDownloadStart),
        GLOBAL(isSignIn),
        {"paused", show(director().isPaused())},
    };
    // A global hides a stored value of the same name.
    if (globals.contains(name))
        return globals.at(name);
    // A name that is not found reads as "", just as a stored empty text does.
    const StoredValue* stored = store().find(name);
    return stored ? std::visit([](const auto& value) { return show(value); }, *stored) : "";
}

} // namespace

// The request must be a key of the table, since `at` throws for any other.
PROBE(void, run)(JNIEnv* env, jclass, jstring request, jstring text) {
    kRequests.at(fromJava(env, request))(fromJava(env, text));
}

PROBE(jstring, queries)(JNIEnv* env, jclass) {
    std::string answers;
    // The order fixes each answer's place: "yny" means connected, no new version, download
    // running.
    for (const auto query :
         {demoClass::CheckInternetConnection, demoClass::isNewVersionOfAppInstalled, demoClass::isDownloadRunning})
        answers += query() ? 'y' : 'n';
    return toJava(env, answers);
}

PROBE(jboolean, reaches)(JNIEnv* env, jclass, jstring owner, jstring name, jstring signature) {
    // The strings behind these pointers live only until the end of the full expression, so the
    // call must stay within it.
    return shell()
        .call({fromJava(env, owner).c_str(), fromJava(env, name).c_str(), fromJava(env, signature).c_str()})
        .has_value();
}

PROBE(void, startDownload)(JNIEnv*, jclass) {
    isDownloadStart = true;
}

PROBE(jstring, read)(JNIEnv* env, jclass, jstring name) {
    return toJava(env, read(fromJava(env, name)));
}

} // namespace quillan::jni

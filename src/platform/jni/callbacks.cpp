// The native methods of the shell's class AndroidJNI. core/shell_callbacks.h says what each does.

#include "core/shell_callbacks.h"
#include "platform/jni/java_values.h"

// The virtual machine finds a native method by this exported name, made of package, class and
// method, and extern "C" keeps C++ from mangling it. So each name must match its Java declaration
// letter by letter, odd spellings included, or the call throws UnsatisfiedLinkError. The lookup
// does not compare types, so the result and parameters must be kept in step with Java by hand.
#define SHELL_CALLBACK(Result, name)                                                                                   \
    extern "C" JNIEXPORT Result JNICALL Java_com_hembrostile_tessaloq_jni_AndroidJNI_##name

// One name serves both sides: PLAIN_CALLBACK(PauseView) exports a method ending in
// AndroidJNI_PauseView, which calls callback::PauseView().
#define PLAIN_CALLBACK(name)                                                                                           \
    SHELL_CALLBACK(void, name)(JNIEnv*, jclass) {                                                                      \
        callback::name();                                                                                              \
    }

// env is named here because fromJava needs it to read the Java string.
#define TEXT_CALLBACK(name)                                                                                            \
    SHELL_CALLBACK(void, name)(JNIEnv * env, jclass, jstring text) {                                                   \
        callback::name(fromJava(env, text));                                                                           \
    }

/// The shell sends it, and nothing in the game depends on it.
#define IGNORED_CALLBACK(name, ...)                                                                                    \
    SHELL_CALLBACK(void, name)(JNIEnv*, jclass __VA_OPT__(, ) __VA_ARGS__) {}

namespace quillan::jni {

PLAIN_CALLBACK(PauseView)
PLAIN_CALLBACK(ResumeView)
PLAIN_CALLBACK(DownloadFinishCallback)
PLAIN_CALLBACK(SignInSuccessfully)
PLAIN_CALLBACK(SignOutSuccessfully)
PLAIN_CALLBACK(LoadData)
PLAIN_CALLBACK(readDataFailCallback)
PLAIN_CALLBACK(getReward)
PLAIN_CALLBACK(BannerAdShowFlag)
PLAIN_CALLBACK(BannerAdHideFlag)

TEXT_CALLBACK(GetCurrentVersion)
TEXT_CALLBACK(ForcefullyUpdate)
TEXT_CALLBACK(getMorePath)
TEXT_CALLBACK(getMountFilePath)
TEXT_CALLBACK(getDownloadPercentage)
TEXT_CALLBACK(downloadFIleSuccess)
TEXT_CALLBACK(GetSignedInAccountName)
TEXT_CALLBACK(NotSuchDocumentFail)
TEXT_CALLBACK(ScaleMyView)
TEXT_CALLBACK(StarIncrease)
TEXT_CALLBACK(IncreseDiamond)
TEXT_CALLBACK(UpgradePriceChange)
TEXT_CALLBACK(TimeDifficulty)

SHELL_CALLBACK(void, downLoadCancelCallback)(JNIEnv*, jclass, jboolean cancelled) {
    callback::downLoadCancelCallback(cancelled);
}

// Written out in full because the shell expects an answer, and the shorter macros above return
// void.
SHELL_CALLBACK(jboolean, isSoundFIleExist)(JNIEnv* env, jclass, jstring file) {
    return callback::isSoundFIleExist(fromJava(env, file));
}

SHELL_CALLBACK(void, readDataCallback)(JNIEnv* env, jclass, jstring document, jobjectArray keys, jintArray values) {
    callback::readDataCallback(fromJava(env, document), fromJava(env, keys), fromJava(env, values));
}

// Even an ignored method needs a body, or Java's call to it would throw. Whatever follows the name
// is a list of parameter types: IGNORED_CALLBACK(LevelHardness, jstring) takes (JNIEnv*, jclass,
// jstring), and __VA_OPT__ leaves out the extra comma where the list is empty.
IGNORED_CALLBACK(SigninSetupDone)
IGNORED_CALLBACK(FirebaseAuthFailed)
IGNORED_CALLBACK(isMoreAppShowFromService)
IGNORED_CALLBACK(InternetFalseCallback)
IGNORED_CALLBACK(FullAdClosedCallback)
IGNORED_CALLBACK(videoFailCallback)
IGNORED_CALLBACK(getMoreAppImgPath, jobjectArray, jobjectArray)
IGNORED_CALLBACK(getMoreAppBtnImgPath, jobjectArray, jobjectArray)
IGNORED_CALLBACK(getMoreAppExtras, jintArray)
IGNORED_CALLBACK(LevelHardness, jstring)
IGNORED_CALLBACK(CustomerPatience, jstring)
IGNORED_CALLBACK(DiamondGap, jstring)

} // namespace quillan::jni

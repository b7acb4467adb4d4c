package com.hembrostile.tessaloq.jni;

import shelltest.Calls;

/** Every callback that the library exports. */
public final class AndroidJNI {
    public static void taskbarRemoveCallback() { Calls.record(); }

    public static native void PauseView();
    public static native void ResumeView();
    public static native void DownloadFinishCallback();
    public static native void SignInSuccessfully();
    public static native void SignOutSuccessfully();
    public static native void LoadData();
    public static native void readDataFailCallback();
    public static native void getReward();
    public static native void BannerAdShowFlag();
    public static native void BannerAdHideFlag();

    public static native void GetCurrentVersion(String text);
    public static native void ForcefullyUpdate(String text);
    public static native void getMorePath(String text);
    public static native void getMountFilePath(String text);
    public static native void getDownloadPercentage(String text);
    public static native void downloadFIleSuccess(String text);
    public static native void GetSignedInAccountName(String text);
    public static native void NotSuchDocumentFail(String text);
    public static native void ScaleMyView(String text);
    public static native void StarIncrease(String text);
    public static native void IncreseDiamond(String text);
    public static native void UpgradePriceChange(String text);
    public static native void TimeDifficulty(String text);

    public static native void downLoadCancelCallback(boolean cancelled);
    public static native boolean isSoundFIleExist(String file);
    public static native void readDataCallback(String document, String[] keys, int[] values);

    public static native void SigninSetupDone();
    public static native void FirebaseAuthFailed();
    public static native void isMoreAppShowFromService();
    public static native void InternetFalseCallback();
    public static native void FullAdClosedCallback();
    public static native void videoFailCallback();
    public static native void getMoreAppImgPath(String[] pictures, String[] links);
    public static native void getMoreAppBtnImgPath(String[] pictures, String[] links);
    public static native void getMoreAppExtras(int[] extras);
    public static native void LevelHardness(String text);
    public static native void CustomerPatience(String text);
    public static native void DiamondGap(String text);
}

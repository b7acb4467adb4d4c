package org.tessaloq.cpp;

import shelltest.Calls;

public final class AppActivity {
    /** What every query answers. */
    public static boolean answer;

    public static void getInstance() { Calls.record(); }
    public static void hideVersion() { Calls.record(); }
    public static void mainScreenTrue() { Calls.record(); }
    public static void mainScreenFalse() { Calls.record(); }
    public static void adshow() { Calls.record(); }
    public static void adhide() { Calls.record(); }
    public static void PrintMSG() { Calls.record(); }
    public static void signin() { Calls.record(); }
    public static void signout() { Calls.record(); }
    public static void MoreAppBTNOnClickListenerF() { Calls.record(); }
    public static void OpenEmailComposer() { Calls.record(); }

    public static boolean isInternetConnected() { Calls.record(); return answer; }
    public static boolean CheckInstalledAppVersion() { Calls.record(); return answer; }
    public static boolean isDownloadAllRunning() { Calls.record(); return answer; }

    public static void submitScore(String board, int score) { Calls.record(board, score); }
    public static void showLeaderboard(String board) { Calls.record(board); }
    public static void downloadFilesFromURL(String archive, int number) { Calls.record(archive, number); }
    public static void downloadAllFilesFromURL(String[] archives) { Calls.record((Object) archives); }
    public static void readDataFromDocument(String name, String[] keys) { Calls.record(name, keys); }
    public static void addDataToDocument(String name, String[] keys, int[] values) { Calls.record(name, keys, values); }

    public static boolean broken() { throw new IllegalStateException("broken on purpose"); }
}

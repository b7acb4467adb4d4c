package shelltest;

import com.hembrostile.tessaloq.jni.AndroidJNI;
import org.tessaloq.cpp.AppActivity;

/** Every call from the game into the shell. */
public final class Requests {
    private static final String[][] CASES = {
        {"leave", "", "getInstance[]"},
        {"hideVersion", "", "hideVersion[]"},
        {"mainMenu", "on", "mainScreenTrue[]"},
        {"mainMenu", "off", "mainScreenFalse[]"},
        {"showBanner", "", "adshow[]"},
        {"hideBanner", "", "adhide[]"},
        {"noConnection", "", "PrintMSG[]"},
        {"signIn", "", "signin[]"},
        {"signOut", "", "signout[]"},
        {"score", "Levels", "submitScore[Levels, 120]"},
        {"leaderboard", "Crème 🍔\0!", "showLeaderboard[Crème 🍔\0!]"},
        {"leaderboard", "half \uD83C", "showLeaderboard[half \uFFFD]"},
        {"garbledLeaderboard", "", "showLeaderboard[a\uFFFD-\uFFFD\uFFFD]"},
        {"download", "NewTruckRes3_3.zip", "downloadFilesFromURL[NewTruckRes3_3.zip, 3]"},
        {"moreApps", "", "MoreAppBTNOnClickListenerF[]"},
        {"mail", "", "OpenEmailComposer[]"},
        {"loadAd", "", "LoadFullAdFromCPP[]"},
        {"showAd", "", "showInterstitialAd[]"},
        {"video", "SpinVideo", "showVideoAd[]"},
        {"read", "Doc", "readDataFromDocument[Doc, [a, , b c]]"},
        {"write", "Doc", "addDataToDocument[Doc, [a, b], [-1, 7]]"},
    };

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        AndroidJNI.SignInSuccessfully();
        Probe.step();

        // First, so that an exception left pending would show in what follows.
        String activity = "org/tessaloq/cpp/AppActivity";
        Check.equal("missing class", false, Probe.reaches("org/tessaloq/Absent", "adshow", "()V"));
        Check.equal("missing method", false, Probe.reaches(activity, "absent", "()Z"));
        Check.equal("other signature", false, Probe.reaches(activity, "adshow", "()Z"));
        Check.equal("throwing method", false, Probe.reaches(activity, "broken", "()Z"));

        for (String[] each : CASES) {
            Probe.run(each[0], each[1]);
            Check.equal(each[0], each[2], Calls.take());
        }

        Probe.run("downloadAll", "");
        Check.matches("downloadAllFilesFromURL\\[\\[(NewTruckRes\\d+_\\d+.zip, ){25}NewTruckRes27_27.zip]]", Calls.take());

        Check.equal("queries", "nnn", Probe.queries());
        Check.equal("queries", "isInternetConnected[];CheckInstalledAppVersion[];isDownloadAllRunning[]", Calls.take());
        AppActivity.answer = true;
        Check.equal("queries", "yyy", Probe.queries());
    }
}

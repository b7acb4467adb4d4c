package shelltest;

import static com.hembrostile.tessaloq.jni.AndroidJNI.*;

import java.util.concurrent.CompletableFuture;

/** Every callback from the shell into the game, each sent from another thread than the engine's. */
public final class Callbacks {
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        values();
        manyThreads();
        downloads();
        cloud();
        ignored();
    }

    private static void values() {
        changes("paused", "1", () -> PauseView());
        changes("paused", "0", () -> ResumeView());
        changes("paused", "0", () -> {
            PauseView();
            ResumeView();
        });
        changes("CurrentVersion", "2.5", () -> GetCurrentVersion("2.5"));
        changes("CurrentVersion", "", () -> GetCurrentVersion(null));
        changes("SignedInAccountName", "Zoë 🍕", () -> GetSignedInAccountName("Zoë 🍕"));
        changes("MoreAppPath", "more.png", () -> getMorePath("more.png"));
        changes("isCloseBtnHide", "1", () -> ForcefullyUpdate("-2"));
        changes("StarValue", "110", () -> StarIncrease("200"));
        changes("diamond_increase", "0.75", () -> IncreseDiamond("0.75"));
        changes("Time_Difficulty", "4", () -> TimeDifficulty("4"));
        changes("RemoteUpdatePriceIncUD", "25", () -> UpgradePriceChange("25"));
        changes("BannerAdDisplay", "1", () -> BannerAdShowFlag());
        changes("BannerAdDisplay", "0", () -> BannerAdHideFlag());

        changes("ScalePixels", "91", () -> ScaleMyView("90"));
        Check.equal("a banner without a scene", "taskbarRemoveCallback[]", Calls.take());

        Probe.run("video", "SpinVideo");
        changes("SpinVideo", "1", () -> getReward());
        Calls.take();
    }

    /** Threads of the shell that call at once lose none of their calls, and each keeps its own order. */
    private static void manyThreads() {
        CompletableFuture<?>[] threads = new CompletableFuture<?>[8];
        for (int thread = 0; thread < threads.length; ++thread) {
            threads[thread] = CompletableFuture.runAsync(() -> {
                for (int round = 0; round < 50; ++round) {
                    PauseView();
                    ResumeView();
                }
            }, runnable -> new Thread(runnable).start());
        }
        CompletableFuture.allOf(threads).join();
        Probe.step();
        Check.equal("paused after every thread resumed", "0", Probe.read("paused"));
    }

    private static void downloads() {
        changes("DW_Percentage", "42", () -> getDownloadPercentage("42"));
        changes("pack.zip", "1", () -> downloadFIleSuccess("pack.zip"));
        Probe.startDownload();
        changes("isDownloadStart", "0", () -> DownloadFinishCallback());
        changes("isDownloadCancel", "1", () -> downLoadCancelCallback(true));
        changes("DownloadRemove", "0", () -> downLoadCancelCallback(false));
    }

    private static void cloud() {
        changes("isSignIn", "1", () -> {
            SignInSuccessfully();
            LoadData();
        });
        Check.matches("readDataFromDocument\\[GlobalData, .*;readDataFromDocument\\[TruckDoc_1_1, .*", Calls.take());

        String[] keys = {"GameCoin", null};
        changes("isDataRecoverFail", "1", () -> readDataFailCallback());
        send(() -> {
            readDataCallback("GlobalData", null, new int[0]);
            readDataCallback("GlobalData", new String[0], null);
            readDataCallback("GlobalData", keys, new int[] {500});
        });
        Probe.step();
        Check.equal("after malformed answers", "", Probe.read("GameCoin") + Calls.take());

        changes("GameCoin", "700", () -> readDataCallback("GlobalData", keys, new int[] {700, 0}));
        Check.matches("addDataToDocument\\[GlobalData, \\[GameCoin(, \\w+){179}], \\[700(, 0){179}]]", Calls.take());
        String firstStart = Probe.read("isFirstStart");
        String[] strangers = {"GameCoin", "setReachLevel_22", "isFirstStart", "setReachLevel_11"};
        changes("setReachLevel_11", "3", () -> readDataCallback("TruckDoc_1_1", strangers, new int[] {900, 9, 9, 3}));
        Check.equal("keys that are not the restaurant's", "700 " + firstStart,
                Probe.read("GameCoin") + Probe.read("setReachLevel_22") + " " + Probe.read("isFirstStart"));
        changes("isDataRecoverFailNoDoc1", "1", () -> NotSuchDocumentFail("TruckDoc_1_1"));
        changes("isSignIn", "0", () -> SignOutSuccessfully());
    }

    /** These only have to be there. */
    private static void ignored() {
        SigninSetupDone();
        FirebaseAuthFailed();
        isMoreAppShowFromService();
        InternetFalseCallback();
        FullAdClosedCallback();
        videoFailCallback();
        getMoreAppImgPath(new String[] {"a"}, null);
        getMoreAppBtnImgPath(null, new String[0]);
        getMoreAppExtras(new int[] {1});
        LevelHardness("80");
        CustomerPatience("5");
        DiamondGap(null);
    }

    /** The value changes with the engine's next frame, and no sooner. */
    private static void changes(String name, String expected, Runnable callback) {
        String before = Probe.read(name);
        send(callback);
        Check.equal(name + " before the frame", before, Probe.read(name));
        Probe.step();
        Check.equal(name, expected, Probe.read(name));
    }

    static void send(Runnable callback) {
        CompletableFuture.runAsync(callback).join();
    }
}

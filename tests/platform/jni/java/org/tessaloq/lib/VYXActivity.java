package org.tessaloq.lib;

import shelltest.Calls;

public final class VYXActivity {
    public static void LoadFullAdFromCPP() { Calls.record(); }
    public static void showInterstitialAd() { Calls.record(); }
    public static void showVideoAd() { Calls.record(); }
}

package com.hembrostile.tessaloq.jni;

/** Runs the game. All of it belongs to one thread. */
public final class Engine {
    public static final int WIDTH = 1136;
    public static final int HEIGHT = 640;

    public static native void start(String saveFolder, String assetsFolder);
    public static native void step();
    public static native void draw(int[] pixels);
    public static native void touchBegan(float x, float y);
    public static native void touchMoved(float x, float y);
    public static native void touchEnded(float x, float y);
    public static native void backKey();
    public static native void enterBackground();
    public static native void enterForeground();
    public static native void stop();
}

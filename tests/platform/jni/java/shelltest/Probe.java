package shelltest;

/** Stands in for the game's screens: it makes their requests and reads what they poll. */
final class Probe {
    static native void run(String request, String text);
    /** The answers to the three queries, as y or n. */
    static native String queries();
    static native boolean reaches(String classPath, String method, String signature);
    static native void startDownload();
    /** A global, or else a stored setting. */
    static native String read(String name);

    static void step() { run("step", null); }
}

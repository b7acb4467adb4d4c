package shelltest;

import com.hembrostile.tessaloq.jni.AndroidJNI;
import com.hembrostile.tessaloq.jni.Engine;
import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Comparator;

/** The library as it ships, run the way a shell runs it. */
public final class Embedding {
    private static final float SIGN_IN_X = 137;
    private static final float SIGN_IN_Y = 144;

    public static void main(String[] arguments) throws IOException {
        System.load(arguments[0]);
        Path folder = Files.createTempDirectory("quillan");
        try {
            run(folder);
        } finally {
            Files.walk(folder).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
        }
    }

    private static void run(Path folder) throws IOException {
        Path sound = Files.createFile(folder.resolve("bell.ogg"));
        refused("a step before the start", Engine::step);
        refused("a file as the save folder", () -> Engine.start(sound.toString(), null));
        Engine.start(folder.resolve("save").toString(), null);
        refused("a second start", () -> Engine.start(folder.resolve("other").toString(), null));

        reachesTheMainMenu();
        findsFilesOnceMounted(folder);
        signsInByATapAndSendsTheFirstWallet();

        Engine.stop();
        refused("a step after the stop", Engine::step);
    }

    private static void reachesTheMainMenu() {
        Engine.enterBackground();
        frames(180);
        Check.matches("(?!.*mainScreenFalse).*", Calls.take());
        Engine.enterForeground();
        frames(180);
        Check.matches(".*mainScreenFalse.*", Calls.take());

        int[] pixels = new int[Engine.WIDTH * Engine.HEIGHT];
        Engine.draw(pixels);
        Check.equal("an opaque frame", true, Arrays.stream(pixels).allMatch(pixel -> pixel >>> 24 == 0xFF));
        Check.equal("a picture", true, Arrays.stream(pixels).distinct().count() > 1);
        refused("a short array", () -> Engine.draw(new int[10]));

        Engine.backKey();
        Check.matches(".*getInstance.*", Calls.take());
    }

    private static void findsFilesOnceMounted(Path folder) {
        Callbacks.send(() -> {
            AndroidJNI.getMountFilePath(folder.toString());
            Check.equal("before the mount", false, AndroidJNI.isSoundFIleExist("bell.ogg"));
        });
        frames(1);
        Callbacks.send(() -> Check.equal("after the mount", true, AndroidJNI.isSoundFIleExist("bell.ogg")));
    }

    private static void signsInByATapAndSendsTheFirstWallet() {
        Engine.touchBegan(SIGN_IN_X + 1, SIGN_IN_Y);
        Engine.touchMoved(SIGN_IN_X, SIGN_IN_Y);
        Engine.touchEnded(SIGN_IN_X, SIGN_IN_Y);
        frames(60);
        Check.matches(".*signin.*", Calls.take());

        Callbacks.send(() -> {
            AndroidJNI.SignInSuccessfully();
            AndroidJNI.LoadData();
            AndroidJNI.NotSuchDocumentFail("GlobalData");
        });
        frames(1);
        Check.matches(".*addDataToDocument\\[GlobalData, \\[GameCoin, [^]]*], \\[50, 10, 10, 0, .*", Calls.take());
    }

    private static void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            Engine.step();
    }

    private static void refused(String what, Runnable misuse) {
        try {
            misuse.run();
        } catch (IllegalStateException expected) {
            return;
        }
        throw new AssertionError(what + " was accepted");
    }
}

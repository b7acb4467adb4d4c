package shelltest;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** The calls that the shell has received. */
public final class Calls {
    private static final List<String> received = new ArrayList<>();

    /** Notes the calling method with these arguments. */
    public static void record(Object... arguments) {
        received.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.deepToString(arguments));
    }

    /** The calls since the last time, separated by semicolons. */
    static String take() {
        String calls = String.join(";", received);
        received.clear();
        return calls;
    }
}

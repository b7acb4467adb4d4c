package shelltest;

final class Check {
    static void equal(String what, Object expected, Object actual) {
        if (!expected.equals(actual))
            throw new AssertionError(what + ": expected " + expected + ", got " + actual);
    }

    static void matches(String pattern, String actual) {
        if (!actual.matches(pattern))
            throw new AssertionError("expected " + pattern + ", got " + actual);
    }
}

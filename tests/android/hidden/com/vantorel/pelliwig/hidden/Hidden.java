package com.vantorel.pelliwig.hidden;

/**
 * Compiled apart from the other test classes and reachable only through the class loader that
 * was current when the native library loaded, as the app's classes are on Android.
 */
public final class Hidden {
    private static String received;

    private Hidden() {}

    public static synchronized void openURL(String text) { received = text; }
    public static synchronized String received() { return received; }
}

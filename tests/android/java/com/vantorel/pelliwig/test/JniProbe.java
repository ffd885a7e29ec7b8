package com.vantorel.pelliwig.test;

import java.io.File;

/** Looks into a native library that is already loaded. */
final class JniProbe {
    private JniProbe() {}

    /** Calls the library's JNI_OnLoad again with this VM and returns what it reports. */
    static native int onLoadVersion(String libraryPath);

    /** True when the loaded library exports the symbol. */
    static native boolean exports(String libraryPath, String symbol);

    /** Where System.loadLibrary(name) finds the library. */
    static String libraryPath(String name) {
        for (String directory : System.getProperty("java.library.path").split(File.pathSeparator)) {
            File candidate = new File(directory, System.mapLibraryName(name));
            if (candidate.isFile()) {
                return candidate.getAbsolutePath();
            }
        }
        throw new IllegalStateException(name + " is not on java.library.path");
    }
}

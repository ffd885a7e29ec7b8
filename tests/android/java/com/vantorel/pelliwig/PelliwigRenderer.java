package com.vantorel.pelliwig;

/** The native methods the app's GL renderer calls; implemented by libpelliwig. */
public final class PelliwigRenderer {
    private PelliwigRenderer() {}

    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int id, float x, float y);
}

package com.vantorel.pelliwig.test;

import com.vantorel.pelliwig.Pelliwig;
import com.vantorel.pelliwig.PelliwigRenderer;

/**
 * Loads libpelliwig the way the app does, starts the game on a 1080 x 1920 GL surface, lets the
 * title screen run and reach the surface, and presses the back key, which must open the
 * activity's web view once. The surface is then lost and made again, and the title comes back.
 */
public final class LibraryTest {
    private static final int KEYCODE_BACK = 4;
    private static final int KEYCODE_MENU = 82;
    private static final int WIDTH = 1080;
    private static final int HEIGHT = 1920;

    private LibraryTest() {}

    private static void frames(int count) {
        for (int i = 0; i < count; i++) {
            PelliwigRenderer.nativeRender();
        }
    }

    public static void main(String[] args) {
        Check check = new Check();
        System.loadLibrary("pelliwig");
        System.loadLibrary("pelliwig_onload_probe");
        String library = JniProbe.libraryPath("pelliwig");

        check.equal("JNI version reported by JNI_OnLoad", 0x00010004, JniProbe.onLoadVersion(library));
        check.that("JNI_OnLoad is exported", JniProbe.exports(library, "JNI_OnLoad"));
        check.that("nativeInit is exported",
                JniProbe.exports(library, "Java_com_vantorel_pelliwig_PelliwigRenderer_nativeInit"));
        check.that("engine symbols stay inside the library", !JniProbe.exports(library, "_ZN6engine3logEPKcz"));
        check.that("game entry points stay inside the library", !JniProbe.exports(library, "_Z16applicationFramed"));

        System.loadLibrary("pelliwig_egl_probe");
        check.that("a GL surface for the renderer thread", GlSurface.create(WIDTH, HEIGHT));
        PelliwigRenderer.nativeInit(WIDTH, HEIGHT);
        frames(4 * 60);
        check.that("the title screen reaches the surface", GlSurface.litShare(WIDTH, HEIGHT) > 0.5);
        check.equal("web view openings before the back key", 0, Pelliwig.webviewOpenings());

        boolean handled = PelliwigRenderer.nativeKeyDown(KEYCODE_BACK);
        frames(60);
        check.that("the title screen handles the back key", handled);
        check.equal("web view openings after one back key", 1, Pelliwig.webviewOpenings());
        check.that("getInstance was asked for the activity", Pelliwig.getInstanceCalls() >= 1);

        check.that("other keys are left to the activity", !PelliwigRenderer.nativeKeyDown(KEYCODE_MENU));
        check.equal("web view openings after another key", 1, Pelliwig.webviewOpenings());

        PelliwigRenderer.nativeOnPause();
        frames(10);
        PelliwigRenderer.nativeOnResume();
        frames(10);
        PelliwigRenderer.nativeTouchesBegin(0, 5f, 5f);
        PelliwigRenderer.nativeTouchesMove(0, 6f, 6f);
        PelliwigRenderer.nativeTouchesEnd(0, 6f, 6f);
        PelliwigRenderer.nativeTouchesBegin(1, 5f, 5f);
        PelliwigRenderer.nativeTouchesCancel(1, 5f, 5f);
        frames(10);
        PelliwigRenderer.nativeOnPause();
        GlSurface.destroy();  // the surface and its context go while the app is away
        check.that("a new GL surface", GlSurface.create(WIDTH, HEIGHT));
        PelliwigRenderer.nativeOnResume();
        PelliwigRenderer.nativeInit(WIDTH, HEIGHT);  // the surface was re-created
        frames(10);
        check.that("the title screen is back on the new surface", GlSurface.litShare(WIDTH, HEIGHT) > 0.5);
        check.equal("web view openings at the end", 1, Pelliwig.webviewOpenings());
        System.out.println("texts handed to open-URL: " + Pelliwig.openedUrls());
        check.finish();
    }
}

package com.vantorel.pelliwig.test;

import com.vantorel.pelliwig.Pelliwig;
import java.io.File;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.util.List;

/**
 * Drives the engine's Java bridge and open-URL call inside a real VM, through a small native
 * library built on the engine alone. Ends normally on success, so that a native thread left
 * attached to the VM would keep it from shutting down.
 */
public final class BridgeTest {
    private static final String ACTIVITY = "com/vantorel/pelliwig/Pelliwig";

    private BridgeTest() {}

    static native boolean lookUpStatic(String className, String name, String signature);
    static native boolean lookUpInstance(String className, String name, String signature);
    /** What the title screen does on the back key: getInstance, then openWebview on it. */
    static native void backKey();
    static native void openUrl(byte[] utf8);
    static native void openUrlFromNewThread(byte[] utf8);
    static native int openUrlRecordSize();
    static native int logLines();
    static native void setOpenUrlClass(String className);

    private static final String HIDDEN = "com/vantorel/pelliwig/hidden/Hidden";

    private static byte[] bytes(int... values) {
        byte[] out = new byte[values.length];
        for (int i = 0; i < values.length; i++) {
            out[i] = (byte) values[i];
        }
        return out;
    }

    private static String lastUrl() {
        List<String> urls = Pelliwig.openedUrls();
        return urls.isEmpty() ? null : urls.get(urls.size() - 1);
    }

    /** Reads what the hidden class received, through the loader that can see it. */
    private static Object hiddenReceived(ClassLoader loader) throws ReflectiveOperationException {
        Method received = loader.loadClass(HIDDEN.replace('/', '.')).getMethod("received");
        return received.invoke(null);
    }

    public static void main(String[] args) throws Exception {
        Check check = new Check();
        URL hidden = new File(System.getProperty("pelliwig.hiddenClasses")).toURI().toURL();
        URLClassLoader appLoader = new URLClassLoader(new URL[] {hidden}, BridgeTest.class.getClassLoader());
        Thread.currentThread().setContextClassLoader(appLoader);
        System.loadLibrary("pelliwig_bridge_probe");

        check.that("static getInstance is found",
                lookUpStatic(ACTIVITY, "getInstance", "()Lcom/vantorel/pelliwig/Pelliwig;"));
        check.that("instance openWebview is found", lookUpInstance(ACTIVITY, "openWebview", "()V"));
        check.that("static openURL is found", lookUpStatic(ACTIVITY, "openURL", "(Ljava/lang/String;)V"));
        check.equal("log lines after lookups that succeed", 0, logLines());

        check.that("an instance method is not found as static", !lookUpStatic(ACTIVITY, "openWebview", "()V"));
        check.that("a wrong signature is not found", !lookUpStatic(ACTIVITY, "getInstance", "()V"));
        check.that("a missing method is not found", !lookUpInstance(ACTIVITY, "openNothing", "()V"));
        check.that("a missing class is not found", !lookUpStatic("com/vantorel/pelliwig/Missing", "x", "()V"));
        check.that("a malformed name is not looked up", !lookUpStatic(ACTIVITY, "get Instance\u00e9", "()V"));
        check.equal("one log line per failed lookup", 5, logLines());

        backKey();
        check.equal("getInstance calls after the back key", 1, Pelliwig.getInstanceCalls());
        check.equal("openWebview calls after the back key", 1, Pelliwig.webviewOpenings());

        Pelliwig.setInstance(null);
        backKey();
        check.equal("getInstance calls with no activity", 2, Pelliwig.getInstanceCalls());
        check.equal("openWebview is skipped without an activity", 1, Pelliwig.webviewOpenings());
        Pelliwig.setInstance(new Pelliwig());

        Object[][] texts = {
            {"market://details?id=com.example.game".getBytes(StandardCharsets.UTF_8),
             "market://details?id=com.example.game"},
            {"admobb7f2d94e6c8a0f3".getBytes(StandardCharsets.UTF_8), "admobb7f2d94e6c8a0f3"},
            {new byte[0], ""},
            {"caf\u00e9 \ud83d\ude00".getBytes(StandardCharsets.UTF_8), "caf\u00e9 \ud83d\ude00"},
            {bytes('a', 0, 'b'), "a\u0000b"},
            {bytes('a', 0xff, 'b'), "a\ufffdb"},
            {bytes(0xc0, 0x80), "\ufffd\ufffd"},
            {bytes(0xed, 0xa0, 0x80), "\ufffd\ufffd\ufffd"},
            {bytes('x', 0xe2, 0x82), "x\ufffd\ufffd"},
        };
        for (Object[] text : texts) {
            openUrl((byte[]) text[0]);
            check.equal("openURL hands over " + text[1], text[1], lastUrl());
        }

        openUrl("throw".getBytes(StandardCharsets.UTF_8));
        check.equal("a Java exception is cleared and logged once", 6, logLines());

        openUrlFromNewThread("from a native thread".getBytes(StandardCharsets.UTF_8));
        check.equal("openURL from a native thread", "from a native thread", lastUrl());
        List<String> threads = Pelliwig.openUrlThreads();
        check.that("the native thread called in as its own Java thread",
                !threads.get(threads.size() - 1).equals(Thread.currentThread().getName()));

        check.equal("every text is in the native record", texts.length + 2, openUrlRecordSize());
        check.equal("texts that reached Java", texts.length + 2, Pelliwig.openedUrls().size());

        check.that("a class only the app's loader sees is found",
                lookUpStatic(HIDDEN, "openURL", "(Ljava/lang/String;)V"));
        setOpenUrlClass(HIDDEN);
        openUrlFromNewThread("to the hidden class".getBytes(StandardCharsets.UTF_8));
        check.equal("openURL reaches the class set for it", "to the hidden class", hiddenReceived(appLoader));
        check.equal("log lines at the end", 6, logLines());
        check.finish();
    }
}

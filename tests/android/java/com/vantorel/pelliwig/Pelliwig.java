package com.vantorel.pelliwig;

import java.util.ArrayList;
import java.util.List;

/** Stand-in for the app's activity: it records what the native library asks of it. */
public class Pelliwig {
    private static Pelliwig instance = new Pelliwig();
    private static int getInstanceCalls;
    private static int webviewOpenings;
    private static final List<String> openedUrls = new ArrayList<>();
    private static final List<String> openUrlThreads = new ArrayList<>();

    public static synchronized Pelliwig getInstance() {
        getInstanceCalls++;
        return instance;
    }

    public synchronized void openWebview() {
        synchronized (Pelliwig.class) {
            webviewOpenings++;
        }
    }

    /** Records the text; "throw" makes it throw, to show that the native side copes. */
    public static synchronized void openURL(String url) {
        openedUrls.add(url);
        openUrlThreads.add(Thread.currentThread().getName());
        if ("throw".equals(url)) {
            throw new IllegalStateException("openURL was asked to throw");
        }
    }

    public static synchronized void setInstance(Pelliwig activity) { instance = activity; }
    public static synchronized int getInstanceCalls() { return getInstanceCalls; }
    public static synchronized int webviewOpenings() { return webviewOpenings; }
    public static synchronized List<String> openedUrls() { return new ArrayList<>(openedUrls); }
    public static synchronized List<String> openUrlThreads() { return new ArrayList<>(openUrlThreads); }
}

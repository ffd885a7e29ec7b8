package com.vantorel.pelliwig.test;

/** The GL context and surface that the app's GL view makes current on its renderer thread. */
final class GlSurface {
    private GlSurface() {}

    /** Makes a new context with a surface of this size current on the calling thread. */
    static native boolean create(int width, int height);

    /** Destroys the context, as the GL view does when the surface goes away. */
    static native void destroy();

    /** The share of the surface's pixels that are not black. */
    static native double litShare(int width, int height);
}

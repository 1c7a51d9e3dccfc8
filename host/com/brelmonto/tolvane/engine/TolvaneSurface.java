package com.brelmonto.tolvane.engine;

/**
 * The desktop's stand-in for a device's GL surface view: an EGL context, headless or in an X11
 * window, made current on the calling thread, which then is the GL thread.
 */
public final class TolvaneSurface {
    /** Each polled event is EVENT_INTS ints: kind, then three values. */
    public static final int EVENT_INTS = 4;

    /** x, y in window pixels, button (1 left, 2 middle, 3 right). */
    public static final int POINTER_DOWN = 1;
    /** x, y, buttons held (bit 0 left, bit 1 middle, bit 2 right). */
    public static final int POINTER_MOVE = 2;
    /** x, y, button. */
    public static final int POINTER_UP = 3;
    /**
     * Android key code (4 back, 82 menu, 19 to 22 the directions, 67 backspace, 0 for a key that
     * only types), the character the key types (a Unicode code point, '\n' for return, 0 for
     * none), 0.
     */
    public static final int KEY_DOWN = 4;
    /** Android key code, 0, 0. */
    public static final int KEY_UP = 5;
    public static final int FOCUS_IN = 6;
    public static final int FOCUS_OUT = 7;
    /** The window was closed. */
    public static final int CLOSE = 8;

    private TolvaneSurface() {}

    /** Makes the context and its surface; false (with a message on standard error) when it cannot. */
    public static native boolean nativeCreate(int width, int height, boolean window);

    /** True when the surface is a window (a window asked for without a display falls back to headless). */
    public static native boolean nativeIsWindow();

    public static native void nativeSwap();

    /** The events that arrived since the last poll; empty when headless. */
    public static native int[] nativePollEvents();

    /** Writes the current frame as a PNG; false when it cannot. */
    public static native boolean nativeScreenshot(String path);

    public static native void nativeDestroy();
}

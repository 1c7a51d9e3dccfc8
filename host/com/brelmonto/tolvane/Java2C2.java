package com.brelmonto.tolvane;

/** The library's sound exports for the Java side (calls, phone rings). */
public final class Java2C2 {
    private Java2C2() {}

    public static native void pauseAllGameSound();
    public static native void resumeAllGameSound();
}

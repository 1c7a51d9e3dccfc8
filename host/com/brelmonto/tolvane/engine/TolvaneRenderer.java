package com.brelmonto.tolvane.engine;

/** The engine's renderer: what the GL thread of the app calls in the library. */
public final class TolvaneRenderer {
    private TolvaneRenderer() {}

    /** Once the GL surface exists (again, after a lost context): size in pixels and the storage path. */
    public static native void nativeInit(int width, int height, String externalStoragePath);

    /** One frame. */
    public static native void nativeRender();

    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

    /** True when the game took the key (back and menu). */
    public static native boolean nativeKeyDown(int keyCode);

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}

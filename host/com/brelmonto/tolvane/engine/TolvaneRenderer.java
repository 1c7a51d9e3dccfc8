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

    /** True when the game took the key (4 back, 82 menu, 19 to 22 the direction keys up, down, left, right). */
    public static native boolean nativeKeyDown(int keyCode);

    /** A key was let go; only the direction keys have a release. */
    public static native boolean nativeKeyUp(int keyCode);

    /** Typed text for the attached text field; false when no field takes it. */
    public static native boolean nativeInsertText(String text);

    public static native boolean nativeDeleteBackward();

    /** The installed app package (a zip with the shipped files under "assets/"), before nativeInit. */
    public static native boolean nativeSetApkPath(String path);

    public static native void nativeOnPause();

    public static native void nativeOnResume();
}

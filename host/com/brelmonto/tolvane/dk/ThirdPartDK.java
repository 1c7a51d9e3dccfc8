package com.brelmonto.tolvane.dk;

/** The DK channel SDK's side: it tells the library when the SDK logged the player out. */
public final class ThirdPartDK {
    private ThirdPartDK() {}

    public static native void logout();
}

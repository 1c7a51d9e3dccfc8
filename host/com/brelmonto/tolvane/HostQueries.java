package com.brelmonto.tolvane;

/**
 * What the desktop host asks the library for its scripted input and the first-run copy (read
 * only, on the GL thread between frames; the one write is the script's hold on the idle sit).
 * A device's Java side has no such calls.
 */
public final class HostQueries {
    private HostQueries() {}

    /** The current game state number; -1 before the game scene exists. */
    public static native int gameState();

    /** The GL draw calls of the last frame drawn. */
    public static native int drawCalls();

    /** A short name of a game state ("login", "server-list", ...). */
    public static native String gameStateName(int state);

    /** {x, y, width, height} of a shown widget in surface pixels (origin top left), else null. */
    public static native int[] widgetRect(String path);

    /**
     * {x, y} on this surface of the world's place that a 1280 x 720 surface shows at (x, y): the
     * same design distance from the view's centre; null before the view exists.
     */
    public static native float[] fromWideScreen(float x, float y);

    /**
     * {x, y} on this surface of the middle of the touch box of a world actor named so, while the
     * camera shows it; null otherwise.
     */
    public static native float[] actorPoint(String name);

    /** Puts the hero's idle timer back to its start: the script's idle-sit off, each frame. */
    public static native void holdIdleSit();

    /** The run's log file; empty until it is open. */
    public static native String logPath();

    /** Where the first-run copy puts the shipped resources; empty while unknown. */
    public static native String resourceFolder();

    /** Why the library cannot read its resources at all (its resource folder); empty when it can. */
    public static native String resourceProblem();
}

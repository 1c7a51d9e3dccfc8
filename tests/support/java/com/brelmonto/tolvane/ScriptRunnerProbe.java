package com.brelmonto.tolvane;

/**
 * Java end of the script runner's tests: plays a script against a game stand-in whose one
 * widget takes a given rectangle frame by frame, 25 ms a frame, and tells what the runner did.
 */
public final class ScriptRunnerProbe {
    private ScriptRunnerProbe() {}

    /**
     * rects: the widget's rectangle before each frame, "x,y,w,h" or "-" while it is not shown,
     * separated by spaces; the last one stays. The answer has one line per touch ("down X,Y at
     * F", "up X,Y at F") and a last line "done at F", "failed at F: message" or "error: ...".
     */
    public static String play(String script, String rects, int maxFrames) {
        return play(script, rects, maxFrames, 25);
    }

    /** The same with frameMillis between frames: a starved client draws a frame a second. */
    public static String play(String script, String rects, int maxFrames, int frameMillis) {
        return play(script, rects, maxFrames, frameMillis, 0);
    }

    /**
     * The same with the first frame held up stallMillis between its start and its steps' touch,
     * as a loaded machine holds up a frame.
     */
    public static String play(String script, String rects, int maxFrames, int frameMillis, int stallMillis) {
        final StringBuilder out = new StringBuilder();
        final int[] frame = {0};
        ScriptRunner runner;
        try {
            runner = new ScriptRunner(InputScript.parse("probe.txt", script),
                    standIn(rects, frameMillis, stallMillis, "", out, frame));
        } catch (InputScript.ScriptError e) {
            return "error: " + e.getMessage();
        }
        for (; frame[0] < maxFrames; ++frame[0]) {
            runner.beforeFrame(frame[0] * frameMillis * 1_000_000L);
            if (runner.failure() != null) {
                return out + "failed at " + frame[0] + ": " + runner.failure().message;
            }
            if (runner.isDone()) return out + "done at " + frame[0];
            runner.afterFrame();
        }
        return out + "still running at " + frame[0];
    }

    /**
     * The same with a log: lines "F text", one a line, are written to the log file while frame F
     * is drawn (between the runner's two calls), and every picture taken says "shot FILE at F".
     * The answer ends as play's, the last frame's pictures taken as in the host's loop.
     */
    public static String playLogged(String script, String rects, String logLines, String logFile, int maxFrames) {
        final StringBuilder out = new StringBuilder();
        final int[] frame = {0};
        java.util.Map<Integer, StringBuilder> written = new java.util.HashMap<>();
        for (String l : logLines.split("\n")) {
            int space = l.indexOf(' ');
            if (space <= 0) continue;
            written.computeIfAbsent(Integer.parseInt(l.substring(0, space)), f -> new StringBuilder())
                    .append(l.substring(space + 1)).append('\n');
        }
        ScriptRunner runner;
        try {
            runner = new ScriptRunner(InputScript.parse("probe.txt", script),
                    standIn(rects, 25, 0, logFile, out, frame));
        } catch (InputScript.ScriptError e) {
            return "error: " + e.getMessage();
        }
        for (; frame[0] < maxFrames; ++frame[0]) {
            runner.beforeFrame(frame[0] * 25_000_000L);
            StringBuilder lines = written.get(frame[0]);
            if (lines != null) {
                try {
                    java.nio.file.Files.write(java.nio.file.Paths.get(logFile),
                            lines.toString().getBytes(java.nio.charset.StandardCharsets.UTF_8),
                            java.nio.file.StandardOpenOption.CREATE, java.nio.file.StandardOpenOption.APPEND);
                } catch (java.io.IOException e) {
                    return "error: " + e;
                }
            }
            runner.afterFrame();
            if (runner.failure() != null) {
                return out + "failed at " + frame[0] + ": " + runner.failure().message;
            }
            if (runner.isDone()) return out + "done at " + frame[0];
        }
        return out + "still running at " + frame[0];
    }

    /**
     * The stand-in game: one widget whose rectangle before each frame is the frame's word of
     * rects, touches and pictures said on out, its clock frameMillis a frame.
     */
    private static ScriptRunner.Game standIn(String rects, int frameMillis, int stallMillis, String log,
            StringBuilder out, int[] frame) {
        final String[] frames = rects.trim().split("\\s+");
        return new ScriptRunner.Game() {
            public int gameState() { return 8; }
            public String gameStateName(int state) { return "game"; }
            public int[] widgetRect(String path) {
                String r = frames[Math.min(frame[0], frames.length - 1)];
                if (r.equals("-")) return null;
                String[] v = r.split(",");
                return new int[] {Integer.parseInt(v[0]), Integer.parseInt(v[1]), Integer.parseInt(v[2]),
                        Integer.parseInt(v[3])};
            }
            // A 1024 x 768 surface: 768 design units high where 1280 x 720 shows 640.
            public float[] fromWideScreen(float x, float y) {
                return new float[] {512f + (x - 640f) / 1.125f, 384f + (y - 360f) / 1.125f};
            }
            // An actor "Wolf" stands at 600, 300 from the third frame on.
            public float[] actorPoint(String name) {
                return name.equals("Wolf") && frame[0] >= 2 ? new float[] {600f, 300f} : null;
            }
            public void touchDown(float x, float y) {
                out.append("down ").append(point(x, y)).append(" at ").append(frame[0]).append('\n');
            }
            public void touchUp(float x, float y) {
                out.append("up ").append(point(x, y)).append(" at ").append(frame[0]).append('\n');
            }
            public void keyDown(int keyCode) {}
            public void keyUp(int keyCode) {}
            public boolean insertText(String text) { return false; }
            public String logPath() { return log; }
            public boolean screenshot(String file) {
                if (!log.isEmpty()) out.append("shot ").append(file).append(" at ").append(frame[0]).append('\n');
                return true;
            }
            public long nanoTime() {
                return (frame[0] * (long) frameMillis + (frame[0] == 0 ? stallMillis : 0)) * 1_000_000L;
            }
        };
    }

    /** The game's frame between the runner's two calls; the test binds it (the sit's update). */
    static native void gameFrame();

    /**
     * Plays the script against the host's own natives for a number of 25 ms frames, the game's
     * frame (gameFrame) between the steps and the screenshots as in the host's loop; "done at F",
     * "failed at F: message", "still running at F" or "error: ...".
     */
    public static String playNative(String script, int maxFrames) {
        ScriptRunner runner;
        try {
            runner = new ScriptRunner(InputScript.parse("probe.txt", script), new Tolvane.NativeGame());
        } catch (InputScript.ScriptError e) {
            return "error: " + e.getMessage();
        }
        int frame = 0;
        for (; frame < maxFrames; ++frame) {
            runner.beforeFrame(frame * 25_000_000L);
            if (runner.failure() != null) return "failed at " + frame + ": " + runner.failure().message;
            gameFrame();
            runner.afterFrame();
        }
        return runner.isDone() ? "done at " + frame : "still running at " + frame;
    }

    private static String point(float x, float y) {
        return Math.round(x) + "," + Math.round(y);
    }
}

package com.brelmonto.tolvane;

import com.brelmonto.tolvane.InputScript.Kind;
import com.brelmonto.tolvane.InputScript.Step;

/**
 * Runs an input script inside the frame loop without ever blocking it: {@link #beforeFrame}
 * sends the input of the current step and moves on while steps finish at once, and
 * {@link #afterFrame} takes screenshots of the frame just drawn. Input steps use at least one
 * frame each, so the game sees every touch and key in a frame of its own; a press stays down
 * over the steps after it until its release.
 */
final class ScriptRunner {
    /** What the script drives: the library's natives in the host. */
    interface Game {
        int gameState();

        String gameStateName(int state);

        /** {x, y, width, height} in surface pixels, or null while the widget is not shown. */
        int[] widgetRect(String path);

        /** {x, y} on this surface of the world's place a 1280x720 surface shows at (x, y), or null. */
        float[] fromWideScreen(float x, float y);

        /** {x, y} on this surface of the middle of a world actor's touch box while it is in view, or null. */
        float[] actorPoint(String name);

        void touchDown(float x, float y);

        void touchUp(float x, float y);

        void keyDown(int keyCode);

        void keyUp(int keyCode);

        /** False when no text field took the text. */
        boolean insertText(String text);

        String logPath();

        boolean screenshot(String file);

        /** Puts the hero's idle timer back to its start (idle-sit off, before every frame). */
        default void holdIdleSit() {}

        /** The GL draw calls of the last frame drawn; -1 when unknown. */
        default int drawCalls() {
            return -1;
        }

        /** The clock the touch gap is kept by, read as a touch is handed over. */
        default long nanoTime() {
            return System.nanoTime();
        }
    }

    /** The run's end when a step failed: message and exit code. */
    static final class Failure {
        final String message;
        final int exitCode;

        Failure(String message, int exitCode) {
            this.message = message;
            this.exitCode = exitCode;
        }
    }

    /** wait-still: frames drawn with the widget's rectangle unchanged. */
    static final int STILL_FRAMES = 2;

    private final InputScript script;
    private final Game game;
    private final LogTail log = new LogTail();
    /** wait-line: one follower per file, so that waits on the game's log and on others interleave. */
    private final java.util.Map<String, LogTail> lines = new java.util.HashMap<>();
    private int index;
    /** Frames or sub-steps done in the current step. */
    private int phase;
    private long stepStart;
    /** Frames begun since the current step started. */
    private long stepFrames;
    /**
     * A step's deadline also needs this many frames per second of its time-out: a client that a
     * crowded machine starves of frames gets the frames a quiet one would draw in a quarter of
     * the time, so a wait times out for the game's sake, not the machine's.
     */
    static final int DEADLINE_FRAMES_PER_SECOND = 10;
    private boolean started;
    private float tapX, tapY;
    /**
     * The game's touch hub drops a touch that begins within 0.3 s of the one before it: a touch
     * goes down no sooner than this after the last one, whatever the frame rate. The gap is read
     * as each touch is handed over, not at its frame's start: a frame held up before its touch (a
     * loaded machine, a collection) would otherwise shorten the gap the game measures.
     */
    static final long TOUCH_GAP_NANOS = 320_000_000L;
    private long lastTouchDown;
    private boolean touchedYet;
    /** wait-still: the widget's rectangle before the previous frame, null until it is shown. */
    private int[] stillRect;
    private boolean shotPending;
    /** screenshot-when: the pictures still waiting for their log line, each following the log on its own. */
    private final java.util.Map<Step, LogTail> watches = new java.util.LinkedHashMap<>();
    /** idle-sit off: the idle timer is held before every frame until idle-sit on. */
    private boolean holdIdle;
    private Failure failure;

    ScriptRunner(InputScript script, Game game) {
        this.script = script;
        this.game = game;
    }

    boolean isDone() {
        return index >= script.steps.size();
    }

    Failure failure() {
        return failure;
    }

    /** The line of the current step, for messages ("file:line"). */
    String where() {
        return isDone() ? script.name : script.name + ":" + script.steps.get(index).line;
    }

    /** Before a frame is drawn; now is System.nanoTime(). */
    void beforeFrame(long now) {
        ++stepFrames;
        while (failure == null && !isDone()) {
            Step s = script.steps.get(index);
            if (!started) {
                started = true;
                stepStart = now;
                stepFrames = 0;
            }
            if (!run(s, now)) break; // the step goes on in the next frame
            next();
        }
        // After the steps, so that an idle-sit off of this frame already holds its frame; a
        // finished script leaves the game to itself (a window's player).
        if (holdIdle && !isDone()) game.holdIdleSit();
    }

    /** After the frame was drawn, before it is shown. */
    void afterFrame() {
        if (failure != null) return;
        if (shotPending) {
            shotPending = false;
            Step s = script.steps.get(index);
            if (!shoot(s, s.text)) return;
            next();
        }
        // A line the game wrote while it drew this frame is answered with this very frame.
        for (java.util.Iterator<Step> it = watches.keySet().iterator(); it.hasNext() && failure == null;) {
            Step w = it.next();
            if (!watches.get(w).findNext(game.logPath(), w.text)) continue;
            it.remove();
            shoot(w, w.file);
        }
        if (failure == null && isDone() && !watches.isEmpty()) {
            Step w = watches.keySet().iterator().next();
            failure = new Failure(script.name + ":" + w.line + ": " + w.describe() + " timed out: no log line with "
                    + InputScript.quote(w.text) + " before the script's end", Tolvane.EXIT_SCRIPT_TIMEOUT);
        }
    }

    /** The frame just drawn as the step's picture; false (and the run's failure) when it cannot be written. */
    private boolean shoot(Step s, String file) {
        if (!game.screenshot(file)) {
            failure = new Failure(script.name + ":" + s.line + ": cannot write the screenshot " + file,
                    Tolvane.EXIT_SCREENSHOT);
            return false;
        }
        int draws = game.drawCalls();
        System.out.println("screenshot " + file + (draws >= 0 ? " draws " + draws : ""));
        return true;
    }

    private void next() {
        ++index;
        phase = 0;
        started = false;
        stillRect = null;
    }

    /** True when the step is finished; false when it needs another frame. */
    private boolean run(Step s, long now) {
        switch (s.kind) {
            case WAIT_STATE:
                if (s.matches(game.gameState())) return true;
                return timedOut(s, now, "game state " + s.a + " (" + game.gameStateName(s.a) + ")"
                        + (s.states.length > 1 ? " or another of those named" : "") + " not reached; the state is "
                        + stateText());
            case IF_STATE:
                if (!s.matches(game.gameState())) index = s.b; // past its end once next() moves on
                return true;
            case IF_SHOWN: {
                int[] r = game.widgetRect(s.text);
                if (r == null || r.length < 4) index = s.b;
                return true;
            }
            case END:
                return true;
            case WAIT_LOG:
                if (log.findNext(game.logPath(), s.text)) return true;
                return timedOut(s, now, "no log line with " + InputScript.quote(s.text) + " in " + game.logPath());
            case WAIT_FILE:
                if (HostConfig.callerFile(s.text).exists()) return true;
                return timedOut(s, now, "no file " + s.text);
            case WAIT_LINE: {
                String file = HostConfig.callerFile(s.file).getPath();
                if (lines.computeIfAbsent(file, f -> new LogTail()).findNext(file, s.text)) return true;
                return timedOut(s, now, "no line with " + InputScript.quote(s.text) + " in " + file);
            }
            case TAP:
                return tap((float) s.a, (float) s.b);
            case TAP_CENTRED: {
                if (phase == 0) {
                    float[] p = game.fromWideScreen((float) s.a, (float) s.b);
                    if (p == null || p.length < 2) return timedOut(s, now, "no view");
                    return tap(p[0], p[1]);
                }
                return tap(tapX, tapY);
            }
            case TAP_ACTOR: {
                if (phase == 0) {
                    // Found once: an actor may walk off, the touch goes where it stood.
                    float[] p = game.actorPoint(s.text);
                    if (p == null || p.length < 2) return timedOut(s, now, "no actor " + InputScript.quote(s.text) + " in view");
                    return tap(p[0], p[1]);
                }
                return tap(tapX, tapY);
            }
            case WAIT_ACTOR: {
                float[] p = game.actorPoint(s.text);
                if (p != null && p.length >= 2) return true;
                return timedOut(s, now, "no actor " + InputScript.quote(s.text) + " in view");
            }
            case PRESS:
            case RELEASE:
                return touch(s.kind == Kind.PRESS, (float) s.a, (float) s.b);
            case TAP_WIDGET:
            case PRESS_WIDGET:
            case RELEASE_WIDGET: {
                if (phase == 0) {
                    // Found once: the touch goes where the widget was when it was first shown.
                    int[] r = game.widgetRect(s.text);
                    if (r == null || r.length < 4) return timedOut(s, now, "widget " + s.text + " not shown");
                    tapX = r[0] + r[2] / 2f;
                    tapY = r[1] + r[3] / 2f;
                }
                if (s.kind == Kind.TAP_WIDGET) return tap(tapX, tapY);
                return touch(s.kind == Kind.PRESS_WIDGET, tapX, tapY);
            }
            case WAIT_STILL: {
                // Done when the rectangle read before this frame is the one read before each of
                // the two frames before it: nothing moved it while they were drawn.
                int[] r = game.widgetRect(s.text);
                if (r == null || r.length < 4) {
                    stillRect = null;
                    phase = 0;
                    return timedOut(s, now, "widget " + s.text + " not shown");
                }
                if (java.util.Arrays.equals(r, stillRect)) {
                    if (++phase >= STILL_FRAMES) return true;
                } else {
                    stillRect = r;
                    phase = 0;
                }
                return timedOut(s, now, "widget " + s.text + " still moves (at " + r[0] + "," + r[1] + ")");
            }
            case WAIT_HIDDEN: {
                int[] r = game.widgetRect(s.text);
                if (r == null || r.length < 4) return true;
                return timedOut(s, now, "widget " + s.text + " still shown");
            }
            case TYPE:
                if (phase++ > 0) return true;
                if (!game.insertText(s.text)) {
                    System.err.println("tolvane-host: " + where() + ": no text field takes the typed text");
                }
                return false;
            case BACK:
            case MENU:
                if (phase++ > 0) return true;
                game.keyDown(s.a);
                game.keyUp(s.a);
                return false;
            case HOLD:
                // Down before frame 1, up before frame N + 1, which is the step's last.
                if (phase == 0) game.keyDown(s.a);
                if (phase == s.b) game.keyUp(s.a);
                return phase++ > s.b;
            case WAIT:
                return phase++ >= s.a;
            case IDLE_SIT:
                holdIdle = s.a == 0;
                return true;
            case SCREENSHOT_WHEN: {
                LogTail tail = new LogTail();
                tail.startAtEnd(game.logPath());
                watches.put(s, tail);
                return true;
            }
            case SCREENSHOT:
            default:
                shotPending = true; // taken by afterFrame, which moves on
                return false;
        }
    }

    /** Down before one frame, up before the next. */
    private boolean tap(float x, float y) {
        if (phase == 0) {
            if (tooSoon()) return false;
            tapX = x;
            tapY = y;
            touchDown(x, y);
        } else if (phase == 1) {
            game.touchUp(tapX, tapY);
        }
        return phase++ > 1;
    }

    /** One touch down or up, in a frame of its own. */
    private boolean touch(boolean down, float x, float y) {
        if (phase == 0 && down && tooSoon()) return false;
        if (phase++ > 0) return true;
        if (down) {
            touchDown(x, y);
        } else {
            game.touchUp(x, y);
        }
        return false;
    }

    private boolean tooSoon() {
        return touchedYet && game.nanoTime() - lastTouchDown < TOUCH_GAP_NANOS;
    }

    private void touchDown(float x, float y) {
        touchedYet = true;
        lastTouchDown = game.nanoTime();
        game.touchDown(x, y);
    }

    private boolean timedOut(Step s, long now, String what) {
        if (now - stepStart < (long) (s.timeoutSeconds * 1e9)) return false;
        if (stepFrames < (long) (s.timeoutSeconds * DEADLINE_FRAMES_PER_SECOND)) return false;
        failure = new Failure(where() + ": " + s.describe() + " timed out: " + what, Tolvane.EXIT_SCRIPT_TIMEOUT);
        return false;
    }

    private String stateText() {
        int state = game.gameState();
        return state + " (" + game.gameStateName(state) + ")";
    }
}

package com.brelmonto.tolvane;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * A scripted run (--input FILE): one step a line, run in order by {@link ScriptRunner}.
 *
 * <pre>
 * wait-state N [timeout-s]      until the game state is N (default 30 s); N|M: either of them
 * if-state N ... end            the steps up to the matching end run only in state N (or N|M)
 * if-shown NAME ... end         the steps up to the matching end run only while the widget is
 *                               shown: a box or reminder that comes up on a slow run is closed
 * wait-log "text" [timeout-s]   until a log line after the last one matched contains text (30 s)
 * wait-file FILE [timeout-s]    until the file exists (30 s): another client's screenshot, so
 *                               that two clients of one world take turns
 * wait-line FILE "text" [timeout-s]  as wait-log, in another file (the servers' log, say); each
 *                               file is followed on its own
 * tap X Y                       a touch down and up at surface pixels (origin top left)
 * tap-centred X Y               a pixel of a 1280x720 screenshot, tapped at the same design
 *                               distance from this surface's centre: a place of the world near
 *                               the hero, or of a window centred on the screen
 * tap-widget NAME [timeout-s]   the centre of a shown widget, once it is shown (10 s); NAME may
 *                               be a path A/B: B searched below A
 * tap-actor "name" [timeout-s]  the middle of the touch box of a world actor of that name, once it
 *                               is in view (10 s): where the camera really shows it, on any screen
 * wait-actor "name" [timeout-s] until a world actor of that name is in view, as tap-actor finds
 *                               it (10 s): the look of a map the hero has just entered
 * wait-still NAME [timeout-s]   until a shown widget's rectangle stays the same over three frames
 *                               (10 s): a window that slides in, an icon that flies to its slot
 * wait-hidden NAME [timeout-s]  until no widget of that name is shown (10 s): a closed window
 *                               that fades out, and takes the touches, before the next tap
 * press X Y                     a touch down that stays down (hold-to-talk buttons)
 * release X Y                   the touch up, here (a release away from the press is a slide)
 * press-widget NAME [timeout-s] a touch down on the centre of a shown widget (10 s)
 * release-widget NAME [timeout-s]  the touch up on the centre of a shown widget (10 s)
 * type "text"                   text for the focused text field
 * back | menu                   the back or menu key
 * hold up|down|left|right N     a direction key held for N frames
 * wait N                        N frames
 * screenshot FILE               the next frame as a PNG
 * screenshot-when "text" FILE   the first frame drawn once a log line written from here on
 *                               contains text, as a PNG; takes no frame, the steps after it go
 *                               on meanwhile: a tip whose life runs on the wall clock is shown
 *                               as it first comes up, however slow the frames are
 * idle-sit off|on               off: the hero's idle timer is held at its start before every
 *                               frame, so a run that stands still between steps is not seated
 *                               by the minute's automatic sit; on: the timer counts again
 * # a comment; blank lines are skipped
 * </pre>
 *
 * Texts are in double quotes with \" and \\ as escapes; a '#' outside quotes starts a comment.
 */
public final class InputScript {
    public enum Kind {
        WAIT_STATE, IF_STATE, IF_SHOWN, END, WAIT_LOG, WAIT_FILE, WAIT_LINE, WAIT_STILL, WAIT_HIDDEN, TAP, TAP_CENTRED, TAP_WIDGET, TAP_ACTOR, WAIT_ACTOR, PRESS, RELEASE, PRESS_WIDGET,
        RELEASE_WIDGET, TYPE, BACK, MENU, HOLD, WAIT, SCREENSHOT, SCREENSHOT_WHEN, IDLE_SIT
    }

    static final double DEFAULT_WAIT_S = 30;
    static final double DEFAULT_WIDGET_S = 10;
    static final double MAX_TIMEOUT_S = 3600;
    static final int MAX_FRAMES = 1_000_000;
    static final int MAX_STATE = 1000;

    /** Android key codes of the direction keys, in the order of DIRECTIONS. */
    static final String[] DIRECTIONS = {"up", "down", "left", "right"};
    static final int[] DIRECTION_KEYS = {19, 20, 21, 22};
    static final int KEY_BACK = 4;
    static final int KEY_MENU = 82;

    /** One step; which fields count depends on the kind. */
    public static final class Step {
        public final Kind kind;
        public final int line;
        /** wait-state, if-state: the first state; tap, tap-centred, press, release: x; hold: the key code; wait: frames; idle-sit: 1 on, 0 off. */
        public final int a;
        /** tap, tap-centred, press, release: y; hold: frames; if-state, if-shown: the index of its end step. */
        public final int b;
        /** wait-state, if-state: every state that counts. */
        public final int[] states;
        /** wait-log, wait-line, screenshot-when, type: the text; tap-actor: the actor's name; tap-widget, press-widget, release-widget, wait-still, if-shown: the name; wait-file, screenshot: the file. */
        public final String text;
        /** wait-line, screenshot-when: the file. */
        public final String file;
        public final double timeoutSeconds;

        Step(Kind kind, int line, int a, int b, String text, double timeoutSeconds) {
            this(kind, line, a, b, text, timeoutSeconds, null);
        }

        Step(Kind kind, int line, int a, int b, String text, double timeoutSeconds, int[] states) {
            this(kind, line, a, b, text, timeoutSeconds, states, null);
        }

        Step(Kind kind, int line, int a, int b, String text, double timeoutSeconds, int[] states, String file) {
            this.file = file;
            this.states = states;
            this.kind = kind;
            this.line = line;
            this.a = a;
            this.b = b;
            this.text = text;
            this.timeoutSeconds = timeoutSeconds;
        }

        /** The step as it would be written ("tap 10 20", "wait-log \"x\" 30"). */
        public String describe() {
            switch (kind) {
                case WAIT_STATE: return "wait-state " + stateList() + " " + seconds();
                case IF_STATE: return "if-state " + stateList();
                case IF_SHOWN: return "if-shown " + text;
                case END: return "end";
                case WAIT_LOG: return "wait-log " + quote(text) + " " + seconds();
                case WAIT_FILE: return "wait-file " + text + " " + seconds();
                case WAIT_LINE: return "wait-line " + file + " " + quote(text) + " " + seconds();
                case TAP: return "tap " + a + " " + b;
                case TAP_CENTRED: return "tap-centred " + a + " " + b;
                case WAIT_STILL: return "wait-still " + text + " " + seconds();
                case WAIT_HIDDEN: return "wait-hidden " + text + " " + seconds();
                case TAP_WIDGET: return "tap-widget " + text + " " + seconds();
                case TAP_ACTOR: return "tap-actor " + quote(text) + " " + seconds();
                case WAIT_ACTOR: return "wait-actor " + quote(text) + " " + seconds();
                case PRESS: return "press " + a + " " + b;
                case RELEASE: return "release " + a + " " + b;
                case PRESS_WIDGET: return "press-widget " + text + " " + seconds();
                case RELEASE_WIDGET: return "release-widget " + text + " " + seconds();
                case TYPE: return "type " + quote(text);
                case BACK: return "back";
                case MENU: return "menu";
                case HOLD: return "hold " + directionName(a) + " " + b;
                case WAIT: return "wait " + a;
                case IDLE_SIT: return "idle-sit " + (a != 0 ? "on" : "off");
                case SCREENSHOT_WHEN: return "screenshot-when " + quote(text) + " " + file;
                default: return "screenshot " + text;
            }
        }

        /** True when the game state is one of those the step names. */
        public boolean matches(int state) {
            for (int s : states) {
                if (s == state) return true;
            }
            return false;
        }

        private String stateList() {
            StringBuilder b = new StringBuilder();
            for (int s : states) b.append(b.length() > 0 ? "|" : "").append(s);
            return b.toString();
        }

        private String seconds() {
            return timeoutSeconds == Math.rint(timeoutSeconds) ? String.valueOf((long) timeoutSeconds)
                    : String.valueOf(timeoutSeconds);
        }
    }

    /** A mistake in the script: the message is "file:line: what". */
    public static final class ScriptError extends Exception {
        private static final long serialVersionUID = 1L;

        ScriptError(String message) {
            super(message);
        }
    }

    public final String name;
    public final List<Step> steps;

    private InputScript(String name, List<Step> steps) {
        this.name = name;
        this.steps = Collections.unmodifiableList(steps);
    }

    public static InputScript read(Path file) throws ScriptError {
        String text;
        try {
            text = new String(Files.readAllBytes(file), StandardCharsets.UTF_8);
        } catch (IOException e) {
            throw new ScriptError(file + ": cannot read the script: " + e.getMessage());
        }
        return parse(file.toString(), text);
    }

    public static InputScript parse(String name, String text) throws ScriptError {
        List<Step> steps = new ArrayList<>();
        List<Integer> open = new ArrayList<>(); // indexes of the if-state and if-shown steps not yet ended
        String[] lines = text.split("\r?\n", -1);
        for (int i = 0; i < lines.length; ++i) {
            try {
                Step s = parseLine(lines[i], i + 1);
                if (s == null) continue;
                if (s.kind == Kind.END) {
                    if (open.isEmpty()) {
                        throw new IllegalArgumentException("end without an if-state or if-shown before it");
                    }
                    int at = open.remove(open.size() - 1);
                    Step f = steps.get(at);
                    steps.set(at, new Step(f.kind, f.line, f.a, steps.size(), f.text, 0, f.states));
                } else if (s.kind == Kind.IF_STATE || s.kind == Kind.IF_SHOWN) {
                    open.add(steps.size());
                }
                steps.add(s);
            } catch (IllegalArgumentException e) {
                throw new ScriptError(name + ":" + (i + 1) + ": " + e.getMessage());
            }
        }
        if (!open.isEmpty()) {
            Step f = steps.get(open.get(open.size() - 1));
            throw new ScriptError(name + ":" + f.line + ": " + (f.kind == Kind.IF_SHOWN ? "if-shown" : "if-state")
                    + " is not closed with end");
        }
        return new InputScript(name, steps);
    }

    /**
     * For tests and tools: each step described on a line, or the error message with "error: "
     * in front.
     */
    public static String describe(String name, String text) {
        try {
            StringBuilder b = new StringBuilder();
            for (Step s : parse(name, text).steps) b.append(s.describe()).append('\n');
            return b.toString();
        } catch (ScriptError e) {
            return "error: " + e.getMessage();
        }
    }

    private static Step parseLine(String line, int number) {
        List<String> words = new ArrayList<>();
        List<Boolean> quoted = new ArrayList<>();
        split(line, words, quoted);
        if (words.isEmpty()) return null;
        if (quoted.get(0)) throw new IllegalArgumentException("a step starts with its name, not with a text");
        String op = words.get(0);
        int n = words.size() - 1;
        switch (op) {
            case "wait-state": {
                arity(op, n, 1, 2, "wait-state N [timeout-s]");
                int[] states = states(words.get(1));
                return new Step(Kind.WAIT_STATE, number, states[0], 0, null, timeout(words, 2, DEFAULT_WAIT_S), states);
            }
            case "if-state": {
                arity(op, n, 1, 1, "if-state N (steps up to the matching end)");
                int[] states = states(words.get(1));
                return new Step(Kind.IF_STATE, number, states[0], -1, null, 0, states);
            }
            case "if-shown": {
                Step w = widget(Kind.IF_SHOWN, op, words, n, number, 1, "if-shown NAME (steps up to the matching end)");
                return new Step(Kind.IF_SHOWN, number, 0, -1, w.text, 0);
            }
            case "end":
                arity(op, n, 0, 0, "end");
                return new Step(Kind.END, number, 0, 0, null, 0);
            case "wait-log": {
                arity(op, n, 1, 2, "wait-log \"text\" [timeout-s]");
                String t = text(words, quoted, 1, "wait-log");
                if (t.isEmpty()) throw new IllegalArgumentException("wait-log needs a text that is not empty");
                return new Step(Kind.WAIT_LOG, number, 0, 0, t, timeout(words, 2, DEFAULT_WAIT_S));
            }
            case "wait-file": {
                arity(op, n, 1, 2, "wait-file FILE [timeout-s]");
                if (words.get(1).isEmpty()) throw new IllegalArgumentException("wait-file needs a file name");
                return new Step(Kind.WAIT_FILE, number, 0, 0, words.get(1), timeout(words, 2, DEFAULT_WAIT_S));
            }
            case "wait-line": {
                arity(op, n, 2, 3, "wait-line FILE \"text\" [timeout-s]");
                if (quoted.get(1) || words.get(1).isEmpty()) throw new IllegalArgumentException("wait-line needs a file name first");
                String t = text(words, quoted, 2, "wait-line");
                if (t.isEmpty()) throw new IllegalArgumentException("wait-line needs a text that is not empty");
                return new Step(Kind.WAIT_LINE, number, 0, 0, t, timeout(words, 3, DEFAULT_WAIT_S), null, words.get(1));
            }
            case "tap":
                return point(Kind.TAP, op, words, n, number);
            case "tap-centred":
                return point(Kind.TAP_CENTRED, op, words, n, number);
            case "press":
                return point(Kind.PRESS, op, words, n, number);
            case "release":
                return point(Kind.RELEASE, op, words, n, number);
            case "tap-widget":
                return widget(Kind.TAP_WIDGET, op, words, n, number);
            case "tap-actor": {
                arity(op, n, 1, 2, "tap-actor \"name\" [timeout-s]");
                String t = text(words, quoted, 1, "tap-actor");
                if (t.isEmpty()) throw new IllegalArgumentException("tap-actor needs a name that is not empty");
                return new Step(Kind.TAP_ACTOR, number, 0, 0, t, timeout(words, 2, DEFAULT_WIDGET_S));
            }
            case "wait-actor": {
                arity(op, n, 1, 2, "wait-actor \"name\" [timeout-s]");
                String t = text(words, quoted, 1, "wait-actor");
                if (t.isEmpty()) throw new IllegalArgumentException("wait-actor needs a name that is not empty");
                return new Step(Kind.WAIT_ACTOR, number, 0, 0, t, timeout(words, 2, DEFAULT_WIDGET_S));
            }
            case "press-widget":
                return widget(Kind.PRESS_WIDGET, op, words, n, number);
            case "release-widget":
                return widget(Kind.RELEASE_WIDGET, op, words, n, number);
            case "wait-still":
                return widget(Kind.WAIT_STILL, op, words, n, number);
            case "wait-hidden":
                return widget(Kind.WAIT_HIDDEN, op, words, n, number);
            case "type": {
                arity(op, n, 1, 1, "type \"text\"");
                return new Step(Kind.TYPE, number, 0, 0, text(words, quoted, 1, "type"), 0);
            }
            case "back":
                arity(op, n, 0, 0, "back");
                return new Step(Kind.BACK, number, KEY_BACK, 0, null, 0);
            case "menu":
                arity(op, n, 0, 0, "menu");
                return new Step(Kind.MENU, number, KEY_MENU, 0, null, 0);
            case "hold": {
                arity(op, n, 2, 2, "hold up|down|left|right N");
                int key = -1;
                for (int d = 0; d < DIRECTIONS.length; ++d) {
                    if (DIRECTIONS[d].equals(words.get(1))) key = DIRECTION_KEYS[d];
                }
                if (key < 0) {
                    throw new IllegalArgumentException("hold needs up, down, left or right, not \"" + words.get(1) + "\"");
                }
                int frames = integer(words.get(2), "a number of frames", 1, MAX_FRAMES);
                return new Step(Kind.HOLD, number, key, frames, null, 0);
            }
            case "wait": {
                arity(op, n, 1, 1, "wait N (frames)");
                return new Step(Kind.WAIT, number, integer(words.get(1), "a number of frames", 1, MAX_FRAMES), 0,
                        null, 0);
            }
            case "screenshot": {
                arity(op, n, 1, 1, "screenshot FILE");
                if (words.get(1).isEmpty()) throw new IllegalArgumentException("screenshot needs a file name");
                return new Step(Kind.SCREENSHOT, number, 0, 0, words.get(1), 0);
            }
            case "screenshot-when": {
                arity(op, n, 2, 2, "screenshot-when \"text\" FILE");
                String t = text(words, quoted, 1, "screenshot-when");
                if (t.isEmpty()) throw new IllegalArgumentException("screenshot-when needs a text that is not empty");
                if (quoted.get(2) || words.get(2).isEmpty()) throw new IllegalArgumentException("screenshot-when needs a file name after its text");
                return new Step(Kind.SCREENSHOT_WHEN, number, 0, 0, t, 0, null, words.get(2));
            }
            case "idle-sit": {
                arity(op, n, 1, 1, "idle-sit off|on");
                String w = words.get(1);
                if (quoted.get(1) || !(w.equals("on") || w.equals("off"))) {
                    throw new IllegalArgumentException("idle-sit needs on or off, not \"" + w + "\"");
                }
                return new Step(Kind.IDLE_SIT, number, w.equals("on") ? 1 : 0, 0, null, 0);
            }
            default:
                throw new IllegalArgumentException("unknown step \"" + op + "\"");
        }
    }

    /** tap, tap-centred, press, release: a point in surface pixels. */
    private static Step point(Kind kind, String op, List<String> words, int n, int number) {
        arity(op, n, 2, 2, op + " X Y");
        int x = integer(words.get(1), "x in surface pixels", 0, 16383);
        int y = integer(words.get(2), "y in surface pixels", 0, 16383);
        return new Step(kind, number, x, y, null, 0);
    }

    /** tap-widget, press-widget, release-widget, wait-still, wait-hidden: a widget name or path and a timeout. */
    private static Step widget(Kind kind, String op, List<String> words, int n, int number) {
        return widget(kind, op, words, n, number, 2, op + " NAME [timeout-s]");
    }

    private static Step widget(Kind kind, String op, List<String> words, int n, int number, int most, String usage) {
        arity(op, n, 1, most, usage);
        String w = words.get(1);
        if (w.isEmpty() || w.startsWith("/") || w.endsWith("/") || w.contains("//")) {
            throw new IllegalArgumentException(op + " needs a widget name or a path A/B, not \"" + w + "\"");
        }
        return new Step(kind, number, 0, 0, w, timeout(words, 2, DEFAULT_WIDGET_S));
    }

    /** Splits a line into words and quoted texts; a '#' outside quotes ends the line. */
    private static void split(String line, List<String> words, List<Boolean> quoted) {
        int i = 0;
        final int n = line.length();
        while (i < n) {
            char c = line.charAt(i);
            if (c == ' ' || c == '\t') {
                ++i;
            } else if (c == '#') {
                return;
            } else if (c == '"') {
                StringBuilder b = new StringBuilder();
                ++i;
                boolean closed = false;
                while (i < n) {
                    char q = line.charAt(i++);
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    if (q == '\\') {
                        if (i >= n) break;
                        char e = line.charAt(i++);
                        if (e != '"' && e != '\\') throw new IllegalArgumentException("unknown escape \\" + e + " in a text");
                        q = e;
                    }
                    b.append(q);
                }
                if (!closed) throw new IllegalArgumentException("a text is not closed with \"");
                if (i < n && line.charAt(i) != ' ' && line.charAt(i) != '\t' && line.charAt(i) != '#') {
                    throw new IllegalArgumentException("a text must be followed by a space");
                }
                words.add(b.toString());
                quoted.add(true);
            } else {
                int start = i;
                while (i < n && " \t\"#".indexOf(line.charAt(i)) < 0) ++i;
                if (i < n && line.charAt(i) == '"') throw new IllegalArgumentException("a text must start after a space");
                words.add(line.substring(start, i));
                quoted.add(false);
            }
        }
    }

    private static void arity(String op, int n, int min, int max, String usage) {
        if (n < min || n > max) throw new IllegalArgumentException(op + " takes: " + usage);
    }

    private static String text(List<String> words, List<Boolean> quoted, int i, String op) {
        if (!quoted.get(i)) throw new IllegalArgumentException(op + " needs its text in double quotes");
        return words.get(i);
    }

    private static int integer(String word, String what, int min, int max) {
        int v;
        try {
            v = Integer.parseInt(word);
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("expected " + what + ", not \"" + word + "\"");
        }
        if (v < min || v > max) throw new IllegalArgumentException(what + " must be from " + min + " to " + max + ", not " + v);
        return v;
    }

    /** "4" or "6|7": the states a wait or a condition accepts. */
    private static int[] states(String word) {
        String[] parts = word.split("\\|", -1);
        int[] states = new int[parts.length];
        for (int i = 0; i < parts.length; ++i) states[i] = integer(parts[i], "a game state", 0, MAX_STATE);
        return states;
    }

    private static double timeout(List<String> words, int i, double fallback) {
        if (i >= words.size()) return fallback;
        double v;
        try {
            v = Double.parseDouble(words.get(i));
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("expected a timeout in seconds, not \"" + words.get(i) + "\"");
        }
        if (!(v > 0 && v <= MAX_TIMEOUT_S)) {
            throw new IllegalArgumentException("a timeout must be above 0 and at most " + (int) MAX_TIMEOUT_S + " s");
        }
        return v;
    }

    static String directionName(int keyCode) {
        for (int d = 0; d < DIRECTION_KEYS.length; ++d) {
            if (DIRECTION_KEYS[d] == keyCode) return DIRECTIONS[d];
        }
        return "?";
    }

    static String quote(String s) {
        return '"' + s.replace("\\", "\\\\").replace("\"", "\\\"") + '"';
    }
}

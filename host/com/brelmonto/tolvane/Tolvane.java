package com.brelmonto.tolvane;

import com.brelmonto.tolvane.engine.TolvaneRenderer;
import com.brelmonto.tolvane.engine.TolvaneSurface;
import java.io.File;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * The app's activity on the desktop: loads the library, makes the GL surface, starts the game
 * and drives its frame loop at 40 frames a second.
 */
public final class Tolvane {
    static final long FRAME_NANOS = 25_000_000L;
    static final String START_UP_CALL = "Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit";

    /** Exit codes of the host. */
    static final int EXIT_OK = 0;
    static final int EXIT_USAGE = 2;
    static final int EXIT_NO_LIBRARY = 3;
    static final int EXIT_NO_SURFACE = 4;
    static final int EXIT_NO_START_UP = 5;
    static final int EXIT_SCREENSHOT = 6;
    static final int EXIT_SCRIPT_TIMEOUT = 7;
    static final int EXIT_GAME_QUIT = 8;
    static final int EXIT_NO_RESOURCES = 9;

    static final long START_NANOS = System.nanoTime();

    private static volatile boolean exitRequested;
    /** Work for the GL thread, run before the next frame (as a device posts to its GL thread). */
    private static final ConcurrentLinkedQueue<Runnable> glQueue = new ConcurrentLinkedQueue<>();

    private Tolvane() {}

    /** The build's platform id (see host.properties). */
    public static int getPlatformID() {
        C2Java.record("Tolvane.getPlatformID");
        return platformId();
    }

    private static int platformId() {
        return HostConfig.getInt("platformId", 0);
    }

    /**
     * The start-up call, then what the app tells the game right after it, as on a device: the
     * build's platform id, which the scene keeps and the channel logins go by, and the memory.
     */
    static void startUp(int width, int height, String storage) {
        TolvaneRenderer.nativeInit(width, height, storage);
        try {
            setPlatform(platformId());
        } catch (UnsatisfiedLinkError e) {
            System.err.println("tolvane-host: the library takes no platform id");
        }
        try {
            setUsedMemory(getUseMemoryBySelf() / 1024);
            setFreeMemory((int) (getSystemFreeMemory() / 1024));
        } catch (UnsatisfiedLinkError e) {
            System.err.println("tolvane-host: the library takes no memory reports");
        }
    }

    /** The desktop shows no cover image over the surface; the call is only recorded. */
    public static void clearCoverImage() {
        C2Java.record("Tolvane.clearCoverImage");
    }

    /**
     * The first run's copy of the shipped resources, from the app package (--app-package) into
     * the resource folder, on a thread of its own; it reports through setPercent (500: done)
     * and setFailTag.
     */
    public static void startCopyFiles() {
        C2Java.record("Tolvane.startCopyFiles");
        final String pkg = HostConfig.appPackage();
        final String folder;
        try {
            folder = HostQueries.resourceFolder();
        } catch (UnsatisfiedLinkError e) {
            System.err.println("tolvane-host: the library does not say where the resources go; nothing copied");
            return;
        }
        if (pkg.isEmpty() || folder.isEmpty()) {
            System.err.println("tolvane-host: " + (pkg.isEmpty() ? "no app package (--app-package) to copy the resources from"
                    : "no resource folder to copy the resources into"));
            failCopy(ResourceCopy.FAIL_TAG);
            return;
        }
        Thread copy = new Thread(() -> {
            int n = ResourceCopy.copy(pkg, folder, Tolvane::setPercent);
            if (n < 0) {
                failCopy(-n);
            } else {
                System.out.println("copied " + n + " shipped files to " + folder);
            }
        }, "resource-copy");
        copy.setDaemon(true);
        copy.start();
    }

    private static void failCopy(int tag) {
        try {
            setFailTag(tag);
        } catch (UnsatisfiedLinkError e) {
            System.err.println("tolvane-host: the library takes no copy failure");
        }
    }

    public static void setupAPK(String path) {
        C2Java.recordCall("Tolvane.setupAPK", path);
    }

    /** 1 means Wi-Fi ("connectedType" of the host properties, default 1). */
    public static int getConnectedType() {
        C2Java.record("Tolvane.getConnectedType");
        return HostConfig.getInt("connectedType", 1);
    }

    /** The desktop has no Wi-Fi settings screen; the call is only recorded. */
    public static void openWiFiSettingActivity() {
        C2Java.record("Tolvane.openWiFiSettingActivity");
    }

    public static void openWeb(String url, int x, int y, int width, int height) {
        C2Java.recordCall("Tolvane.openWeb", url, x, y, width, height);
    }

    public static void closeWebView() {
        C2Java.record("Tolvane.closeWebView");
    }

    public static void showAchievements() {
        C2Java.record("Tolvane.showAchievements");
    }

    public static void unlockAchievement(int number) {
        C2Java.recordCall("Tolvane.unlockAchievement", number);
    }

    /** Kilobytes used by the process ("usedMemoryKB", default the JVM's own heap use). */
    public static int getUseMemoryBySelf() {
        C2Java.record("Tolvane.getUseMemoryBySelf");
        Runtime r = Runtime.getRuntime();
        return HostConfig.getInt("usedMemoryKB", (int) ((r.totalMemory() - r.freeMemory()) / 1024));
    }

    /** Free system memory in kilobytes ("freeMemoryKB", default 1 GB). */
    public static long getSystemFreeMemory() {
        C2Java.record("Tolvane.getSystemFreeMemory");
        try {
            return Long.parseLong(HostConfig.get("freeMemoryKB").trim());
        } catch (NumberFormatException e) {
            return 1024L * 1024L;
        }
    }

    /** The Kakao user record as a JSON array ("kakao.user"; empty on the desktop). */
    public static String getUser() {
        C2Java.record("Tolvane.getUser");
        return HostConfig.get("kakao.user");
    }

    /** Kakao friend list 0 (talk friends) or 1 (game friends) as JSON ("kakao.friends.<kind>"). */
    public static String getFriendsListByType(int kind) {
        C2Java.recordCall("Tolvane.getFriendsListByType", kind);
        return HostConfig.get("kakao.friends." + kind);
    }

    public static void doGetFriendsList() {
        C2Java.record("Tolvane.doGetFriendsList");
    }

    public static void sendLinkGameMessage(String friendId) {
        C2Java.recordCall("Tolvane.sendLinkGameMessage", friendId);
    }

    public static void sendInviteLinkGameMessage(String friendId) {
        C2Java.recordCall("Tolvane.sendInviteLinkGameMessage", friendId);
    }

    public static void doUnregister() {
        C2Java.record("Tolvane.doUnregister");
    }

    public static void sendCS() {
        C2Java.record("Tolvane.sendCS");
    }

    public static void showMessageBlockDialog() {
        C2Java.record("Tolvane.showMessageBlockDialog");
    }

    // The library's exports for this class.
    public static native void startGame(String loginResult);
    public static native void exit();
    public static native void setPercent(int percent);
    public static native void setFailTag(int tag);
    public static native void setPlatform(int platformId);
    public static native void checkBalance(String balance);
    public static native void setUsedMemory(int megabytes);
    public static native void setFreeMemory(int megabytes);
    public static native void getFriendsListCallBack(String list);
    public static native void sendLinkGameMessageCallBack(int result, String text);
    public static native void sendInviteLinkGameMessageCallBack(int result, String text);

    static void requestExit() {
        exitRequested = true;
    }

    /** Runs `task` on the GL thread before the next frame. */
    public static void runOnGLThread(Runnable task) {
        glQueue.add(task);
    }

    /** Runs what was queued for the GL thread; the frame loop calls it before each frame. */
    public static void runQueued() {
        for (Runnable r; (r = glQueue.poll()) != null; ) r.run();
    }

    static final class Options {
        int frames = -1; // -1: the default for the mode
        String screenshot;
        String input;
        String appPackage;
        int width = 1280;
        int height = 720;
        boolean window;
        String storage;
        String properties;
        boolean help;
    }

    static final String USAGE = String.join("\n",
            "usage: tolvane-host [options]",
            "  --frames N         stop after N frames (headless default 80; a window runs until closed)",
            "  --screenshot FILE  write the last frame as a PNG",
            "  --size WxH         surface size in pixels (default 1280x720)",
            "  --window           open an X11 window (needs DISPLAY)",
            "  --storage DIR      external storage folder (default build/host-data/sdcard)",
            "  --properties FILE  device values over the built-in host.properties",
            "  --input FILE       run the steps of an input script (see docs/desktop-host.md); headless, the",
            "                     host stops when the script ends, in a window the game is left to you",
            "  --app-package FILE the installed app package (a zip with the shipped files under assets/)");

    /** Parses the options; null (with a message) on a bad one. */
    static Options parse(String[] args) {
        Options o = new Options();
        try {
            for (int i = 0; i < args.length; ++i) {
                String a = args[i];
                switch (a) {
                    case "--frames": {
                        o.frames = Integer.parseInt(value(args, ++i, a));
                        if (o.frames < 1) throw new IllegalArgumentException("--frames needs a number above 0");
                        break;
                    }
                    case "--screenshot":
                        o.screenshot = value(args, ++i, a);
                        break;
                    case "--size": {
                        String v = value(args, ++i, a);
                        String[] wh = v.toLowerCase().split("x", -1);
                        if (wh.length != 2) throw new IllegalArgumentException("--size needs WxH, not " + v);
                        o.width = Integer.parseInt(wh[0]);
                        o.height = Integer.parseInt(wh[1]);
                        if (o.width < 1 || o.height < 1 || o.width > 16384 || o.height > 16384) {
                            throw new IllegalArgumentException("--size out of range: " + v);
                        }
                        break;
                    }
                    case "--window":
                        o.window = true;
                        break;
                    case "--storage":
                        o.storage = value(args, ++i, a);
                        break;
                    case "--properties":
                        o.properties = value(args, ++i, a);
                        break;
                    case "--input":
                        o.input = value(args, ++i, a);
                        break;
                    case "--app-package":
                        o.appPackage = value(args, ++i, a);
                        break;
                    case "--help":
                    case "-h":
                        o.help = true;
                        break;
                    default:
                        throw new IllegalArgumentException("unknown option " + a);
                }
            }
        } catch (NumberFormatException e) {
            System.err.println("tolvane-host: not a number: " + e.getMessage() + "\n" + USAGE);
            return null;
        } catch (IllegalArgumentException e) {
            System.err.println("tolvane-host: " + e.getMessage() + "\n" + USAGE);
            return null;
        }
        // A script decides when a headless run ends; --frames still caps it.
        if (o.frames < 0) o.frames = (o.window || o.input != null) ? 0 : 80;
        return o;
    }

    private static String value(String[] args, int i, String option) {
        if (i >= args.length) throw new IllegalArgumentException(option + " needs a value");
        return args[i];
    }

    public static void main(String[] args) {
        Options o = parse(args);
        if (o == null) System.exit(EXIT_USAGE);
        if (o.help) {
            System.out.println(USAGE);
            System.exit(EXIT_OK);
        }
        System.exit(run(o));
    }

    static int run(Options o) {
        if (o.properties != null && !HostConfig.load(HostConfig.callerFile(o.properties).toPath())) return EXIT_USAGE;
        if (o.storage != null) HostConfig.setStoragePath(o.storage);
        File storage = HostConfig.callerFile(HostConfig.storagePath());
        if (!storage.isDirectory() && !storage.mkdirs()) {
            System.err.println("tolvane-host: cannot create the storage folder " + storage);
            return EXIT_USAGE;
        }
        HostConfig.setStoragePath(storage.getPath());
        InputScript script = null;
        if (o.input != null) {
            try {
                script = InputScript.read(HostConfig.callerFile(o.input).toPath());
            } catch (InputScript.ScriptError e) {
                System.err.println("tolvane-host: " + e.getMessage());
                return EXIT_USAGE;
            }
        }
        File app = null;
        if (o.appPackage != null) {
            app = HostConfig.callerFile(o.appPackage);
            if (!app.isFile() || !app.canRead()) {
                System.err.println("tolvane-host: cannot read the app package " + app);
                return EXIT_USAGE;
            }
            HostConfig.setAppPackage(app.getPath());
        }

        try {
            System.loadLibrary("tolvane");
        } catch (UnsatisfiedLinkError e) {
            System.err.println("tolvane-host: cannot load libtolvane.so (java.library.path="
                    + System.getProperty("java.library.path") + "): " + e.getMessage());
            return EXIT_NO_LIBRARY;
        }
        boolean made;
        try {
            made = TolvaneSurface.nativeCreate(o.width, o.height, o.window);
        } catch (UnsatisfiedLinkError e) {
            System.err.println("tolvane-host: libtolvane.so has no host surface (" + e.getMessage() + ")");
            return EXIT_NO_SURFACE;
        }
        if (!made) {
            System.err.println("tolvane-host: cannot create the " + (o.window ? "window" : "headless surface"));
            return EXIT_NO_SURFACE;
        }
        if (o.window && !TolvaneSurface.nativeIsWindow()) {
            o.window = false;
            if (o.frames == 0 && script == null) o.frames = 80;
            System.err.println("tolvane-host: no window could be opened; running headless for " + o.frames + " frames");
        }
        try {
            // As a device's activity does, the package path reaches the engine before the game starts.
            if (app != null && !TolvaneRenderer.nativeSetApkPath(app.getPath())) {
                System.err.println("tolvane-host: the app package " + app + " is not a readable zip");
                return EXIT_USAGE;
            }
            try {
                startUp(o.width, o.height, storage.getPath());
            } catch (UnsatisfiedLinkError e) {
                System.err.println("tolvane-host: libtolvane.so has no renderer start-up call (" + START_UP_CALL
                        + "), so the game cannot start");
                return EXIT_NO_START_UP;
            }
            return loop(o, script);
        } finally {
            TolvaneSurface.nativeDestroy();
        }
    }

    /**
     * Renders o.frames frames (0: until the window closes, the game exits or, headless, the
     * script ends), paced at 25 ms, with the script's steps between the frames.
     */
    static int loop(Options o, InputScript script) {
        long next = System.nanoTime();
        InputForwarder input = new InputForwarder();
        ScriptRunner runner = script == null ? null : new ScriptRunner(script, new NativeGame());
        StateReporter states = new StateReporter();
        boolean scriptDone = false;
        for (int frame = 0; ; ) {
            runQueued();
            boolean closed = o.window && input.forward(TolvaneSurface.nativePollEvents());
            boolean paused = input.isPaused();
            if (runner != null && !paused) runner.beforeFrame(System.nanoTime());
            boolean last = exitRequested || closed || (o.frames > 0 && frame + 1 >= o.frames) || ended(runner, o);
            // A paused app draws nothing, as a device stops its GL thread; the last frame is
            // always drawn so that a screenshot shows the game.
            boolean drawn = !paused || last;
            if (drawn) {
                long start = System.nanoTime();
                long startCpu = StateReporter.threadCpu();
                TolvaneRenderer.nativeRender();
                long took = System.nanoTime() - start;
                long tookCpu = StateReporter.threadCpu() - startCpu;
                ++frame;
                states.report(took, tookCpu);
                if (runner != null) {
                    runner.afterFrame();
                    if (runner.isDone() && !scriptDone) {
                        scriptDone = true;
                        System.out.println("script done at " + (System.nanoTime() - START_NANOS) / 1_000_000L + " ms"
                                + (o.window ? "; the game is left to the mouse and keyboard" : ""));
                    }
                }
                if (exitRequested || ended(runner, o)) last = true;
            }
            if (last && o.screenshot != null) {
                File shot = HostConfig.callerFile(o.screenshot);
                if (!writeScreenshot(shot)) {
                    System.err.println("tolvane-host: cannot write the screenshot " + shot);
                    return EXIT_SCREENSHOT;
                }
                System.out.println("screenshot " + shot);
            }
            if (drawn) TolvaneSurface.nativeSwap();
            if (last) {
                states.finish();
                return withResources(exitCode(runner, frame, closed));
            }
            next += FRAME_NANOS;
            long wait = next - System.nanoTime();
            if (wait > 0) {
                try {
                    Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return EXIT_OK;
                }
            } else if (wait < -4 * FRAME_NANOS) {
                next = System.nanoTime(); // far behind (a stall): do not race to catch up
            }
        }
    }

    /** A failed step ends every run; a finished script ends a headless one. */
    private static boolean ended(ScriptRunner runner, Options o) {
        return runner != null && (runner.failure() != null || (!o.window && runner.isDone()));
    }

    /** A run whose resource folder cannot be used is no success, whatever else happened. */
    private static int withResources(int code) {
        String problem = HostQueries.resourceProblem();
        if (problem == null || problem.isEmpty()) return code;
        System.err.println("tolvane-host: the game cannot read its resources: " + problem);
        return code == EXIT_OK ? EXIT_NO_RESOURCES : code;
    }

    private static int exitCode(ScriptRunner runner, int frames, boolean closed) {
        if (runner == null || closed) return EXIT_OK;
        ScriptRunner.Failure f = runner.failure();
        if (f != null) {
            System.err.println("tolvane-host: " + f.message);
            return f.exitCode;
        }
        if (runner.isDone()) return EXIT_OK;
        if (exitRequested) {
            System.err.println("tolvane-host: " + runner.where() + ": the game quit before the script ended");
            return EXIT_GAME_QUIT;
        }
        System.err.println("tolvane-host: " + runner.where() + ": the run ended after " + frames
                + " frames (--frames), before the script did");
        return EXIT_SCRIPT_TIMEOUT;
    }

    static boolean writeScreenshot(File shot) {
        File dir = shot.getParentFile();
        if (dir != null && !dir.isDirectory()) dir.mkdirs();
        return TolvaneSurface.nativeScreenshot(shot.getPath());
    }

    /**
     * Prints "state N name at T ms" once for each game state the run reaches, and when the run
     * leaves a state (or ends in it) "frames of state N name: longest X ms (CPU C ms) at frame F
     * of K", X being the longest time the library took to run one frame and C the CPU time of
     * this thread in it (the frame at a state change is counted in the state it ended in).
     */
    static final class StateReporter {
        private int last = -1;
        private String lastName = "";
        private boolean unavailable;
        private static final java.lang.management.ThreadMXBean THREADS =
                java.lang.management.ManagementFactory.getThreadMXBean();
        private long longest;
        private long longestCpu;
        private int frames;
        private int longestAt;

        /** This thread's CPU time in nanoseconds, 0 where the JVM cannot tell. */
        static long threadCpu() {
            long t = THREADS.isCurrentThreadCpuTimeSupported() ? THREADS.getCurrentThreadCpuTime() : -1;
            return t < 0 ? 0 : t;
        }

        void report(long frameNanos, long frameCpuNanos) {
            if (unavailable) return;
            try {
                int state = HostQueries.gameState();
                if (state != last && state > 0) {
                    finish();
                    last = state;
                    lastName = HostQueries.gameStateName(state);
                    long ms = (System.nanoTime() - START_NANOS) / 1_000_000L;
                    System.out.println("state " + state + " " + lastName + " at " + ms + " ms");
                }
                ++frames;
                if (frameNanos > longest) {
                    longest = frameNanos;
                    longestCpu = frameCpuNanos;
                    longestAt = frames;
                }
            } catch (UnsatisfiedLinkError e) {
                unavailable = true;
            }
        }

        void finish() {
            if (unavailable || frames == 0 || last <= 0) return;
            // Always a decimal point, whatever the machine's language; one write, so that the
            // library's lines on standard error do not land inside it.
            System.out.println(String.format(java.util.Locale.ROOT,
                    "frames of state %d %s: longest %.1f ms (CPU %.1f ms) at frame %d of %d", last, lastName,
                    longest / 1e6, longestCpu / 1e6, longestAt, frames));
            longest = 0;
            longestCpu = 0;
            frames = 0;
            longestAt = 0;
        }
    }

    /** The script's view of the game: the library's natives. */
    static final class NativeGame implements ScriptRunner.Game {
        @Override
        public int gameState() {
            return HostQueries.gameState();
        }

        @Override
        public String gameStateName(int state) {
            return HostQueries.gameStateName(state);
        }

        @Override
        public int[] widgetRect(String path) {
            return HostQueries.widgetRect(path);
        }

        @Override
        public float[] fromWideScreen(float x, float y) {
            return HostQueries.fromWideScreen(x, y);
        }

        @Override
        public float[] actorPoint(String name) {
            return HostQueries.actorPoint(name);
        }

        @Override
        public void touchDown(float x, float y) {
            TolvaneRenderer.nativeTouchesBegin(0, x, y);
        }

        @Override
        public void touchUp(float x, float y) {
            TolvaneRenderer.nativeTouchesEnd(0, x, y);
        }

        @Override
        public void keyDown(int keyCode) {
            TolvaneRenderer.nativeKeyDown(keyCode);
        }

        @Override
        public void keyUp(int keyCode) {
            TolvaneRenderer.nativeKeyUp(keyCode);
        }

        @Override
        public boolean insertText(String text) {
            return TolvaneRenderer.nativeInsertText(text);
        }

        @Override
        public String logPath() {
            return HostQueries.logPath();
        }

        @Override
        public boolean screenshot(String file) {
            return writeScreenshot(HostConfig.callerFile(file));
        }

        @Override
        public int drawCalls() {
            return HostQueries.drawCalls();
        }

        @Override
        public void holdIdleSit() {
            HostQueries.holdIdleSit();
        }
    }
}

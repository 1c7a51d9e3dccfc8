package com.brelmonto.tolvane;

import com.brelmonto.tolvane.engine.TolvaneRenderer;
import com.brelmonto.tolvane.engine.TolvaneSurface;
import java.io.File;
import java.nio.file.Paths;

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

    private static volatile boolean exitRequested;

    private Tolvane() {}

    /** The build's platform id (see host.properties). */
    public static int getPlatformID() {
        C2Java.record("Tolvane.getPlatformID");
        return HostConfig.getInt("platformId", 0);
    }

    /** The desktop shows no cover image over the surface; the call is only recorded. */
    public static void clearCoverImage() {
        C2Java.record("Tolvane.clearCoverImage");
    }

    /** The desktop ships no resources to copy; the call is only recorded. */
    public static void startCopyFiles() {
        C2Java.record("Tolvane.startCopyFiles");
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

    static final class Options {
        int frames = -1; // -1: the default for the mode
        String screenshot;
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
            "  --properties FILE  device values over the built-in host.properties");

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
        if (o.frames < 0) o.frames = o.window ? 0 : 80;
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
        if (o.properties != null && !HostConfig.load(Paths.get(o.properties))) return EXIT_USAGE;
        if (o.storage != null) HostConfig.setStoragePath(o.storage);
        File storage = new File(HostConfig.storagePath()).getAbsoluteFile();
        if (!storage.isDirectory() && !storage.mkdirs()) {
            System.err.println("tolvane-host: cannot create the storage folder " + storage);
            return EXIT_USAGE;
        }
        HostConfig.setStoragePath(storage.getPath());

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
            if (o.frames == 0) o.frames = 80;
            System.err.println("tolvane-host: no window could be opened; running headless for " + o.frames + " frames");
        }
        try {
            try {
                TolvaneRenderer.nativeInit(o.width, o.height, storage.getPath());
                // As the app does, tell the game how much memory the device has free.
                try {
                    setUsedMemory(getUseMemoryBySelf() / 1024);
                    setFreeMemory((int) (getSystemFreeMemory() / 1024));
                } catch (UnsatisfiedLinkError e) {
                    System.err.println("tolvane-host: the library takes no memory reports");
                }
            } catch (UnsatisfiedLinkError e) {
                System.err.println("tolvane-host: libtolvane.so has no renderer start-up call (" + START_UP_CALL
                        + "), so the game cannot start");
                return EXIT_NO_START_UP;
            }
            return loop(o);
        } finally {
            TolvaneSurface.nativeDestroy();
        }
    }

    /** Renders o.frames frames (0: until the window closes or the game exits), paced at 25 ms. */
    static int loop(Options o) {
        long next = System.nanoTime();
        InputForwarder input = new InputForwarder();
        for (int frame = 0; ; ) {
            boolean last = exitRequested || (o.frames > 0 && frame + 1 >= o.frames);
            if (o.window && input.forward(TolvaneSurface.nativePollEvents())) last = true;
            boolean paused = input.isPaused();
            // A paused app draws nothing, as a device stops its GL thread; the last frame is
            // always drawn so that a screenshot shows the game.
            boolean drawn = !paused || last;
            if (drawn) {
                TolvaneRenderer.nativeRender();
                ++frame;
                if (exitRequested) last = true;
            }
            if (last && o.screenshot != null) {
                File shot = new File(o.screenshot).getAbsoluteFile();
                File dir = shot.getParentFile();
                if (dir != null && !dir.isDirectory()) dir.mkdirs();
                if (!TolvaneSurface.nativeScreenshot(shot.getPath())) {
                    System.err.println("tolvane-host: cannot write the screenshot " + shot);
                    return EXIT_SCREENSHOT;
                }
            }
            if (drawn) TolvaneSurface.nativeSwap();
            if (last) return EXIT_OK;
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
}

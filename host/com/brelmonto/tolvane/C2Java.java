package com.brelmonto.tolvane;

import java.io.File;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * Static methods the library calls for device values and app actions. Each call is recorded
 * by name, in order, so that tests can see what the library asked for.
 */
public final class C2Java {
    private static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    private C2Java() {}

    static void record(String name) {
        calls.add(name);
    }

    /**
     * Records a call of the Java side's other classes: "name" without arguments, otherwise
     * "name(a,b,...)" with each argument as text (null as "null").
     */
    public static void recordCall(String name, Object... args) {
        if (args.length == 0) {
            calls.add(name);
            return;
        }
        StringBuilder b = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) b.append(',');
            b.append(String.valueOf(args[i]));
        }
        calls.add(b.append(')').toString());
    }

    /** The names of the calls made so far, oldest first ("getIMEI", "Tolvane.getPlatformID", ...). */
    public static String[] recordedCalls() {
        synchronized (calls) {
            return calls.toArray(new String[0]);
        }
    }

    public static void clearRecordedCalls() {
        calls.clear();
    }

    public static String getIMEI() {
        record("getIMEI");
        return HostConfig.get("imei");
    }

    public static String getVersionCode() {
        record("getVersionCode");
        return HostConfig.get("versionCode");
    }

    public static String getMacAddress() {
        record("getMacAddress");
        return HostConfig.get("macAddress");
    }

    public static String getDumpPatch() {
        record("getDumpPatch");
        return HostConfig.dumpDir();
    }

    public static void createdumpFile() {
        record("createdumpFile");
        File dir = new File(HostConfig.dumpDir());
        if (!dir.isDirectory() && !dir.mkdirs()) {
            System.err.println("tolvane-host: cannot create the dump directory " + dir);
        }
    }

    /** The external-storage figure in megabytes (host.properties "usedSdcardSpace"). */
    public static int getUsedSdcardSpace() {
        record("getUsedSdcardSpace");
        return HostConfig.getInt("usedSdcardSpace", 0);
    }

    /** The external storage folder the host was started with. */
    public static String getExternalStorageAndroid() {
        record("getExternalStorageAndroid");
        return HostConfig.storagePath();
    }

    /** The game asks to quit: the frame loop ends after the current frame. */
    public static void exitGame() {
        record("exitGame");
        Tolvane.requestExit();
    }

    public static void restartGame() {
        record("restartGame");
    }

    public static String getChannelID() {
        record("getChannelID");
        return HostConfig.get("channelId");
    }

    public static void httpPostFeedBack() {
        record("httpPostFeedBack");
    }

    public static void Cancel() {
        record("Cancel");
    }

    public static void CancleCount() {
        record("CancleCount");
    }

    public static void openAccountMgrPage() {
        record("openAccountMgrPage");
    }

    public static void openWeb(String url) {
        recordCall("openWeb", url);
    }

    public static void openBrowser(String url) {
        recordCall("openBrowser", url);
    }

    /** The desktop shares nothing; 0 means the capture was not shared. */
    public static int shareScreenCapture() {
        record("shareScreenCapture");
        return 0;
    }

    /** Device value n (1 to 5) from the host properties ("phoneState.<n>"). */
    public static String getPhoneState(int n) {
        recordCall("getPhoneState", n);
        return HostConfig.get("phoneState." + n);
    }

    /** Turns backslash-u escapes of four hex digits into the characters they stand for. */
    public static String ascii2Native(String text) {
        recordCall("ascii2Native", text);
        if (text == null) return "";
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c == '\\' && i + 5 < text.length() && text.charAt(i + 1) == 'u') {
                try {
                    b.append((char) Integer.parseInt(text.substring(i + 2, i + 6), 16));
                    i += 5;
                    continue;
                } catch (NumberFormatException e) {
                    // not an escape: keep the text as it is
                }
            }
            b.append(c);
        }
        return b.toString();
    }
}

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
}

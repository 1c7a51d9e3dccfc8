package com.brelmonto.tolvane;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Properties;

/** The device values of the desktop host: host.properties from the jar, then an optional file. */
public final class HostConfig {
    private static final Properties values = new Properties();
    private static volatile String storagePath = defaultStorage();
    private static volatile String appPackage = "";

    static {
        values.setProperty("platformId", "1");
        values.setProperty("imei", "000000000000000");
        values.setProperty("versionCode", "1");
        values.setProperty("macAddress", "02:00:00:00:00:00");
        values.setProperty("dumpDir", "");
        try (InputStream in = HostConfig.class.getResourceAsStream("host.properties")) {
            if (in != null) {
                synchronized (values) {
                    values.load(in);
                }
            }
        } catch (IOException e) {
            System.err.println("tolvane-host: cannot read the built-in host.properties: " + e.getMessage());
        }
    }

    private HostConfig() {}

    private static String defaultStorage() {
        String s = System.getProperty("tolvane.storage");
        return (s == null || s.isEmpty()) ? "build/host-data/sdcard" : s;
    }

    /** Reads a properties file over the current values; false (with a message) when it cannot be read. */
    public static boolean load(String file) {
        return load(Paths.get(file));
    }

    public static boolean load(Path file) {
        Properties p = new Properties();
        try (Reader r = Files.newBufferedReader(file, StandardCharsets.UTF_8)) {
            p.load(r);
        } catch (IOException | IllegalArgumentException e) {
            System.err.println("tolvane-host: cannot read properties " + file + ": " + e.getMessage());
            return false;
        }
        synchronized (values) {
            values.putAll(p);
        }
        return true;
    }

    public static String get(String key) {
        synchronized (values) {
            return values.getProperty(key, "");
        }
    }

    public static void set(String key, String value) {
        synchronized (values) {
            values.setProperty(key, value);
        }
    }

    /** The integer value of a key; the fallback when it is missing or not a number. */
    public static int getInt(String key, int fallback) {
        try {
            return Integer.parseInt(get(key).trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    /**
     * A path the caller named (an option, a script step) as an absolute file. The launcher starts
     * the host in its storage folder, as a device starts an app in its own, so relative names are
     * taken from the folder the host was called from ("tolvane.caller").
     */
    public static File callerFile(String path) {
        File f = new File(path);
        if (f.isAbsolute()) return f;
        String caller = System.getProperty("tolvane.caller");
        return (caller == null || caller.isEmpty()) ? f.getAbsoluteFile() : new File(caller, path);
    }

    public static String storagePath() {
        return storagePath;
    }

    public static void setStoragePath(String path) {
        storagePath = path;
    }

    /** The installed app package's path (--app-package); empty when none was named. */
    public static String appPackage() {
        return appPackage;
    }

    public static void setAppPackage(String path) {
        appPackage = path == null ? "" : path;
    }

    public static String dumpDir() {
        String d = get("dumpDir");
        return d.isEmpty() ? new File(storagePath, "dump").getPath() : d;
    }
}

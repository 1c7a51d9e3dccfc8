package com.brelmonto.tolvane;

/** The voice recorder of the app; the desktop records the calls and records nothing. */
public final class C2Java2 {
    private C2Java2() {}

    public static void startRecord(String file) {
        C2Java.recordCall("C2Java2.startRecord", file);
    }

    public static int endRecord() {
        C2Java.record("C2Java2.endRecord");
        return 0;
    }

    public static int getRecordStatus() {
        C2Java.record("C2Java2.getRecordStatus");
        return 0;
    }

    public static void playRecord(String file) {
        C2Java.recordCall("C2Java2.playRecord", file);
    }

    public static void cancelAudio() {
        C2Java.record("C2Java2.cancelAudio");
    }
}

package com.brelmonto.tolvane.test;

/** Java end of the JNI tests: calls back into native code and hands over known strings. */
public final class JniProbe {
    private JniProbe() {}

    /** Registered by the test program; records what Java handed over. */
    static native void nativeRecord(int value, String text);

    /** Calls back into native code with value + 1 and the text; returns the text's code points. */
    public static int roundTrip(int value, String text) {
        nativeRecord(value + 1, text);
        return text == null ? -1 : text.codePointCount(0, text.length());
    }

    /** Strings made in Java, so that the native side meets them without its own encoder. */
    public static String known(int which) {
        switch (which) {
            case 0: return "";
            case 1: return "plain ascii";
            case 2: return "caf\u00e9 \u4e16\u754c";
            case 3: return "\ud83d\ude00 smile";
            case 4: return "a\u0000b";
            case 5: return "lone \ud800 high";
            case 6: return "lone \udc00 low";
            case 7: return "\u007f\u0080";
            case 8: return "\u07ff";
            case 9: return "\u0800";
            case 10: return "\ud7ff\ue000";
            case 11: return "\uffff";
            case 12: return "\ud800\udc00";
            case 13: return "\udbff\udfff";
            case 14: return "end \ud800";
            case 15: return "\udbff\ue000";
            case 16: return "\udc00\ud800\udc00";
            default: return null;
        }
    }

    /** True when s is exactly known(which), unit by unit. */
    public static boolean isKnown(int which, String s) {
        String k = known(which);
        return k == null ? s == null : k.equals(s);
    }

    /** The UTF-16 units of s as hex, "0041 00e9"; "null" for null. */
    public static String units(String s) {
        if (s == null) return "null";
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < s.length(); ++i) {
            if (i > 0) b.append(' ');
            b.append(String.format("%04x", (int) s.charAt(i)));
        }
        return b.toString();
    }

    /** Registered by the test program; runs native code inside a native method's frame. */
    static native void nativeInFrame(int which, int times);

    public static void inNativeFrame(int which, int times) {
        nativeInFrame(which, times);
    }

    public static void thrower() {
        throw new IllegalStateException("thrown on purpose");
    }

    /** Live threads whose name is the given one. */
    public static int threadsNamed(String name) {
        int n = 0;
        for (Thread t : Thread.getAllStackTraces().keySet()) {
            if (t.isAlive() && t.getName().equals(name)) ++n;
        }
        return n;
    }
}

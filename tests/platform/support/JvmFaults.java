// Java code that makes a HotSpot JVM fault on purpose: implicit null checks in compiled code
// and safepoints forced by collections.
public class JvmFaults {
    static int length(int[] a) { return a.length; }

    public static int run() {
        int s = 0;
        for (int i = 0; i < 3_000_000; i++) {
            try {
                s += length(i % 1000 == 0 ? null : new int[1]);
            } catch (NullPointerException e) {
                s++;
            }
            if (i % 200_000 == 0) System.gc();
        }
        return s;
    }
}

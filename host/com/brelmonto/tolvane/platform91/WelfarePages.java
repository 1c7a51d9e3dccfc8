package com.brelmonto.tolvane.platform91;

import com.brelmonto.tolvane.C2Java;

/**
 * The welfare centre's community, social and feedback pages; recorded only. The class keeps
 * the name the library looks up; it needs no public access for that.
 */
final class ThirdPart91 {
    private ThirdPart91() {}

    public static void showBBS() {
        C2Java.recordCall("ThirdPart91.showBBS");
    }

    public static void showSocial() {
        C2Java.recordCall("ThirdPart91.showSocial");
    }

    public static void feedback() {
        C2Java.recordCall("ThirdPart91.feedback");
    }
}

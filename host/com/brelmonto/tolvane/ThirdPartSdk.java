package com.brelmonto.tolvane;

/** The channel SDK's login, recharge and share pages; the desktop only records the calls. */
public final class ThirdPartSdk {
    private ThirdPartSdk() {}

    /** Whether the SDK still holds a login ("sdkLoggedIn" of the host properties). */
    public static boolean checkLoginFlagSuc() {
        C2Java.record("ThirdPartSdk.checkLoginFlagSuc");
        return HostConfig.getInt("sdkLoggedIn", 0) == 1;
    }

    public static void bindFB() {
        C2Java.record("ThirdPartSdk.bindFB");
    }

    public static void openUserManager() {
        C2Java.record("ThirdPartSdk.openUserManager");
    }

    public static void doRecharge() {
        C2Java.record("ThirdPartSdk.doRecharge");
    }

    public static void shareText(String text, int kind) {
        C2Java.recordCall("ThirdPartSdk.shareText", text, kind);
    }

    public static void shareWGSendToQQWithPhoto_hide_qzone() {
        C2Java.record("ThirdPartSdk.shareWGSendToQQWithPhoto_hide_qzone");
    }

    public static void shareWGSendToQQWithPhoto_auto_qzone() {
        C2Java.record("ThirdPartSdk.shareWGSendToQQWithPhoto_auto_qzone");
    }

    public static void shareWGSendToQQ_hide_qzone(String targetUrl, String imageUrl, String serverName) {
        C2Java.recordCall("ThirdPartSdk.shareWGSendToQQ_hide_qzone", targetUrl, imageUrl, serverName);
    }
}

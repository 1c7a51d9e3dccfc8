package com.brelmonto;

import com.brelmonto.tolvane.C2Java;
import com.brelmonto.tolvane.HostConfig;
import com.brelmonto.tolvane.Tolvane;
import java.util.concurrent.atomic.AtomicLong;

/**
 * The maker's SDK (login, pay list, payment, reports, pages). The desktop has no SDK: every
 * call is recorded and answers the host properties' "sdk.*" values or harmless defaults; its
 * login can log in a development account from the properties.
 */
public final class PlatformInterface {
    private PlatformInterface() {}

    /**
     * 1 when the login page was opened. The stand-in answers as "sdk.loginAnswer" says, before
     * the next frame: "account" logs in the account of "sdk.accessToken", "sdk.userName",
     * "sdk.userId" and "sdk.extra" (startGame); "channel" gives the channel login text
     * "channel.loginResult" (Tolvane.startGame); anything else leaves the page open. The token
     * is handed to the library only, never recorded or printed.
     */
    public static int doSdkLogin() {
        C2Java.recordCall("PlatformInterface.doSdkLogin");
        switch (HostConfig.get("sdk.loginAnswer").trim()) {
            case "account": {
                final String token = HostConfig.get("sdk.accessToken");
                final String userName = HostConfig.get("sdk.userName");
                final String userId = HostConfig.get("sdk.userId");
                final String extra = HostConfig.get("sdk.extra");
                Tolvane.runOnGLThread(() -> startGame(token, userName, userId, extra));
                break;
            }
            case "channel": {
                final String text = HostConfig.get("channel.loginResult");
                Tolvane.runOnGLThread(() -> Tolvane.startGame(text));
                break;
            }
            default:
                break;
        }
        return 1;
    }

    public static void GameToPlatformLogout() {
        C2Java.recordCall("PlatformInterface.GameToPlatformLogout");
    }

    /** 1 when the SDK shows its own exit dialog ("sdk.exitDialog", default 0: the game's). */
    public static int ExitGame() {
        C2Java.recordCall("PlatformInterface.ExitGame");
        return HostConfig.getInt("sdk.exitDialog", 0);
    }

    public static int GetPlatformID() {
        C2Java.recordCall("PlatformInterface.GetPlatformID");
        return HostConfig.getInt("sdk.platformId", 0);
    }

    public static String getPlatformName() {
        C2Java.recordCall("PlatformInterface.getPlatformName");
        return HostConfig.get("sdk.platformName");
    }

    public static String getAccessToken() {
        C2Java.recordCall("PlatformInterface.getAccessToken");
        return HostConfig.get("sdk.accessToken");
    }

    public static String getClientId() {
        C2Java.recordCall("PlatformInterface.getClientId");
        return HostConfig.get("sdk.clientId");
    }

    public static String getEveData() {
        C2Java.recordCall("PlatformInterface.getEveData");
        return HostConfig.get("sdk.eveData");
    }

    /**
     * The pay list: "sdk.payList" (the SDK's JSON list), when set, is handed to the library
     * through getPayListCallback before the next frame. The return value stays empty.
     */
    public static String getPayList(boolean refresh, String type) {
        C2Java.recordCall("PlatformInterface.getPayList", refresh, type);
        final String list = HostConfig.get("sdk.payList");
        if (!list.isEmpty()) Tolvane.runOnGLThread(() -> getPayListCallback(list));
        return "";
    }

    /**
     * A payment. With "sdk.payAnswer" = "bill" the stand-in reports it paid after
     * "sdk.payDelayMs" (300) milliseconds: payCallback with a made-up bill "dev-ITEM-N" and the
     * access token, which the library sends on to the game server. Anything else leaves it unpaid.
     */
    public static void doSdkPay(String type, String item, String name, int count, float price, short zero,
            String friendRoleId) {
        C2Java.recordCall("PlatformInterface.doSdkPay", type, item, name, count, price, zero, friendRoleId);
        if (!"bill".equals(HostConfig.get("sdk.payAnswer").trim()) || item == null || item.isEmpty()) return;
        final String bill = "dev-" + item + "-" + System.currentTimeMillis() + nextBill.incrementAndGet();
        final int delay = HostConfig.getInt("sdk.payDelayMs", 300);
        final Thread later = new Thread(() -> {
            try {
                Thread.sleep(Math.max(0, delay));
            } catch (InterruptedException e) {
                return;
            }
            Tolvane.runOnGLThread(() -> payCallback(bill, HostConfig.get("sdk.accessToken")));
        }, "sdk-pay");
        later.setDaemon(true);
        later.start();
    }

    private static final AtomicLong nextBill = new AtomicLong();

    public static void payFeedback(String order) {
        C2Java.recordCall("PlatformInterface.payFeedback", order);
    }

    public static void getOrderList(String serverId, String roleId) {
        C2Java.recordCall("PlatformInterface.getOrderList", serverId, roleId);
    }

    public static void SetRoleInfo(String roleName, String roleId) {
        C2Java.recordCall("PlatformInterface.SetRoleInfo", roleName, roleId);
    }

    public static void SetAreaInfo(String areaId, String areaName) {
        C2Java.recordCall("PlatformInterface.SetAreaInfo", areaId, areaName);
    }

    public static void SetGameUnionName(String name) {
        C2Java.recordCall("PlatformInterface.SetGameUnionName", name);
    }

    public static void SetGameGoldBalance(int gold) {
        C2Java.recordCall("PlatformInterface.SetGameGoldBalance", gold);
    }

    public static void DealMessage(int type, String text) {
        C2Java.recordCall("PlatformInterface.DealMessage", type, text);
    }

    public static void openUrl(String url) {
        C2Java.recordCall("PlatformInterface.openUrl", url);
    }

    public static void openWebView(String url, int x, int y, int width, int height) {
        C2Java.recordCall("PlatformInterface.openWebView", url, x, y, width, height);
    }

    public static void openWebViewActivity(String url) {
        C2Java.recordCall("PlatformInterface.openWebViewActivity", url);
    }

    public static void showLogo() {
        C2Java.recordCall("PlatformInterface.showLogo");
    }

    public static void OpenDownloadUrl() {
        C2Java.recordCall("PlatformInterface.OpenDownloadUrl");
    }

    public static void FlurryTotal(String name) {
        C2Java.recordCall("PlatformInterface.FlurryTotal", name);
    }

    // The library's exports for the SDK.
    public static native void startGame(String accessToken, String userName, String userId, String extra);
    public static native void LoginCancel(int code);
    public static native void PlatformToGameLogout();
    public static native void exitGameCallback();
    public static native void payCallback(String billNo, String accessToken);
    public static native void getPayListCallback(String payList);
}

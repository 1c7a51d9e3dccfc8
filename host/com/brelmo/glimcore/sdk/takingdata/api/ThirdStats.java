package com.brelmo.glimcore.sdk.takingdata.api;

import com.brelmonto.tolvane.C2Java;

/** The maker SDK's wrapper of the game-analytics service; the desktop records the events. */
public final class ThirdStats {
    private static volatile boolean enabled = true;

    private ThirdStats() {}

    public static void tdgaSetAccount(String account) {
        C2Java.recordCall("ThirdStats.tdgaSetAccount", account);
    }

    public static void tdgaSetAccountType(int type) {
        C2Java.recordCall("ThirdStats.tdgaSetAccountType", type);
    }

    public static void tdgaSetAccountName(String name) {
        C2Java.recordCall("ThirdStats.tdgaSetAccountName", name);
    }

    public static void tdgaSetLevel(int level) {
        C2Java.recordCall("ThirdStats.tdgaSetLevel", level);
    }

    public static void tdgaSetGender(int gender) {
        C2Java.recordCall("ThirdStats.tdgaSetGender", gender);
    }

    public static void tdgaSetAge(int age) {
        C2Java.recordCall("ThirdStats.tdgaSetAge", age);
    }

    public static void tdgaSetGameServer(String server) {
        C2Java.recordCall("ThirdStats.tdgaSetGameServer", server);
    }

    public static void tdgaOnChargeRequest(String orderId, String iapId, double amount, String currency,
            double virtualAmount, String paymentType) {
        C2Java.recordCall("ThirdStats.tdgaOnChargeRequest", orderId, iapId, amount, currency, virtualAmount,
                paymentType);
    }

    public static void tdgaOnChargeSuccess(String orderId) {
        C2Java.recordCall("ThirdStats.tdgaOnChargeSuccess", orderId);
    }

    public static void tdgaOnReward(double amount, String reason) {
        C2Java.recordCall("ThirdStats.tdgaOnReward", amount, reason);
    }

    public static void tdgaOnPurchase(String item, int count, double price) {
        C2Java.recordCall("ThirdStats.tdgaOnPurchase", item, count, price);
    }

    public static void tdgaOnUse(String item, int count) {
        C2Java.recordCall("ThirdStats.tdgaOnUse", item, count);
    }

    public static void tdgaOnBegin(String mission) {
        C2Java.recordCall("ThirdStats.tdgaOnBegin", mission);
    }

    public static void tdgaOnCompleted(String mission) {
        C2Java.recordCall("ThirdStats.tdgaOnCompleted", mission);
    }

    public static void tdgaOnFailed(String mission, String cause) {
        C2Java.recordCall("ThirdStats.tdgaOnFailed", mission, cause);
    }

    public static void tdgaOnEvent(String id, String value) {
        C2Java.recordCall("ThirdStats.tdgaOnEvent", id, value);
    }

    public static void setTalkingDataEnable(boolean enable) {
        C2Java.recordCall("ThirdStats.setTalkingDataEnable", enable);
        enabled = enable;
    }

    public static boolean getTalkingDataEnable() {
        C2Java.recordCall("ThirdStats.getTalkingDataEnable");
        return enabled;
    }
}

package com.brelmonto.tolvane;

/** What the Java side asks of the library (its exports). */
public final class Java2C {
    private Java2C() {}

    public static native int getHeroLevel();
    public static native int GetVipLevel();
    public static native int getHeroGold();
    public static native String getHeroName();
    public static native String getHeroGuild();
    public static native int getActorId();
    public static native long getUserId();
    public static native int getLSId();
    public static native int getGSId();
    public static native String getServerName();
    public static native int getIntegerForKey(String key);
    public static native void setRepair(int flag);
    public static native String lowGreem();
    public static native String lowRam();
    public static native void OnBuyResponseForAndroid(String productId, int amount, String receipt, int d, int e);
    public static native void buyForAndroid(String productId);
    public static native void InitCrashReport();
    public static native void unlockAllAchievementWhenLogin();
}

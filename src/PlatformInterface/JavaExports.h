/*
 * Declares the entry points through which the Java side drives the game. The Java runtime finds
 * each one by its symbol, which spells package, class and method, so a rename on either side
 * breaks the link, and extern "C" keeps C++ from altering the names. Tolvane and PlatformInterface
 * mainly deliver events and results, Java2C mainly answers questions about hero, scene and
 * settings, and Java2C2 switches the sound. Most calls are handed straight on to the game's
 * singletons, and the ones that need a scene or hero test for it first.
 */
#pragma once
// The library's functions that the app's Java classes declare native (apart from the
// engine's own renderer calls). Each reads the Java strings it is handed (null is empty),
// copies them and releases them before it acts; strings it returns are new local Java strings
// owned by the Java side. All run on the game's thread.

#include <jni.h>

extern "C" {

// com.brelmonto.tolvane.Tolvane
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_startGame(JNIEnv* env, jclass, jstring loginResult);
// Asks rather than quits: the app ends through Java's own exitGame, called back after a Yes.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_exit(JNIEnv* env, jclass);
// The full value is 500, not 100, so a caller must not pass a plain percentage.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setPercent(JNIEnv* env, jclass, jint percent);
// tag becomes the updater's error code, so the call matters only once the scene has an updater.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setFailTag(JNIEnv* env, jclass, jint tag);
// Belongs before Tolvane.startGame, which picks the login channel by the platform id stored in the
// scene.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setPlatform(JNIEnv* env, jclass, jint platformId);
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_checkBalance(JNIEnv* env, jclass, jstring balance);
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setUsedMemory(JNIEnv* env, jclass, jint megabytes);
// Pass the free memory without the texture cache; the cache's size is added on the native side.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setFreeMemory(JNIEnv* env, jclass, jint megabytes);
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_getFriendsListCallBack(JNIEnv* env, jclass,
                                                                                 jstring text);
// result is the number the definition calls status; it arrives together with its text in one call.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_sendLinkGameMessageCallBack(JNIEnv* env, jclass,
                                                                                      jint result,
                                                                                      jstring text);
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_sendInviteLinkGameMessageCallBack(JNIEnv* env,
                                                                                            jclass,
                                                                                            jint result,
                                                                                            jstring text);

// com.brelmonto.tolvane.dk.ThirdPartDK
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_dk_ThirdPartDK_logout(JNIEnv* env, jclass);

// com.brelmonto.tolvane.Java2C
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getHeroLevel(JNIEnv* env, jclass);
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_GetVipLevel(JNIEnv* env, jclass);
// 0 can mean no hero as well as a hero without gold.
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getHeroGold(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_getHeroName(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_getHeroGuild(JNIEnv* env, jclass);
// Not the full id: what exceeds 32 bits is lost, so it should not be compared with a 64-bit actor
// id.
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getActorId(JNIEnv* env, jclass);
JNIEXPORT jlong JNICALL Java_com_brelmonto_tolvane_Java2C_getUserId(JNIEnv* env, jclass);
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getLSId(JNIEnv* env, jclass);
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getGSId(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_getServerName(JNIEnv* env, jclass);
// Answers 0 for an empty or unknown key; there is no way to pass another default.
JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getIntegerForKey(JNIEnv* env, jclass, jstring key);
// An integer used as a switch, where only 1 means on.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_setRepair(JNIEnv* env, jclass, jint flag);
JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_lowGreem(JNIEnv* env, jclass);
JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_lowRam(JNIEnv* env, jclass);
// Nothing is returned, so the Java side does not learn whether the record was sent or dropped. An
// empty but readable receipt still goes out.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_OnBuyResponseForAndroid(JNIEnv* env, jclass,
                                                                                 jstring productId,
                                                                                 jint amount, jstring receipt,
                                                                                 jint d, jint e);
// productId is not read, and no purchase or record results.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_buyForAndroid(JNIEnv* env, jclass,
                                                                       jstring productId);
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_InitCrashReport(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_unlockAllAchievementWhenLogin(JNIEnv* env, jclass);

// com.brelmonto.tolvane.Java2C2
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C2_pauseAllGameSound(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C2_resumeAllGameSound(JNIEnv* env, jclass);

// com.brelmonto.PlatformInterface
JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_startGame(JNIEnv* env, jclass, jstring a,
                                                                      jstring b, jstring c, jstring d);
JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_LoginCancel(JNIEnv* env, jclass, jint code);
// Carries no data; the notice goes on to CPlatformInterface, unlike ThirdPartDK.logout, which
// changes the scene state itself.
JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_PlatformToGameLogout(JNIEnv* env, jclass);
// Accepted without effect, so Java code must not wait for a reaction.
JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_exitGameCallback(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_payCallback(JNIEnv* env, jclass, jstring billNo,
                                                                        jstring accessToken);
JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_getPayListCallback(JNIEnv* env, jclass,
                                                                               jstring list);

}  // extern "C"

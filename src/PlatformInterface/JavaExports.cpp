// The exports the Java side calls. They act at once on the game's thread, without a lock.
#include "PlatformInterface/JavaExports.h"

#include "MoneyManager/android/MoneyManager.h"
#include "PlatformInterface/ChannelLogin.h"
#include "PlatformInterface/IAPGoodsManager.h"
#include "PlatformInterface/MemoryMonitor.h"
#include "PlatformInterface/PlatformInterface.h"
#include "UI/UI/MessageBoxUI.h"
#include "UI/UI/WaitingUI.h"
#include "android/JniHelper.h"
#include "common/CText.h"
#include "common/GameScene.h"
#include "common/JavaCalls.h"
#include "engine/AudioEngine.h"
#include "engine/UserDefault.h"
#include "game/Actor/Hero.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"

using javacall::exportString;

namespace {

// Lists and records from the Java side may be larger than single values.
constexpr size_t kMaxList = 4 * 1024 * 1024;

// Receives the player's answer to the box opened by the exit export. Only Yes reaches Java's
// exitGame; with other answers the game simply goes on.
void onQuitBox(enMSG answer, void*, void*) {
    if (answer == enMSG_Yes) javacall::callVoid(JAVA_SITE, javacall::kC2JavaClass, "exitGame", "()V");
}

jstring newJavaString(JNIEnv* env, const std::string& text) {
    return eng::JniHelper::newStringUTF(env, text);
}

}  // namespace

extern "C" {

// ---- com.brelmonto.tolvane.Tolvane -----------------------------------------------------

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_startGame(JNIEnv* env, jclass,
                                                                    jstring loginResult) {
    const std::string text = exportString(env, loginResult, "startGame");
    channelLogin(text);
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_exit(JNIEnv*, jclass) {
    GameScene* scene = GameScene::GetScene();
    // The question is offered in the login state alone. In other states, or before there is a
    // scene, the call ends here without a box.
    if (!scene || scene->GetCurState() != GAME_STATE_LOGIN) return;
    MessageBoxUI::UIMessageBox(CText::GetText(36), CText::GetText(603), MessageBoxUI::kYesNo, &onQuitBox,
                               nullptr, nullptr, 34);
}

// The Java side's copy of the shipped resources reports from its own thread: 0 to 500 in five
// phases, 500 when done. The updater's accessors take its lock.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setPercent(JNIEnv*, jclass, jint percent) {
    // A static call, so progress gets through without the scene and updater that setFailTag needs.
    CupdateProcess::setInsatllPercentage(percent);
}

// The copy failed: the update screen shows the error and its Quit button.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setFailTag(JNIEnv*, jclass, jint tag) {
    GameScene* scene = GameScene::GetScene();
    CupdateProcess* updater = scene ? scene->getUpdater() : nullptr;
    // With no updater the failure is dropped, not kept for one created later.
    if (!updater) return;
    // The code goes in before the result, so a reader that sees UPDATE_RESULT_ERROR finds the
    // matching tag already set.
    updater->setUpdateErrorCode(tag);
    updater->setUpdateResult(UPDATE_RESULT_ERROR);
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setPlatform(JNIEnv*, jclass, jint platformId) {
    GameScene* scene = GameScene::GetScene();
    // Repeating the current id does not reach setPlatformID, so the Java side may report the same
    // platform more than once.
    if (scene && scene->getPlatformID() != platformId) scene->setPlatformID(platformId);
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_checkBalance(JNIEnv* env, jclass, jstring balance) {
    const std::string text = exportString(env, balance, "checkBalance");
    GameScene* scene = GameScene::GetScene();
    // Only platform 123 uses a balance text; for other ids it is read and dropped.
    if (scene && scene->getPlatformID() == 123) checkBalanceTencent(text.c_str());
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setUsedMemory(JNIEnv*, jclass, jint megabytes) {
    MemoryMonitor::sharedMemoryMonitor()->setUsedMemory(static_cast<double>(megabytes));
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_setFreeMemory(JNIEnv*, jclass, jint megabytes) {
    // The texture cache is counted as available on top of the reported figure: 200 free megabytes
    // with a 50 megabyte cache are stored as 250. setUsedMemory stores its number without such an
    // addition.
    MemoryMonitor::sharedMemoryMonitor()->setAvailableMemory(static_cast<double>(megabytes) +
                                                             MemoryMonitor::textureCacheMB());
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_getFriendsListCallBack(JNIEnv* env, jclass,
                                                                                 jstring text) {
    // kMaxList raises the limit for this text to 4 * 1024 * 1024 = 4194304, since a friends list
    // can outgrow the default meant for single values.
    const std::string list = exportString(env, text, "getFriendsListCallBack", kMaxList);
    // The pointer belongs to the local string and ends with this function, so a receiver that
    // needs the text later must copy it. The same holds for the other c_str() arguments below.
    CPlatformInterface::instance()->getFriendsListCallBack(list.c_str());
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_sendLinkGameMessageCallBack(JNIEnv* env, jclass,
                                                                                      jint status,
                                                                                      jstring text) {
    const std::string result = exportString(env, text, "sendLinkGameMessageCallBack");
    // status is handed on as it came; nothing here depends on its value.
    CPlatformInterface::instance()->sendLinkGameMessageCallBack(status, result.c_str());
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Tolvane_sendInviteLinkGameMessageCallBack(JNIEnv* env,
                                                                                            jclass,
                                                                                            jint status,
                                                                                            jstring text) {
    const std::string result = exportString(env, text, "sendInviteLinkGameMessageCallBack");
    // Differs from sendLinkGameMessageCallBack only in the receiver, so a change to one usually
    // concerns both.
    CPlatformInterface::instance()->sendInviteLinkGameMessageCallBack(status, result.c_str());
}

// ---- com.brelmonto.tolvane.dk.ThirdPartDK ----------------------------------------------

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_dk_ThirdPartDK_logout(JNIEnv*, jclass) {
    GameScene* scene = GameScene::GetScene();
    // Leaves before the overlay opens: without a scene no state change would follow it.
    if (!scene) return;
    // Opened ahead of ChangeState, so the overlay is already up while the scene moves to the login
    // state.
    CWaitingUI::instance()->Open();
    scene->ChangeState(GAME_STATE_LOGIN);
}

// ---- com.brelmonto.tolvane.Java2C ------------------------------------------------------
// The hero getters answer 0 or null while there is no hero.

JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getHeroLevel(JNIEnv*, jclass) {
    // The hero is looked up on each call and tested before use, because it can be absent between
    // two calls; no pointer is kept.
    CHero* hero = currentHero();
    return hero ? hero->getLevel() : 0;
}

JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_GetVipLevel(JNIEnv*, jclass) {
    CHero* hero = currentHero();
    return hero ? static_cast<jint>(hero->getVIPLevel()) : 0;
}

JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getHeroGold(JNIEnv*, jclass) {
    CHero* hero = currentHero();
    return hero ? hero->getgold() : 0;
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_getHeroName(JNIEnv* env, jclass) {
    CHero* hero = currentHero();
    return hero ? newJavaString(env, hero->GetName()) : nullptr;
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_getHeroGuild(JNIEnv* env, jclass) {
    CHero* hero = currentHero();
    // Null stands for a missing hero only. A guild name, even an empty one, goes through
    // newJavaString.
    return hero ? newJavaString(env, hero->getguildName()) : nullptr;
}

JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getActorId(JNIEnv*, jclass) {
    CHero* hero = currentHero();
    // A jint has 32 bits, so only the low half of the actor id goes out: 4294967301, which is 2^32
    // + 5, comes back as 5. A low half of 2147483648 or more shows up in Java as a negative
    // number. Receipts carry the id as a long long instead.
    return hero ? static_cast<jint>(static_cast<uint32_t>(hero->getActorID() & 0xFFFFFFFFLL)) : 0;
}

JNIEXPORT jlong JNICALL Java_com_brelmonto_tolvane_Java2C_getUserId(JNIEnv*, jclass) {
    GameScene* scene = GameScene::GetScene();
    // Depends on the scene, not the hero, so it can answer before a hero exists; jlong has room
    // for 64 bits where getActorId has 32.
    return scene ? static_cast<jlong>(scene->getUserID()) : 0;
}

JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getLSId(JNIEnv*, jclass) {
    GameScene* scene = GameScene::GetScene();
    // Taken from the scene, as in getGSId, while the receipts of CIAPGoodsManager read their
    // server ids from Session.
    return scene ? scene->getLoginServerID() : 0;
}

JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getGSId(JNIEnv*, jclass) {
    GameScene* scene = GameScene::GetScene();
    return scene ? scene->getGameServerID() : 0;
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_getServerName(JNIEnv* env, jclass) {
    // Needs neither scene nor hero, as the name is held by updateGlobal.
    return newJavaString(env, updateGlobal::getInstance()->m_server_name);
}

JNIEXPORT jint JNICALL Java_com_brelmonto_tolvane_Java2C_getIntegerForKey(JNIEnv* env, jclass, jstring key) {
    const std::string k = exportString(env, key, "getIntegerForKey", 1024);
    // A null key has become empty text by now, and it answers 0 without a lookup.
    if (k.empty()) return 0;
    // The default is 0 too, so the Java side cannot tell a key that was never stored from one
    // stored as 0.
    return eng::UserDefault::getInstance()->getIntegerForKey(k.c_str(), 0);
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_setRepair(JNIEnv*, jclass, jint flag) {
    // Exactly 1 turns repair on; other values, such as 0, 2 or -1, turn it off.
    updateGlobal::getInstance()->setRepair(flag == 1);
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_lowGreem(JNIEnv* env, jclass) {
    return newJavaString(env, CText::GetText(1881));
}

JNIEXPORT jstring JNICALL Java_com_brelmonto_tolvane_Java2C_lowRam(JNIEnv* env, jclass) {
    return newJavaString(env, CText::GetText(1882));
}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_OnBuyResponseForAndroid(JNIEnv* env, jclass,
                                                                                 jstring productId,
                                                                                 jint amount, jstring receipt,
                                                                                 jint d, jint e) {
    // The returned text alone cannot tell a refused string from an empty one, so each read reports
    // through its own flag.
    bool badId = false, badReceipt = false;
    const std::string id = exportString(env, productId, "OnBuyResponseForAndroid product", 1024, &badId);
    // A receipt travels in one protocol string, which holds at most 32767 bytes; one that does
    // not fit is dropped rather than sent cut or empty.
    const std::string text =
        exportString(env, receipt, "OnBuyResponseForAndroid receipt", 32767, &badReceipt);
    // One refused string is enough to stop the whole record; a product id without its receipt, or
    // the reverse, is not sent.
    if (badId || badReceipt) return;
    // d and e are passed along, but the receiver leaves them unnamed and sends 0 in the record's
    // two trailing numbers.
    CIAPGoodsManager::instance()->OnBuyResponseForAndroid(id, amount, text, d, e);
}

// The empty body still gives the Java method a symbol to bind to; without one the call would throw
// UnsatisfiedLinkError. CIAPGoodsManager::buyForAndroid is not reached from here.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_buyForAndroid(JNIEnv*, jclass, jstring) {}

JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_InitCrashReport(JNIEnv*, jclass) {
    // Crash dumps come from the crash handler installed at start-up.
}

// Has no effect, but stays exported for the same reason as buyForAndroid.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C_unlockAllAchievementWhenLogin(JNIEnv*, jclass) {}

// ---- com.brelmonto.tolvane.Java2C2 -----------------------------------------------------

// The effects first, then the music.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C2_pauseAllGameSound(JNIEnv*, jclass) {
    eng::AudioEngine::getInstance()->pauseAll();
}

// Counterpart of pauseAllGameSound; both act on the whole audio engine and take no single sound.
JNIEXPORT void JNICALL Java_com_brelmonto_tolvane_Java2C2_resumeAllGameSound(JNIEnv*, jclass) {
    eng::AudioEngine::getInstance()->resumeAll();
}

// ---- com.brelmonto.PlatformInterface ---------------------------------------------------

JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_startGame(JNIEnv* env, jclass, jstring a,
                                                                      jstring b, jstring c, jstring d) {
    const std::string token = exportString(env, a, "startGame token");
    const std::string userName = exportString(env, b, "startGame userName");
    const std::string userId = exportString(env, c, "startGame userId");
    const std::string extra = exportString(env, d, "startGame extra");
    // The order changes here: Java passes token, name, id, extra, while LoginSuccess takes name,
    // id, extra, token. All four are strings, so the compiler would accept a swapped pair.
    CPlatformInterface::instance()->LoginSuccess(userName, userId, extra, token);
}

JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_LoginCancel(JNIEnv*, jclass, jint code) {
    // The code is passed on unread; its meaning is left to CPlatformInterface.
    CPlatformInterface::instance()->LoginCancel(code);
}

JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_PlatformToGameLogout(JNIEnv*, jclass) {
    CPlatformInterface::instance()->PlatformToGameLogout();
}

JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_exitGameCallback(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_payCallback(JNIEnv* env, jclass, jstring billNo,
                                                                        jstring accessToken) {
    const std::string bill = exportString(env, billNo, "payCallback billNo");
    const std::string token = exportString(env, accessToken, "payCallback token");
    // Bill number first, then token, both as plain character pointers, so a mix-up would compile.
    CPlatformInterface::instance()->payCallback(bill.c_str(), token.c_str());
}

JNIEXPORT void JNICALL Java_com_brelmonto_PlatformInterface_getPayListCallback(JNIEnv* env, jclass,
                                                                               jstring list) {
    // Uses the list limit as getFriendsListCallBack does, because the pay list also arrives as one
    // text.
    const std::string text = exportString(env, list, "getPayListCallback", kMaxList);
    CPlatformInterface::instance()->getPayListCallback(text.c_str());
}

}  // extern "C"

// The library's exports called from Java: the hero's values with and without a hero, the login
// values, the stored defaults, the memory figures, the platform id, the quit request and the
// receipts.
#include <gtest/gtest.h>

#include "BridgeTest.h"
#include "PlatformInterface/IAPGoodsManager.h"
#include "PlatformInterface/MemoryMonitor.h"
#include "common/CText.h"
#include "engine/UserDefault.h"
#include "game/Actor/ActorManager.h"
#include "game/Actor/Hero.h"
#include "protocol/player.h"
#include "update/updateGlobal.h"

using namespace bridgetest;

namespace {

constexpr const char* kJava2C = "com/brelmonto/tolvane/Java2C";
constexpr const char* kApp = "com/brelmonto/tolvane/Tolvane";

TEST(Exports, HeroValuesWithoutAHero) {
    ASSERT_NE(env(), nullptr);
    EXPECT_EQ(fromJava(callJavaObject(kJava2C, "getHeroName", "()Ljava/lang/String;")), "<null>");
    EXPECT_EQ(fromJava(callJavaObject(kJava2C, "getHeroGuild", "()Ljava/lang/String;")), "<null>");
    for (const char* getter : {"getHeroLevel", "GetVipLevel", "getHeroGold", "getActorId"})
        EXPECT_EQ(callJavaInt(kJava2C, getter, "()I"), 0) << getter;
}

TEST(Exports, HeroValuesWithAHero) {
    ASSERT_NE(env(), nullptr);
    ActorManager* before = ActorManager::current();
    {
        ActorManager registry;
        registry.makeCurrent();
        CHero* hero = CHero::node();
        pk::PlayerBaseInfo info;
        info.playerId = (5LL << 32) | 7;  // the Java side gets the low 32 bits
        info.name = "Hero";
        info.level = 42;
        info.vipLevel = 3;
        info.gold = 1234;
        info.guildId = 9;
        info.guildName = "Guild";
        hero->onPlayerBaseInfo(info);
        EXPECT_EQ(fromJava(callJavaObject(kJava2C, "getHeroName", "()Ljava/lang/String;")), "Hero");
        EXPECT_EQ(fromJava(callJavaObject(kJava2C, "getHeroGuild", "()Ljava/lang/String;")), "Guild");
        EXPECT_EQ(callJavaInt(kJava2C, "getHeroLevel", "()I"), 42);
        EXPECT_EQ(callJavaInt(kJava2C, "GetVipLevel", "()I"), 3);
        EXPECT_EQ(callJavaInt(kJava2C, "getHeroGold", "()I"), 1234);
        EXPECT_EQ(callJavaInt(kJava2C, "getActorId", "()I"), 7);
        registry.onGameStateLeave();
    }
    if (before) before->makeCurrent();
}

TEST(Exports, LoginValuesAndSettings) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_LOBBY);
    scene->setUserID(9000000000123LL);
    scene->setLoginServerID(3);
    scene->setGameServerID(1005);
    updateGlobal::getInstance()->m_server_name = "\xE9\x9D\x92\xE9\xBE\x99 server";
    EXPECT_EQ(callJavaLong(kJava2C, "getUserId", "()J"), 9000000000123LL);
    EXPECT_EQ(callJavaInt(kJava2C, "getLSId", "()I"), 3);
    EXPECT_EQ(callJavaInt(kJava2C, "getGSId", "()I"), 1005);
    EXPECT_EQ(fromJava(callJavaObject(kJava2C, "getServerName", "()Ljava/lang/String;")),
              "\xE9\x9D\x92\xE9\xBE\x99 server");
    EXPECT_EQ(fromJava(callJavaObject(kJava2C, "lowGreem", "()Ljava/lang/String;")), CText::GetText(1881));
    EXPECT_EQ(fromJava(callJavaObject(kJava2C, "lowRam", "()Ljava/lang/String;")), CText::GetText(1882));

    eng::UserDefault::getInstance()->setIntegerForKey("bridge_key", 41);
    EXPECT_EQ(callJavaInt(kJava2C, "getIntegerForKey", "(Ljava/lang/String;)I", {jstr("bridge_key")}), 41);
    EXPECT_EQ(callJavaInt(kJava2C, "getIntegerForKey", "(Ljava/lang/String;)I", {jstr("never_stored")}), 0);
    EXPECT_EQ(callJavaInt(kJava2C, "getIntegerForKey", "(Ljava/lang/String;)I", {jstr(nullptr)}), 0);

    for (int flag : {1, 0, 2}) {
        callJavaVoid(kJava2C, "setRepair", "(I)V", {jint_(flag)});
        EXPECT_EQ(updateGlobal::getInstance()->m_repair, flag == 1) << flag;
    }
}

TEST(Exports, PlatformIdAndQuitRequest) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_LOBBY);
    callJavaVoid(kApp, "setPlatform", "(I)V", {jint_(300)});
    EXPECT_EQ(scene->getPlatformID(), 300);
    // Outside the login screen the quit request does nothing; on it a question box opens
    // (its answer, not the request, ends the app).
    clearCalls();
    callJavaVoid(kApp, "exit", "()V", {});
    sceneIn(GAME_STATE_LOGIN);
    callJavaVoid(kApp, "exit", "()V", {});
    EXPECT_TRUE(callsStartingWith("exitGame").empty());
    EXPECT_EQ(scene->GetCurState(), GAME_STATE_LOGIN);
    for (const char* m : {"InitCrashReport", "unlockAllAchievementWhenLogin"})
        callJavaVoid(kJava2C, m, "()V", {});
    callJavaVoid("com/brelmonto/tolvane/Java2C2", "pauseAllGameSound", "()V", {});
    callJavaVoid("com/brelmonto/tolvane/Java2C2", "resumeAllGameSound", "()V", {});
}

TEST(Exports, MemoryFigures) {
    ASSERT_NE(env(), nullptr);
    MemoryMonitor* m = MemoryMonitor::sharedMemoryMonitor();
    callJavaVoid(kApp, "setUsedMemory", "(I)V", {jint_(95)});
    callJavaVoid(kApp, "setFreeMemory", "(I)V", {jint_(20)});
    EXPECT_DOUBLE_EQ(m->usedMemory(), 95.0);
    EXPECT_DOUBLE_EQ(m->availableMemory(), 20.0 + MemoryMonitor::textureCacheMB());
    EXPECT_TRUE(m->isMemoryLackCommon());
    EXPECT_TRUE(m->isMemoryLackEmergence());
    callJavaVoid(kApp, "setFreeMemory", "(I)V", {jint_(40)});
    EXPECT_FALSE(m->isMemoryLackCommon());
    EXPECT_FALSE(m->isMemoryLackEmergence());
    m->receivedMemoryWarning();
    EXPECT_TRUE(m->isReceivedMemoryWarning());
    m->cleanMemoryWarning();
    EXPECT_FALSE(m->isReceivedMemoryWarning());
}

TEST(Exports, AStorePurchaseBecomesAReceiptRecord) {
    ASSERT_NE(env(), nullptr);
    GameScene* scene = sceneIn(GAME_STATE_GAME);
    scene->setAccountName("acc-r");
    scene->setLoginServerID(3);
    scene->setGameServerID(1005);
    updateGlobal::getInstance()->setPlatformId(300);
    Server server;
    callJavaVoid(
        kJava2C, "OnBuyResponseForAndroid", "(Ljava/lang/String;ILjava/lang/String;II)V",
        {jstr("com.tencent.brightwren.6"), jint_(60), jstr("{\"receipt\":\"signed\"}"), jint_(8), jint_(9)});
    auto frames = server.frames(1);
    ASSERT_EQ(frames.size(), 1u);
    pk::U2GS_CIAPWebServerParam expected;
    expected.accountName = "acc-r";
    expected.loginServerId = 3;
    expected.gameServerId = 1005;
    expected.playerId = 0;  // no hero yet
    expected.platformName = "android";
    expected.purchaseText2 = "{\"receipt\":\"signed\"}";
    expected.platformId = 44;  // 300 modulo 256
    expected.purchaseValue1 = 60;
    expected.purchaseText1 = "com.tencent.brightwren.6";
    EXPECT_EQ(frames[0].id, pk::U2GS_CIAPWebServerParam::kId);
    EXPECT_EQ(frames[0].body, testsupport::NetTestServer::bodyOf(expected));

    // The Java side's buy request sends nothing.
    Server quiet;
    callJavaVoid(kJava2C, "buyForAndroid", "(Ljava/lang/String;)V", {jstr("x")});
    EXPECT_TRUE(quiet.frames(0).empty());
    updateGlobal::getInstance()->setPlatformId(0);
}

}  // namespace

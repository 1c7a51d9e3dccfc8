#include "BridgeTest.h"

#include "PlatformInterface/JavaExports.h"
#include "android/JniHelper.h"
#include "common/LibraryEntry.h"
#include "common/Net/Net.h"
#include "engine/Director.h"
#include "engine/ResourceThread.h"
#include "game/Actor/Hero.h"
#include "protocol/player.h"
#include "support/Jvm.h"
#include "support/TempDir.h"

TOLVANE_JVM_SANITIZER_DEFAULTS()

namespace bridgetest {

namespace {

#define NATIVE(name, sig, fn) \
    { const_cast<char*>(name), const_cast<char*>(sig), reinterpret_cast<void*>(fn) }

bool bindExports(JNIEnv* e) {
    const JNINativeMethod tolvane[] = {
        NATIVE("startGame", "(Ljava/lang/String;)V", Java_com_brelmonto_tolvane_Tolvane_startGame),
        NATIVE("exit", "()V", Java_com_brelmonto_tolvane_Tolvane_exit),
        NATIVE("setPercent", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setPercent),
        NATIVE("setFailTag", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setFailTag),
        NATIVE("setPlatform", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setPlatform),
        NATIVE("checkBalance", "(Ljava/lang/String;)V", Java_com_brelmonto_tolvane_Tolvane_checkBalance),
        NATIVE("setUsedMemory", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setUsedMemory),
        NATIVE("setFreeMemory", "(I)V", Java_com_brelmonto_tolvane_Tolvane_setFreeMemory),
        NATIVE("getFriendsListCallBack", "(Ljava/lang/String;)V",
               Java_com_brelmonto_tolvane_Tolvane_getFriendsListCallBack),
        NATIVE("sendLinkGameMessageCallBack", "(ILjava/lang/String;)V",
               Java_com_brelmonto_tolvane_Tolvane_sendLinkGameMessageCallBack),
        NATIVE("sendInviteLinkGameMessageCallBack", "(ILjava/lang/String;)V",
               Java_com_brelmonto_tolvane_Tolvane_sendInviteLinkGameMessageCallBack),
    };
    const JNINativeMethod dk[] = {NATIVE("logout", "()V", Java_com_brelmonto_tolvane_dk_ThirdPartDK_logout)};
    const JNINativeMethod java2c[] = {
        NATIVE("getHeroLevel", "()I", Java_com_brelmonto_tolvane_Java2C_getHeroLevel),
        NATIVE("GetVipLevel", "()I", Java_com_brelmonto_tolvane_Java2C_GetVipLevel),
        NATIVE("getHeroGold", "()I", Java_com_brelmonto_tolvane_Java2C_getHeroGold),
        NATIVE("getHeroName", "()Ljava/lang/String;", Java_com_brelmonto_tolvane_Java2C_getHeroName),
        NATIVE("getHeroGuild", "()Ljava/lang/String;", Java_com_brelmonto_tolvane_Java2C_getHeroGuild),
        NATIVE("getActorId", "()I", Java_com_brelmonto_tolvane_Java2C_getActorId),
        NATIVE("getUserId", "()J", Java_com_brelmonto_tolvane_Java2C_getUserId),
        NATIVE("getLSId", "()I", Java_com_brelmonto_tolvane_Java2C_getLSId),
        NATIVE("getGSId", "()I", Java_com_brelmonto_tolvane_Java2C_getGSId),
        NATIVE("getServerName", "()Ljava/lang/String;", Java_com_brelmonto_tolvane_Java2C_getServerName),
        NATIVE("getIntegerForKey", "(Ljava/lang/String;)I",
               Java_com_brelmonto_tolvane_Java2C_getIntegerForKey),
        NATIVE("setRepair", "(I)V", Java_com_brelmonto_tolvane_Java2C_setRepair),
        NATIVE("lowGreem", "()Ljava/lang/String;", Java_com_brelmonto_tolvane_Java2C_lowGreem),
        NATIVE("lowRam", "()Ljava/lang/String;", Java_com_brelmonto_tolvane_Java2C_lowRam),
        NATIVE("OnBuyResponseForAndroid", "(Ljava/lang/String;ILjava/lang/String;II)V",
               Java_com_brelmonto_tolvane_Java2C_OnBuyResponseForAndroid),
        NATIVE("buyForAndroid", "(Ljava/lang/String;)V", Java_com_brelmonto_tolvane_Java2C_buyForAndroid),
        NATIVE("InitCrashReport", "()V", Java_com_brelmonto_tolvane_Java2C_InitCrashReport),
        NATIVE("unlockAllAchievementWhenLogin", "()V",
               Java_com_brelmonto_tolvane_Java2C_unlockAllAchievementWhenLogin),
    };
    const JNINativeMethod java2c2[] = {
        NATIVE("pauseAllGameSound", "()V", Java_com_brelmonto_tolvane_Java2C2_pauseAllGameSound),
        NATIVE("resumeAllGameSound", "()V", Java_com_brelmonto_tolvane_Java2C2_resumeAllGameSound),
    };
    const JNINativeMethod sdk[] = {
        NATIVE("startGame", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
               Java_com_brelmonto_PlatformInterface_startGame),
        NATIVE("LoginCancel", "(I)V", Java_com_brelmonto_PlatformInterface_LoginCancel),
        NATIVE("PlatformToGameLogout", "()V", Java_com_brelmonto_PlatformInterface_PlatformToGameLogout),
        NATIVE("exitGameCallback", "()V", Java_com_brelmonto_PlatformInterface_exitGameCallback),
        NATIVE("payCallback", "(Ljava/lang/String;Ljava/lang/String;)V",
               Java_com_brelmonto_PlatformInterface_payCallback),
        NATIVE("getPayListCallback", "(Ljava/lang/String;)V",
               Java_com_brelmonto_PlatformInterface_getPayListCallback),
    };
    auto n = [](const auto& a) { return static_cast<int>(sizeof a / sizeof a[0]); };
    return testsupport::registerNatives(e, "com/brelmonto/tolvane/Tolvane", tolvane, n(tolvane)) &&
           testsupport::registerNatives(e, "com/brelmonto/tolvane/dk/ThirdPartDK", dk, n(dk)) &&
           testsupport::registerNatives(e, "com/brelmonto/tolvane/Java2C", java2c, n(java2c)) &&
           testsupport::registerNatives(e, "com/brelmonto/tolvane/Java2C2", java2c2, n(java2c2)) &&
           testsupport::registerNatives(e, "com/brelmonto/PlatformInterface", sdk, n(sdk));
}

// The strings jstr made for the call under way.
std::vector<jobject>& madeStrings() {
    static std::vector<jobject> refs;
    return refs;
}

void releaseArgs() {
    for (jobject r : madeStrings()) env()->DeleteLocalRef(r);
    madeStrings().clear();
}

jclass findClass(const char* cls) {
    jclass c = env()->FindClass(cls);
    EXPECT_NE(c, nullptr) << cls;
    return c;
}

jmethodID findMethod(jclass c, const char* name, const char* sig) {
    jmethodID m = c ? env()->GetStaticMethodID(c, name, sig) : nullptr;
    EXPECT_NE(m, nullptr) << name << sig;
    if (!m) env()->ExceptionClear();
    return m;
}

}  // namespace

JNIEnv* env() {
    static bool bound = false;
    if (!testsupport::jvm()) {
        ADD_FAILURE() << testsupport::jvmError();
        return nullptr;
    }
    JNIEnv* e = testsupport::jvmEnv();
    if (!bound) {
        bound = bindExports(e);
        EXPECT_TRUE(bound);
        EXPECT_EQ(JNI_OnLoad(testsupport::jvm(), nullptr), JNI_VERSION_1_4);
    }
    return e;
}

void callJavaVoid(const char* cls, const char* name, const char* sig, const std::vector<jvalue>& args) {
    jclass c = findClass(cls);
    jmethodID m = findMethod(c, name, sig);
    if (m) env()->CallStaticVoidMethodA(c, m, args.data());
    EXPECT_FALSE(env()->ExceptionCheck()) << name;
    env()->ExceptionClear();
    releaseArgs();
    if (c) env()->DeleteLocalRef(c);
}

jobject callJavaObject(const char* cls, const char* name, const char* sig) {
    jclass c = findClass(cls);
    jmethodID m = findMethod(c, name, sig);
    jobject r = m ? env()->CallStaticObjectMethod(c, m) : nullptr;
    EXPECT_FALSE(env()->ExceptionCheck()) << name;
    env()->ExceptionClear();
    if (c) env()->DeleteLocalRef(c);
    return r;
}

jint callJavaInt(const char* cls, const char* name, const char* sig, const std::vector<jvalue>& args) {
    jclass c = findClass(cls);
    jmethodID m = findMethod(c, name, sig);
    jint r = m ? env()->CallStaticIntMethodA(c, m, args.data()) : -12345;
    EXPECT_FALSE(env()->ExceptionCheck()) << name;
    env()->ExceptionClear();
    releaseArgs();
    if (c) env()->DeleteLocalRef(c);
    return r;
}

jlong callJavaLong(const char* cls, const char* name, const char* sig) {
    jclass c = findClass(cls);
    jmethodID m = findMethod(c, name, sig);
    jlong r = m ? env()->CallStaticLongMethod(c, m) : -12345;
    EXPECT_FALSE(env()->ExceptionCheck()) << name;
    env()->ExceptionClear();
    if (c) env()->DeleteLocalRef(c);
    return r;
}

jvalue jstr(const char* text) {
    jvalue v;
    v.l = text ? eng::JniHelper::newStringUTF(env(), text) : nullptr;
    if (v.l) madeStrings().push_back(v.l);
    return v;
}

jvalue jint_(int i) {
    jvalue v;
    v.i = i;
    return v;
}

std::string fromJava(jobject s) {
    if (!s) return "<null>";
    std::string out = eng::JniHelper::jstring2string(env(), static_cast<jstring>(s));
    env()->DeleteLocalRef(s);
    return out;
}

void hostSet(const std::string& key, const std::string& value) {
    callJavaVoid("com/brelmonto/tolvane/HostConfig", "set", "(Ljava/lang/String;Ljava/lang/String;)V",
                 {jstr(key.c_str()), jstr(value.c_str())});
}

std::vector<std::string> calls() {
    std::vector<std::string> out;
    auto arr = static_cast<jobjectArray>(
        callJavaObject("com/brelmonto/tolvane/C2Java", "recordedCalls", "()[Ljava/lang/String;"));
    if (!arr) return out;
    for (jsize i = 0; i < env()->GetArrayLength(arr); ++i)
        out.push_back(fromJava(env()->GetObjectArrayElement(arr, i)));
    env()->DeleteLocalRef(arr);
    return out;
}

void clearCalls() {
    callJavaVoid("com/brelmonto/tolvane/C2Java", "clearRecordedCalls", "()V", {});
}

std::vector<std::string> callsStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : calls()) {
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
}

GameScene* sceneIn(GAME_STATE state) {
    if (!GameScene::GetScene()) {
        static testsupport::TempDir* dir = new testsupport::TempDir();  // kept for the run
        const std::string storage = dir->file("sdcard");
        testsupport::writeFile(storage + "/.keep", "");
        GameScene::setStateFactory([](GAME_STATE) -> CRunState* { return new CRunState(); });
        JNIEnv* e = env();
        jstring path = e->NewStringUTF(storage.c_str());
        Java_com_brelmonto_tolvane_engine_TolvaneRenderer_nativeInit(e, nullptr, 1280, 720, path);
        e->DeleteLocalRef(path);
    }
    GameScene* scene = GameScene::GetScene();
    if (scene) scene->ChangeState(state);
    return scene;
}

Server::Server() {
    g_Net.closeSocket();
    EXPECT_TRUE(g_Net.connect("127.0.0.1", server.port()));
    EXPECT_TRUE(server.waitForClient());
}

Server::~Server() {
    g_Net.closeSocket();
}

std::vector<testsupport::SentFrame> Server::frames(size_t expected) {
    if (expected == 0) {
        if (!server.settle()) server.waitForFrames(1, 200);
    } else {
        EXPECT_TRUE(server.waitForFrames(expected)) << "frames expected: " << expected;
    }
    return server.frames();
}

HeroInWorld::HeroInWorld(long long actorId) : before(ActorManager::current()) {
    registry.makeCurrent();
    hero = CHero::node();
    pk::PlayerBaseInfo info;
    info.playerId = actorId;
    info.name = "Payer";
    hero->onPlayerBaseInfo(info);
    // A table's first use (the item table's, through the hero) loads it on the callback worker,
    // which logs there: let it finish, so that its lines do not land in a test's log capture.
    eng::ResourceThread::getInstance()->waitCallbackIdle();
}

HeroInWorld::~HeroInWorld() {
    registry.onGameStateLeave();
    if (before) before->makeCurrent();
}

}  // namespace bridgetest

// The updater's platform values asking the desktop host's Java classes in an in-process JVM.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "android/JniHelper.h"
#include "engine/FileUtils.h"
#include "support/Jvm.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"

TOLVANE_JVM_SANITIZER_DEFAULTS()

namespace {

void setHostValue(const std::string& key, const std::string& value) {
    eng::JniMethodInfo t;
    ASSERT_TRUE(eng::JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/HostConfig", "set",
                                                    "(Ljava/lang/String;Ljava/lang/String;)V"));
    jstring k = eng::JniHelper::newStringUTF(t.env, key);
    jstring v = eng::JniHelper::newStringUTF(t.env, value);
    t.env->CallStaticVoidMethod(t.classID, t.methodID, k, v);
    t.env->DeleteLocalRef(k);
    t.env->DeleteLocalRef(v);
    t.env->DeleteLocalRef(t.classID);
}

void staticVoid(const char* method) {
    eng::JniMethodInfo t;
    ASSERT_TRUE(eng::JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/C2Java", method, "()V"));
    t.env->CallStaticVoidMethod(t.classID, t.methodID);
    t.env->DeleteLocalRef(t.classID);
}

std::vector<std::string> recordedCalls() {
    std::vector<std::string> out;
    eng::JniMethodInfo t;
    if (!eng::JniHelper::getStaticMethodInfo(t, "com/brelmonto/tolvane/C2Java", "recordedCalls",
                                             "()[Ljava/lang/String;"))
        return out;
    auto arr = static_cast<jobjectArray>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
    for (jsize i = 0; arr && i < t.env->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(t.env->GetObjectArrayElement(arr, i));
        out.push_back(eng::JniHelper::jstring2string(t.env, s));
        t.env->DeleteLocalRef(s);
    }
    if (arr) t.env->DeleteLocalRef(arr);
    t.env->DeleteLocalRef(t.classID);
    return out;
}

class UpdaterJava : public ::testing::Test {
protected:
    void SetUp() override {
        if (testsupport::jvm() == nullptr) GTEST_SKIP() << testsupport::jvmError();
        staticVoid("clearRecordedCalls");
    }
};

TEST_F(UpdaterJava, WifiIsOnlyNetworkTypeOne) {
    const struct {
        const char* type;
        bool wifi;
    } cases[] = {{"1", true}, {"0", false}, {"2", false}};
    for (const auto& c : cases) {
        setHostValue("connectedType", c.type);
        EXPECT_EQ(updateGlobal::getInstance()->isEnableWifi(), c.wifi) << c.type;
    }
    setHostValue("connectedType", "1");
}

TEST_F(UpdaterJava, StorageFigureInstallAndSettingsReachJava) {
    setHostValue("usedSdcardSpace", "2048");
    EXPECT_EQ(getUsedSdcardSpace(), 2048);
    updateGlobal::getInstance()->callSetupAPK("/sdcard/zorawen/game.apk");
    updateGlobal::getInstance()->openWiFiSettingActivity();
    EXPECT_FALSE(updateGlobal::getInstance()->getExternalStorageAndroid().empty());
    EXPECT_EQ(recordedCalls(),
              (std::vector<std::string>{"getUsedSdcardSpace", "Tolvane.setupAPK(/sdcard/zorawen/game.apk)",
                                        "Tolvane.openWiFiSettingActivity", "getExternalStorageAndroid"}));
}

TEST_F(UpdaterJava, ReadFromAppSwitchSetsTheResourceFolder) {
    updateGlobal* g = updateGlobal::getInstance();
    g->m_platform_suffix = "_TW";
    g->setGameResFolder("res");
    g->set_is_read_from_app(true);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    EXPECT_TRUE(files->isReadFromApp());
    EXPECT_EQ(files->getResourceRoot(), "zorawen_TW/res/");
    g->set_is_read_from_app(false);
    EXPECT_FALSE(files->isReadFromApp());
    g->m_platform_suffix.clear();
    files->setResourceRoot("");
}

// The worker reads the repair request on its own thread: a request set or cleared from the
// login screens or the Java side waits while the updater's mutex is held.
TEST(RepairRequest, WaitsForTheUpdaterMutex) {
    updateGlobal* g = updateGlobal::getInstance();
    for (bool on : {true, false}) {
        std::atomic<bool> done{false};
        std::thread setter;
        {
            std::unique_lock<std::mutex> held(CupdateProcess::mutex);
            setter = std::thread([&] {
                g->setRepair(on);
                done = true;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_FALSE(done.load()) << on;
        }
        setter.join();
        EXPECT_TRUE(done.load());
        std::lock_guard<std::mutex> lock(CupdateProcess::mutex);
        EXPECT_EQ(g->m_repair, on);
    }
}

}  // namespace

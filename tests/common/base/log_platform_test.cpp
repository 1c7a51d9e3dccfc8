// The log and the platform values asking a real Java side (the desktop host's classes in an
// in-process JVM).
#include <gtest/gtest.h>

#include <string>

#include "android/JniHelper.h"
#include "common/base/Log.h"
#include "support/Jvm.h"
#include "support/TempDir.h"
#include "update/updateGlobal.h"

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

class WithJava : public ::testing::Test {
protected:
    void SetUp() override {
        if (testsupport::jvm() == nullptr) GTEST_SKIP() << testsupport::jvmError();
    }
    void TearDown() override { Log::GetInstance()->closeLogFile(); }
    testsupport::TempDir dir;
};

TEST_F(WithJava, PlatformIdFromJavaChoosesTheChannelFolder) {
    struct Case {
        int id;
        const char* folder;
    } cases[] = {{1001, "zorawen_360"}, {7, "zorawen"}, {304, "zorawen_kor_kakao_google"}};
    updateGlobal* values = updateGlobal::getInstance();
    values->set_sdCardPath_android(dir.path());
    for (const Case& c : cases) {
        setHostValue("platformId", std::to_string(c.id));
        ASSERT_EQ(Log::GetInstance()->createLogFile(), 1) << c.id;
        EXPECT_EQ(values->m_platform_id, c.id);
        std::string want = dir.path() + "/" + c.folder + "/zorawen_log.txt";
        EXPECT_EQ(std::string(Log::GetInstance()->path()), want);
        EXPECT_EQ(values->dataDirectory(), dir.path() + "/" + c.folder);
        Log::GetInstance()->flushLog();
        EXPECT_NE(testsupport::readFile(want).find("started"), std::string::npos);
    }
}

TEST_F(WithJava, DeviceIdIsAskedEachTime) {
    setHostValue("imei", "356938035643809");
    EXPECT_EQ(updateGlobal::getInstance()->getimei(), "356938035643809");
    setHostValue("imei", "A-2");
    EXPECT_EQ(updateGlobal::getInstance()->getimei(), "A-2");
}

}  // namespace

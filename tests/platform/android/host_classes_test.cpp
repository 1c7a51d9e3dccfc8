#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "android/JniHelper.h"
#include "support/Jvm.h"
#include "support/TempDir.h"

using eng::JniHelper;
using eng::JniMethodInfo;

namespace {

constexpr const char* kC2Java = "com/brelmonto/tolvane/C2Java";
constexpr const char* kTolvane = "com/brelmonto/tolvane/Tolvane";
constexpr const char* kConfig = "com/brelmonto/tolvane/HostConfig";

std::vector<std::string> recordedCalls(JNIEnv* env) {
    std::vector<std::string> out;
    JniMethodInfo t;
    if (!JniHelper::getStaticMethodInfo(t, kC2Java, "recordedCalls", "()[Ljava/lang/String;")) return out;
    auto arr = static_cast<jobjectArray>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
    EXPECT_FALSE(JniHelper::clearException(env));
    for (jsize i = 0; arr && i < env->GetArrayLength(arr); ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(arr, i));
        out.push_back(JniHelper::jstring2string(env, s));
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(arr);
    env->DeleteLocalRef(t.classID);
    return out;
}

void callVoid(const char* cls, const char* name, const char* sig, const std::string& a = {},
              const std::string& b = {}) {
    JniMethodInfo t;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(t, cls, name, sig)) << name;
    if (std::string(sig) == "()V") {
        t.env->CallStaticVoidMethod(t.classID, t.methodID);
    } else if (std::string(sig) == "(Ljava/lang/String;)V") {
        jstring ja = JniHelper::newStringUTF(t.env, a);
        t.env->CallStaticVoidMethod(t.classID, t.methodID, ja);
        t.env->DeleteLocalRef(ja);
    } else {
        jstring ja = JniHelper::newStringUTF(t.env, a), jb = JniHelper::newStringUTF(t.env, b);
        t.env->CallStaticVoidMethod(t.classID, t.methodID, ja, jb);
        t.env->DeleteLocalRef(ja);
        t.env->DeleteLocalRef(jb);
    }
    EXPECT_FALSE(JniHelper::clearException(t.env)) << name << " threw";
    t.env->DeleteLocalRef(t.classID);
}

std::string callString(const char* name) {
    JniMethodInfo t;
    if (!JniHelper::getStaticMethodInfo(t, kC2Java, name, "()Ljava/lang/String;")) return "<missing>";
    auto s = static_cast<jstring>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
    std::string out = JniHelper::jstring2string(t.env, s);
    t.env->DeleteLocalRef(s);
    t.env->DeleteLocalRef(t.classID);
    return out;
}

int platformId() {
    JniMethodInfo t;
    if (!JniHelper::getStaticMethodInfo(t, kTolvane, "getPlatformID", "()I")) return -1;
    jint id = t.env->CallStaticIntMethod(t.classID, t.methodID);
    t.env->DeleteLocalRef(t.classID);
    return id;
}

class HostClasses : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
        env = testsupport::jvmEnv();
        callVoid(kC2Java, "clearRecordedCalls", "()V");
    }
    JNIEnv* env = nullptr;
};

TEST_F(HostClasses, AnswerTheDeviceQueriesFromTheBuiltInPropertiesAndRecordThem) {
    EXPECT_EQ(platformId(), 1);
    EXPECT_EQ(callString("getIMEI"), "000000000000000");
    EXPECT_EQ(callString("getVersionCode"), "1");
    EXPECT_EQ(callString("getMacAddress"), "02:00:00:00:00:00");
    callVoid(kTolvane, "clearCoverImage", "()V");
    std::vector<std::string> expected = {"Tolvane.getPlatformID", "getIMEI", "getVersionCode",
                                         "getMacAddress", "Tolvane.clearCoverImage"};
    EXPECT_EQ(recordedCalls(env), expected);
}

TEST_F(HostClasses, DumpDirectoryFollowsTheStorageFolderAndIsCreatedOnRequest) {
    testsupport::TempDir tmp;
    std::string storage = tmp.path() + "/sdcard";
    callVoid(kConfig, "setStoragePath", "(Ljava/lang/String;)V", storage);
    EXPECT_EQ(callString("getDumpPatch"), storage + "/dump");
    callVoid(kC2Java, "createdumpFile", "()V");
    EXPECT_EQ(access((storage + "/dump").c_str(), W_OK), 0);

    // A configured directory wins over the storage folder; a bad platform id reads as 0.
    callVoid(kConfig, "set", "(Ljava/lang/String;Ljava/lang/String;)V", "dumpDir", storage + "/elsewhere");
    callVoid(kConfig, "set", "(Ljava/lang/String;Ljava/lang/String;)V", "platformId", "not a number");
    EXPECT_EQ(callString("getDumpPatch"), storage + "/elsewhere");
    EXPECT_EQ(platformId(), 0);
    callVoid(kConfig, "set", "(Ljava/lang/String;Ljava/lang/String;)V", "dumpDir", "");
    callVoid(kConfig, "set", "(Ljava/lang/String;Ljava/lang/String;)V", "platformId", "1");
}

TEST_F(HostClasses, APropertiesFileChangesOnlyTheKeysItHolds) {
    testsupport::TempDir tmp;
    ASSERT_TRUE(testsupport::writeFile(tmp.file("dev.properties"),
                                       "# a device of the Taiwan channel\nplatformId = 338\nimei=abc\n"));
    auto load = [&](const std::string& path) {
        JniMethodInfo t;
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(t, kConfig, "load", "(Ljava/lang/String;)Z"));
        jstring p = JniHelper::newStringUTF(t.env, path);
        bool ok = t.env->CallStaticBooleanMethod(t.classID, t.methodID, p);
        EXPECT_FALSE(JniHelper::clearException(t.env));
        t.env->DeleteLocalRef(p);
        t.env->DeleteLocalRef(t.classID);
        return ok;
    };
    EXPECT_FALSE(load(tmp.file("missing.properties")));
    ASSERT_TRUE(load(tmp.file("dev.properties")));
    EXPECT_EQ(platformId(), 338);
    EXPECT_EQ(callString("getIMEI"), "abc");
    EXPECT_EQ(callString("getVersionCode"), "1");
    callVoid(kConfig, "set", "(Ljava/lang/String;Ljava/lang/String;)V", "platformId", "1");
    callVoid(kConfig, "set", "(Ljava/lang/String;Ljava/lang/String;)V", "imei", "000000000000000");
}

}  // namespace

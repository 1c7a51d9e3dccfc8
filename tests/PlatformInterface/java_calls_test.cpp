// The call mechanism against the desktop host's Java classes in a real JVM: every kind of
// signature reaches its method with its arguments, results come back as library values, and
// a lookup that fails takes the caller's default with one error line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "BridgeTest.h"
#include "CustomerCenter/CustomerCenter.h"
#include "MoneyManager/android/MoneyManager.h"
#include "PlatformInterface/MemoryMonitor.h"
#include "PlatformInterface/PFCThirdStatistics.h"
#include "PlatformInterface/PlatformInterface.h"
#include "Statistics/StatSynchroProtocol.h"
#include "common/JavaCalls.h"
#include "common/services/LogLines.h"
#include "support/Jvm.h"
#include "support/TempDir.h"

using namespace bridgetest;

namespace {

struct CallCase {
    const char* what;
    std::function<void()> call;
    const char* recorded;
};

TEST(JavaCalls, EachSignatureKindReachesItsMethodWithItsArguments) {
    ASSERT_NE(env(), nullptr);
    CPlatformInterface* sdk = CPlatformInterface::instance();
    const std::vector<CallCase> cases = {
        {"()V", [] { javacall::callVoid(JAVA_SITE, javacall::kAppClass, "startCopyFiles", "()V"); },
         "Tolvane.startCopyFiles"},
        {"(String)V", [] { CustomerCenter::instance()->open_url("http://a.example/x?y=1"); },
         "openBrowser(http://a.example/x?y=1)"},
        {"(String)V, empty text", [] { CPFCThirdStatistics::tdgaSetAccount(""); },
         "ThirdStats.tdgaSetAccount()"},
        {"(String)V, null text", [sdk] { sdk->OpenWebView(nullptr); },
         "PlatformInterface.openWebViewActivity()"},
        {"(String)V, factors not passed",
         [] { CustomerCenter::instance()->openUrlWithSizeFactor("u", 0.5f, 2.f); }, "openWeb(u)"},
        {"(I)V", [] { CPFCThirdStatistics::tdgaSetLevel(-7); }, "ThirdStats.tdgaSetLevel(-7)"},
        {"(Z)V", [] { CPFCThirdStatistics::setTalkingDataEnable(true); },
         "ThirdStats.setTalkingDataEnable(true)"},
        {"(String,IIII)V", [] { CMoneyManager::GetInstance()->OpenWebView("w", 1, 2, 3, 4); },
         "Tolvane.openWeb(w,1,2,3,4)"},
        {"url first", [sdk] { sdk->openWebView(10, 20, 30, 40, "v"); },
         "PlatformInterface.openWebView(v,10,20,30,40)"},
        {"(I,String)V", [sdk] { sdk->DealMessage(PLATFORM_DEAL_LEVEL, "42"); },
         "PlatformInterface.DealMessage(7,42)"},
        {"(Z,String)String", [sdk] { sdk->GetPayList(true, "cash"); },
         "PlatformInterface.getPayList(true,cash)"},
        {"(3 String,I,F,S,String)V", [sdk] { sdk->Pay("item1", "Gold \xE9\x87\x91", "cash", 1, 6.5f, "77"); },
         "PlatformInterface.doSdkPay(cash,item1,Gold \xE9\x87\x91,1,6.5,0,77)"},
        {"(S,S,D,S,D,S)V",
         [] { CPFCThirdStatistics::tdgaOnChargeRequest("o1", "iap", 1.5, "CNY", 20.0, "card"); },
         "ThirdStats.tdgaOnChargeRequest(o1,iap,1.5,CNY,20.0,card)"},
        {"(D,String)V", [] { CPFCThirdStatistics::tdgaOnReward(0.25, "quest"); },
         "ThirdStats.tdgaOnReward(0.25,quest)"},
        {"(String,I,D)V", [] { CPFCThirdStatistics::tdgaOnPurchase("sword", 3, 9.75); },
         "ThirdStats.tdgaOnPurchase(sword,3,9.75)"},
        {"(String,String)V", [] { CPFCThirdStatistics::tdgaOnFailed("m1", "died"); },
         "ThirdStats.tdgaOnFailed(m1,died)"},
        {"account above 32 bits",
         [] { CPFCThirdStatistics::tdgaSetAccount(std::to_string(9876543210123LL)); },
         "ThirdStats.tdgaSetAccount(9876543210123)"},
        {"(3 String)V",
         [] {
             javacall::callVoid(JAVA_SITE, javacall::kThirdPartSdkClass, "shareWGSendToQQ_hide_qzone",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "t", "i", "s1");
         },
         "ThirdPartSdk.shareWGSendToQQ_hide_qzone(t,i,s1)"},
        {"platform91", [] { javacall::callVoid(JAVA_SITE, javacall::kThirdPart91Class, "showBBS", "()V"); },
         "ThirdPart91.showBBS"},
        {"C2Java2",
         [] {
             javacall::callVoid(JAVA_SITE, javacall::kC2Java2Class, "startRecord", "(Ljava/lang/String;)V",
                                "v.amr");
         },
         "C2Java2.startRecord(v.amr)"},
        {"web view closed", [] { CMoneyManager::GetInstance()->CloseWebView(); }, "Tolvane.closeWebView"},
    };
    for (const CallCase& c : cases) {
        clearCalls();
        c.call();
        EXPECT_EQ(calls(), std::vector<std::string>{c.recorded}) << c.what;
    }
}

TEST(JavaCalls, ResultsComeBackAsLibraryValues) {
    ASSERT_NE(env(), nullptr);
    CPlatformInterface* sdk = CPlatformInterface::instance();
    hostSet("sdk.clientId", "client-\xC3\xA9-\xE4\xB8\x96-\xF0\x9F\x98\x80");
    hostSet("sdk.platformId", "42");
    hostSet("sdk.exitDialog", "1");
    hostSet("phoneState.3", "Pixel 9");
    hostSet("freeMemoryKB", "5000000000");  // beyond 32 bits
    hostSet("usedMemoryKB", "2048");
    EXPECT_EQ(sdk->getClientId(), "client-\xC3\xA9-\xE4\xB8\x96-\xF0\x9F\x98\x80");
    EXPECT_EQ(sdk->GetPlatformID(), 42);
    EXPECT_TRUE(sdk->ExitGame());
    hostSet("sdk.exitDialog", "0");
    EXPECT_FALSE(sdk->ExitGame());
    EXPECT_EQ(CStatSynchroProtocol_Android::getPhoneState(3), "Pixel 9");
    EXPECT_EQ(CStatSynchroProtocol_Android::getPhoneState(9), "");
    CPFCThirdStatistics::setTalkingDataEnable(false);
    EXPECT_FALSE(CPFCThirdStatistics::getTalkingDataEnable());
    CPFCThirdStatistics::setTalkingDataEnable(true);
    EXPECT_TRUE(CPFCThirdStatistics::getTalkingDataEnable());
    MemoryMonitor::sharedMemoryMonitor()->queryMemoryState();
    EXPECT_DOUBLE_EQ(MemoryMonitor::sharedMemoryMonitor()->usedMemory(), 2.0);
    EXPECT_DOUBLE_EQ(MemoryMonitor::sharedMemoryMonitor()->availableMemory(),
                     static_cast<double>(5000000000LL / 1024));
    // A Java null result is an empty text.
    EXPECT_EQ(javacall::callString(JAVA_SITE, "com/brelmonto/tolvane/test/JniProbe", "known",
                                   "(I)Ljava/lang/String;", "default", 99),
              "");
}

struct MissingCase {
    const char* what;
    std::function<bool()> callTakesDefault;
};

TEST(JavaCalls, AFailedLookupTakesTheDefaultWithOneErrorLine) {
    ASSERT_NE(env(), nullptr);
    const char* probe = "com/brelmonto/tolvane/test/JniProbe";
    const std::vector<MissingCase> cases = {
        {"missing method, text default",
         [] {
             return javacall::callString(JAVA_SITE, javacall::kPlatformInterfaceClass, "getClientIdGone",
                                         "()Ljava/lang/String;", "error") == "error";
         }},
        {"missing class, int default",
         [] { return javacall::callInt(JAVA_SITE, "com/brelmonto/Gone", "GetPlatformID", "()I", -1) == -1; }},
        {"signature differs",
         [] {
             return javacall::callInt(JAVA_SITE, javacall::kPlatformInterfaceClass, "getClientId", "()I",
                                      -1) == -1;
         }},
        {"arguments do not fit the signature",
         [] {
             return !javacall::callVoid(JAVA_SITE, javacall::kThirdStatsClass, "tdgaSetLevel", "(I)V", "7");
         }},
        {"result kind differs from the signature",
         [] {
             return !javacall::callBool(JAVA_SITE, javacall::kAppClass, "getConnectedType", "()I", false);
         }},
        {"malformed signature",
         [] { return !javacall::callVoid(JAVA_SITE, javacall::kAppClass, "exit", "()"); }},
        {"long default",
         [probe] { return javacall::callLong(JAVA_SITE, probe, "nothing", "()J", 77) == 77; }},
        {"no-argument void form",
         [] { return !javacall::callStaticVoid(JAVA_SITE, javacall::kAppClass, "clearCoverImageGone"); }},
        {"no-argument int form",
         [] {
             int v = 5;
             return !javacall::callStaticInt(JAVA_SITE, javacall::kAppClass, "getPlatformIDGone", &v) &&
                    v == 5;
         }},
        {"no-argument bool form",
         [] {
             bool v = true;
             return !javacall::callStaticBool(JAVA_SITE, javacall::kThirdPartSdkClass, "checkGone", &v) && v;
         }},
        {"no-argument text form",
         [] {
             std::string v = "kept";
             return !javacall::callStaticString(JAVA_SITE, javacall::kC2JavaClass, "getIMEIGone", &v) &&
                    v == "kept";
         }},
    };
    for (const MissingCase& c : cases) {
        bool tookDefault = false;
        std::vector<std::string> lines = logLinesOf([&] { tookDefault = c.callTakesDefault(); });
        EXPECT_TRUE(tookDefault) << c.what;
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_TRUE(std::regex_search(
            lines[0], std::regex(R"(\[E\].*java_calls_test\.cpp \d+: error to get methodInfo$)")))
            << lines[0];
    }
}

TEST(JavaCalls, AThrowingMethodGivesTheDefaultAndLaterCallsWork) {
    ASSERT_NE(env(), nullptr);
    EXPECT_TRUE(javacall::callVoid(JAVA_SITE, "com/brelmonto/tolvane/test/JniProbe", "thrower", "()V"));
    EXPECT_FALSE(env()->ExceptionCheck());
    hostSet("sdk.platformName", "maker");
    EXPECT_EQ(CPlatformInterface::instance()->GetPlatformName(), "maker");
}

// Bridge calls made inside one native frame, as the per-frame loop makes them.
void JNICALL inFrame(JNIEnv*, jclass, jint, jint times) {
    for (int i = 0; i < times; ++i) {
        CPlatformInterface::instance()->getClientId();
        CPlatformInterface::instance()->SetRoleInfo("role", "123");
        javacall::callString(javacall::kQuiet, javacall::kAppClass, "noSuchMethod", "()Ljava/lang/String;",
                             "");
        CStatSynchroProtocol_Android::getPhoneState(1);
    }
}

TEST(JavaCalls, CallsInOneNativeFrameLeaveNoLocalReferences) {
    JNIEnv* e = env();
    ASSERT_NE(e, nullptr);
    JNINativeMethod m[] = {
        {const_cast<char*>("nativeInFrame"), const_cast<char*>("(II)V"), reinterpret_cast<void*>(inFrame)}};
    ASSERT_TRUE(testsupport::registerNatives(e, "com/brelmonto/tolvane/test/JniProbe", m, 1));
    testsupport::TempDir tmp;
    std::string path = tmp.file("out.txt");
    std::fflush(stdout);
    int saved = dup(1);
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    close(fd);
    callJavaVoid("com/brelmonto/tolvane/test/JniProbe", "inNativeFrame", "(II)V", {jint_(0), jint_(500)});
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::string out = testsupport::readFile(path);
    EXPECT_EQ(out.find("local refs"), std::string::npos) << out;
    clearCalls();
}

}  // namespace

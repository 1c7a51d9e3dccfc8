// The alternative updater's device window, with the desktop host's Java classes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "android/JniHelper.h"
#include "common/AppUpdater/AppUpdater.h"
#include "common/AppUpdater/SystemSupport.h"
#include "common/base/Misc.h"
#include "common/services/LogLines.h"
#include "engine/FileUtils.h"
#include "support/Jvm.h"
#include "support/TempDir.h"
#include "support/UpdateFixtures.h"
#include "support/ZipWriter.h"
#include "update/updateGlobal.h"

namespace {

using UpdateTool::SystemSupport_Android;

void hostSet(const std::string& key, const std::string& value) {
    JNIEnv* env = testsupport::jvmEnv();
    jclass c = env->FindClass("com/brelmonto/tolvane/HostConfig");
    jmethodID m = env->GetStaticMethodID(c, "set", "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring k = env->NewStringUTF(key.c_str());
    jstring v = env->NewStringUTF(value.c_str());
    env->CallStaticVoidMethod(c, m, k, v);
    env->DeleteLocalRef(k);
    env->DeleteLocalRef(v);
    env->DeleteLocalRef(c);
}

class SystemSupport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
        updateGlobal* g = updateGlobal::getInstance();
        savedStorage = g->get_sdCardPath_android();
        savedSuffix = g->m_platform_suffix;
        savedId = g->m_platform_id;
        storage = dir.file("sd");
        testsupport::writeFile(storage + "/.keep", "");
        g->set_sdCardPath_android(storage);
    }
    void TearDown() override {
        updateGlobal* g = updateGlobal::getInstance();
        g->set_sdCardPath_android(savedStorage);
        g->m_platform_suffix = savedSuffix;
        g->m_platform_id = savedId;
        hostSet("platformId", "0");
    }

    testsupport::TempDir dir;
    std::string storage, savedStorage, savedSuffix;
    int savedId = 0;
};

TEST_F(SystemSupport, FoldersAndSuffixFollowThePlatformId) {
    updateGlobal* g = updateGlobal::getInstance();
    const struct {
        int globalId;  // updateGlobal's id (0: ask Java)
        const char* javaId;
        const char* suffix;
    } cases[] = {{0, "105", "_baofeng"},
                 {9, "1", ""},
                 {PLATFORM_ID_HARL, "0", "_tw"},
                 {1001, "0", "_360"},
                 {PLATFORM_ID_VESK_VAN, "0", "_veskvan"}};
    for (const auto& c : cases) {
        g->m_platform_id = c.globalId;
        g->m_platform_suffix = "_before";
        hostSet("platformId", c.javaId);
        SystemSupport_Android s;
        EXPECT_EQ(g->m_platform_suffix, c.suffix) << c.globalId;
        const std::string docs = storage + "/zorawen" + c.suffix + "/";
        EXPECT_EQ(s.getDocumentsDir(), docs);
        EXPECT_EQ(s.getTempDir(), docs);
        EXPECT_EQ(s.getResDir(), docs + "Release_Res/");
        EXPECT_EQ(s.getAppDir(), "");
        EXPECT_TRUE(Misc::isDirectory(docs.c_str())) << docs;
    }
}

TEST_F(SystemSupport, NoStorageLeavesEveryFolderEmpty) {
    updateGlobal* g = updateGlobal::getInstance();
    g->set_sdCardPath_android("");
    g->m_platform_suffix = "_kept";
    SystemSupport_Android s;
    EXPECT_FALSE(s.hasSDCard());
    EXPECT_EQ(s.getDocumentsDir(), "");
    EXPECT_EQ(s.getResDir(), "");
    EXPECT_EQ(s.platformId(), 0);
    EXPECT_EQ(g->m_platform_suffix, "_kept");
}

TEST_F(SystemSupport, FreeSpaceInBytesAndIdentities) {
    hostSet("usedSdcardSpace", "3000");
    SystemSupport_Android s;
    EXPECT_EQ(s.getSDCardFreeSpace(), 3000LL * 1048576LL);
    hostSet("imei", "dev-1");
    EXPECT_EQ(s.getMachineGUID(), "dev-1");
    EXPECT_EQ(UpdateTool::platformGUIDOf(3), "206004 ");
    EXPECT_EQ(UpdateTool::platformGUIDOf(1), "206005");
    EXPECT_EQ(UpdateTool::platformGUIDOf(77), "unknown");
}

// The app package path is the one the engine named when the folders were fixed; a package
// named later does not change it.
TEST_F(SystemSupport, TheBundlePathIsTheOneTakenAtConstruction) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string first = dir.file("first.apk"), later = dir.file("later.apk");
    ASSERT_TRUE(testsupport::writeZip(first, {{"assets/a", "1", false}}));
    ASSERT_TRUE(testsupport::writeZip(later, {{"assets/a", "2", false}}));
    ASSERT_TRUE(files->setAppPackage(first));
    SystemSupport_Android s;
    EXPECT_EQ(s.getBundleFilePath(), first);
    ASSERT_TRUE(files->setAppPackage(later));
    EXPECT_EQ(s.getBundleFilePath(), first);
    files->setAppPackage("");
    EXPECT_EQ(s.getBundleFilePath(), first);
}

// Without the Java methods the two queries answer their fallbacks, each with a trace line.
TEST_F(SystemSupport, MissingJavaMethodsAnswerTheirFallbacksWithATraceLine) {
    JavaVM* vm = eng::JniHelper::getJavaVM();
    eng::JniHelper::setJavaVM(nullptr);  // every look-up now fails as for a missing method
    UpdateTool::PlatformIdGeter platform;
    UpdateTool::SDCardFreeSpaceGeter space;
    const std::vector<std::string> lines = logLinesOf([&] {
        platform.onCall();
        space.onCall();
    });
    eng::JniHelper::setJavaVM(vm);
    EXPECT_EQ(platform.mPlatformId, -1);
    EXPECT_EQ(space.mFreeSpace, 1073741824LL);
    std::vector<std::string> traced;
    for (const std::string& line : lines)
        if (line.find("common/AppUpdater/SystemSupportImp_Android") != std::string::npos)
            traced.push_back(line);
    ASSERT_EQ(traced.size(), 2u) << ::testing::PrintToString(lines);
    for (const std::string& line : traced) {
        EXPECT_EQ(line.rfind("[I]", 0), 0u) << line;  // a trace, not an error line
        EXPECT_NE(line.find("error to get methodInfo"), std::string::npos) << line;
    }
}

TEST(SystemSupportFiles, ReadsAndCopiesFilesOfTheApp) {
    ASSERT_NE(testsupport::jvm(), nullptr) << testsupport::jvmError();
    testsupport::TempDir dir;
    const std::string zip = dir.file("app.apk");
    const std::string local =
        "<root><version_url>http://v</version_url><local_res_version>2.4</local_res_version>"
        "<local_base_res_version>2.0</local_base_res_version><local_res_path>res</local_res_path>"
        "<update_to>no</update_to><has_copy_res>yes</has_copy_res><platform_fid>1</platform_fid>"
        "<net_protocol_version>3</net_protocol_version><channel_id>5</channel_id></root>";
    ASSERT_TRUE(testsupport::writeZip(
        zip, {{"assets/a/v.xml", "shipped", true},
              {"assets/empty", "", false},
              {"assets/localVersion.xml", local, true},
              {"assets/appVersion.xml", "<r><app_local_version>8</app_local_version></r>", true}}));
    ASSERT_TRUE(eng::FileUtils::getInstance()->setAppPackage(zip));
    updateGlobal::getInstance()->set_sdCardPath_android(dir.file("sd"));
    testsupport::writeFile(dir.file("sd/.keep"), "");
    ASSERT_EQ(UpdateTool::SystemSupport::instance()->getBundleFilePath(), zip);

    std::vector<unsigned char> bytes;
    ASSERT_TRUE(UpdateTool::readFileAllFromApp("a/v.xml", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "shipped");
    EXPECT_FALSE(UpdateTool::readFileAllFromApp("missing", bytes));
    EXPECT_FALSE(UpdateTool::readFileAllFromApp("", bytes));
    testsupport::writeFile(dir.file("plain.txt"), "plain");
    ASSERT_TRUE(UpdateTool::readFileAllFromApp(dir.file("plain.txt").c_str(), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "plain");

    const std::string out = dir.file("out.xml");
    EXPECT_TRUE(UpdateTool::copyAppFile("a/v.xml", out.c_str(), false));
    EXPECT_EQ(testsupport::readFile(out), "shipped");
    testsupport::writeFile(out, "mine");
    EXPECT_FALSE(UpdateTool::copyAppFile("a/v.xml", out.c_str(), false));
    EXPECT_EQ(testsupport::readFile(out), "mine");
    EXPECT_TRUE(UpdateTool::copyAppFile("a/v.xml", out.c_str(), true));
    EXPECT_EQ(testsupport::readFile(out), "shipped");
    EXPECT_TRUE(UpdateTool::copyAppFile("empty", dir.file("empty").c_str(), false));
    EXPECT_FALSE(UpdateTool::copyAppFile("a/v.xml", dir.file("no/such/dir/x").c_str(), true));
    // A destination that cannot be opened for writing (here an empty folder) is deleted.
    const std::string folder = dir.file("folder");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    EXPECT_FALSE(UpdateTool::copyAppFile("a/v.xml", folder.c_str(), true));
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(UpdateTool::copyAppFile(nullptr, out.c_str(), true));

    EXPECT_EQ(UpdateTool::fileDigest(out.c_str()), testsupport::md5Hex("shipped"));
    EXPECT_EQ(UpdateTool::fileDigest(dir.file("nothing").c_str()), "");
    UpdateTool::setReadFileFromAppFlag(true);
    EXPECT_TRUE(UpdateTool::shouldReadFileFromApp());
    UpdateTool::setReadFileFromAppFlag(false);
    EXPECT_FALSE(UpdateTool::shouldReadFileFromApp());

    // The static readers of the facade work on the documents folder.
    const std::string docs = UpdateTool::SystemSupport::instance()->getDocumentsDir();
    ASSERT_FALSE(docs.empty());
    // The documents folder is named once for the process; an earlier run's temporary folder
    // that held it is gone, or holds that run's copies.
    Misc::createDirectories(docs.c_str());
    std::remove((docs + "localVersion.xml").c_str());
    std::remove((docs + "appVersion.xml").c_str());
    EXPECT_FALSE(UpdateTool::AppUpdater::isEnabled());
    EXPECT_FALSE(UpdateTool::AppUpdater::isNewInstallApp());
    UpdateTool::LocalResVersionInfo info = UpdateTool::AppUpdater::loadLocalResVersionInfo();
    EXPECT_EQ(info.local_base_res_version, "2.0");
    EXPECT_EQ(info.channel_id, 5);
    EXPECT_TRUE(UpdateTool::AppUpdater::isNewInstallApp());
    // A documents copy that exists is read as it is.
    testsupport::writeFile(docs + "localVersion.xml", "<root><version_url>x</version_url></root>");
    EXPECT_EQ(UpdateTool::AppUpdater::loadLocalResVersionInfo().version_url, "x");
    EXPECT_EQ(UpdateTool::AppUpdater::loadLocalResVersionInfo().local_base_res_version, "");
    // The app version is copied over the documents copy every time.
    testsupport::writeFile(docs + "appVersion.xml", "<r><app_local_version>2</app_local_version></r>");
    EXPECT_EQ(UpdateTool::AppUpdater::loadAppVersion(), 8);
    eng::FileUtils::getInstance()->setAppPackage("");
}

}  // namespace

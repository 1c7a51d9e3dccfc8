// The app package and the update of the sample content, run through the updater as on a
// device: the shipped version files come out of the package, the first run downloads,
// checks and applies the one patch, the second run finds nothing to do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "ContentTool.h"
#include "update/UpdateTestEnv.h"

namespace {

std::string member(const std::string& zip, const std::string& name) {
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(
        eng::FileUtils::getInstance()->getFileDataFromZip(zip, name, &size));
    return data ? std::string(reinterpret_cast<char*>(data.get()), size) : std::string();
}

void fill(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

class SampleUpdate : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        ASSERT_EQ(contenttest::buildSample(content.path()), "");
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->setAppPackage("");
        eng::FileUtils::getInstance()->setReadFromApp(false);
        UpdateTest::TearDown();
    }
    contenttest::Run package(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {
            "package", "--assets", content.path() + "/assets", "--http-port", std::to_string(server.port()),
            "--out",   apkFile};
        args.insert(args.end(), extra.begin(), extra.end());
        return contenttest::tool(args);
    }
    // What the development server serves: the version file with its placeholders filled, and
    // the patch it names.
    void serveUpdate() {
        std::string version =
            testsupport::readFile(content.path() + "/update/tolvane_android_ResourceVersion.xml");
        fill(version, "@HOST@", "127.0.0.1");
        fill(version, "@HTTP_PORT@", std::to_string(server.port()));
        fill(version, "@LOGIN_PORT@", "7100");
        server.route("/tolvane_android_ResourceVersion.xml", testsupport::HttpTestServer::file(version));
        const std::string patch = testsupport::readFile(content.path() + "/update/patch_1.0.0_1.0.1.pkg");
        ASSERT_FALSE(patch.empty());
        EXPECT_NE(version.find("<PatchFileMD5>" + testsupport::md5Hex(patch) + "<"), std::string::npos);
        EXPECT_NE(version.find("<FileSize>" + std::to_string(patch.size()) + "<"), std::string::npos);
        server.route("/patch_1.0.0_1.0.1.pkg", testsupport::HttpTestServer::file(patch));
    }
    void usePackage() {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        ASSERT_TRUE(files->setAppPackage(apkFile));
        files->setReadFromApp(true);
    }
    std::string contentVersion() {
        const std::string local = member(apkFile, "assets/localVersion.xml");
        const size_t at = local.find("<content_version>"), end = local.find("</content_version>");
        if (at == std::string::npos || end == std::string::npos) return "";
        return local.substr(at + 17, end - at - 17);
    }
    size_t requestsFor(const std::string& path) {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.target == path;
        return n;
    }

    testsupport::TempDir content;
    std::string apkFile = dir.path() + "/tolvane.apk";
};

}  // namespace

TEST_F(SampleUpdate, PackageHoldsTheAssetsWithThePlaceholdersFilled) {
    contenttest::Run r = package({"--login-port", "7100", "--game-port", "7200"});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string local = member(apkFile, "assets/localVersion.xml");
    EXPECT_NE(local.find("<version_url>http://127.0.0.1:" + std::to_string(server.port()) +
                         "/tolvane_android_ResourceVersion.xml</version_url>"),
              std::string::npos)
        << local;
    EXPECT_EQ(local.find('@'), std::string::npos);
    EXPECT_NE(member(apkFile, "assets/appVersion.xml").find("<app_local_version>100<"), std::string::npos);
    // Other members are copied byte for byte.
    for (const char* f : {"Data/item.bin", "Map/Map1.scn", "Map/map1/0_0.wen", "Sprite/npc/n1.bsprite"})
        EXPECT_EQ(member(apkFile, std::string("assets/") + f),
                  testsupport::readFile(content.path() + "/assets/" + f))
            << f;
    EXPECT_EQ(member(apkFile, "Data/item.bin"), "");  // every member lies under assets/

    // Without the optional ports their placeholders stay for the server to fill.
    testsupport::writeFile(content.path() + "/assets/ports.xml", "<p>@LOGIN_PORT@ @GAME_PORT@ @HOST@</p>");
    ASSERT_EQ(package().status, 0);
    EXPECT_EQ(member(apkFile, "assets/ports.xml"), "<p>@LOGIN_PORT@ @GAME_PORT@ 127.0.0.1</p>");
    EXPECT_EQ(package({"--host", "10.1.2.3", "--login-port", "1"}).status, 0);
    EXPECT_EQ(member(apkFile, "assets/ports.xml"), "<p>1 @GAME_PORT@ 10.1.2.3</p>");

    EXPECT_EQ(contenttest::tool(
                  {"package", "--assets", content.path() + "/none", "--http-port", "1", "--out", apkFile})
                  .status,
              1);
    EXPECT_EQ(contenttest::tool({"package", "--assets", content.path(), "--out", apkFile}).status,
              2);  // no port
}

TEST_F(SampleUpdate, FirstRunAppliesThePatchSecondRunNothing) {
    ASSERT_EQ(package({"--login-port", "7100"}).status, 0);
    usePackage();
    serveUpdate();

    CupdateProcess::setInsatllPercentage(500);  // the Java side's copy of the shipped resources
    ASSERT_EQ(updater().repairProgress(), 0) << log();
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_DONE);
    EXPECT_EQ(updater().get_local_res_version(), "1.0.1");
    EXPECT_EQ(updater().get_login_ip(), "127.0.0.1");
    EXPECT_EQ(updater().get_login_port(), 7100);
    EXPECT_EQ(updater().getHasCopyRes(), "yes");
    EXPECT_EQ(requestsFor("/patch_1.0.0_1.0.1.pkg"), 1u);
    // The patched text pool lies in the resource folder and changes the login screen's version line.
    const std::string texts = testsupport::readFile(root() + "res/Data/Config/gameUTF8.text");
    EXPECT_NE(texts.find("App %s  Resources %s  (updated)^"), std::string::npos);
    EXPECT_NE(testsupport::readFile(root() + "localVersion.xml").find("<local_path_res_version>1.0.1<"),
              std::string::npos);

    up.reset();
    ASSERT_EQ(updater().repairProgress(), 0) << log();
    EXPECT_EQ(updater().get_local_res_version(), "1.0.1");
    EXPECT_EQ(requestsFor("/patch_1.0.0_1.0.1.pkg"), 1u);
    EXPECT_EQ(requestsFor("/tolvane_android_ResourceVersion.xml"), 2u);
}

// The package names the version of its content (the same on other ports); a client storage whose
// kept resources came from other content forgets them when the package is made, so the next
// start copies the new package's resources and updates them again. Unchanged content keeps them.
TEST_F(SampleUpdate, AStorageKeptFromOtherContentCopiesTheNewPackageAgain) {
    ASSERT_EQ(package({"--login-port", "7101"}).status, 0);
    const std::string first = contentVersion();
    EXPECT_EQ(first.size(), 32u) << member(apkFile, "assets/localVersion.xml");
    ASSERT_EQ(package({"--login-port", "7100", "--storage", sdcard}).status, 0);  // nothing kept yet
    EXPECT_EQ(contentVersion(), first);
    usePackage();
    serveUpdate();
    CupdateProcess::setInsatllPercentage(500);
    ASSERT_EQ(updater().repairProgress(), 0) << log();
    EXPECT_EQ(requestsFor("/patch_1.0.0_1.0.1.pkg"), 1u);
    const std::string kept = root() + "localVersion.xml", patched = root() + "res/Data/Config/gameUTF8.text";
    EXPECT_NE(testsupport::readFile(kept).find("<content_version>" + first + "<"), std::string::npos);
    ASSERT_FALSE(testsupport::readFile(patched).empty());

    // The same content: the kept resources stay.
    contenttest::Run r = package({"--login-port", "7100", "--storage", sdcard});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("copies this package's again"), std::string::npos) << r.output;
    EXPECT_FALSE(testsupport::readFile(kept).empty());
    EXPECT_FALSE(testsupport::readFile(patched).empty());

    // A changed picture is another content: the storage forgets its copy.
    const std::string picture = content.path() + "/assets/Map/map1/0_0.wen";
    testsupport::writeFile(picture, testsupport::readFile(picture) + "changed");
    r = package({"--login-port", "7100", "--storage", sdcard});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("copies this package's again"), std::string::npos) << r.output;
    EXPECT_NE(contentVersion(), first);
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_FALSE(std::filesystem::exists(root() + "res"));

    // The next start copies the shipped resources again and takes the patch once more.
    up.reset();
    usePackage();
    CupdateProcess::setInsatllPercentage(500);
    ASSERT_EQ(updater().repairProgress(), 0) << log();
    EXPECT_EQ(updater().getHasCopyRes(), "yes");
    EXPECT_EQ(updater().get_local_res_version(), "1.0.1");
    EXPECT_EQ(requestsFor("/patch_1.0.0_1.0.1.pkg"), 2u);
    EXPECT_NE(testsupport::readFile(kept).find("<content_version>" + contentVersion() + "<"),
              std::string::npos);
}

#include <sys/stat.h>

#include "UpdateTestEnv.h"

namespace {

using testsupport::HttpTestServer;
using testsupport::PackFile;

class Packages : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        updater().m_local_res_path = "res";
    }
    int unbind(const std::string& bytes, int kind = RESOURCE_KIND_PATCH) {
        testsupport::writeFile(root() + "p.pkg", bytes);
        return updater().unbindRes(root() + "p.pkg", kind);
    }
};

TEST_F(Packages, RecordsLandUnderTheRootWithTheirPathsCleaned) {
    std::vector<PackFile> files = {
        pf("..\\..\\build\\res\\ui\\", "a.png", "AAAA"),
        pf("res/data/", "b.bin", std::string(20000, 'b')),
        pf("res/", "empty.txt", ""),
    };
    const std::string pkg = testsupport::writePackage(files);
    ASSERT_EQ(unbind(pkg), 0);
    EXPECT_EQ(testsupport::readFile(root() + "res/ui/a.png"), "AAAA");
    EXPECT_EQ(testsupport::readFile(root() + "res/data/b.bin"), files[1].data);
    struct stat st;
    ASSERT_EQ(::stat((root() + "res/empty.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 0);
    EXPECT_EQ(updater().m_unbound_file_list->size(), 3u);
    EXPECT_EQ(updater().m_install_total, static_cast<int>(pkg.size()));
    EXPECT_EQ(updater().getInstallPercentage(), 100);
}

TEST_F(Packages, DamagedPackagesAreRefused) {
    const std::string good = testsupport::writePackage({pf("res/", "a.txt", "hello")});
    std::string hugeField = good;
    hugeField.replace(0, 5, "9000 ");
    const struct {
        const char* name;
        std::string bytes;
        int rc;
    } cases[] = {
        {"trailing bytes", good + "12345", -2},
        {"path cut short", good.substr(0, 130), -2},
        {"data cut short", good.substr(0, good.size() - 2), -5},
        {"wrong md5", testsupport::writePackage({pf("res/", "w.txt", "hello", testsupport::md5Hex("other"))}),
         -4},
        {"upper-case md5",
         testsupport::writePackage({pf("res/", "u.txt", "hello",
                                       [] {
                                           std::string m = testsupport::md5Hex("hello");
                                           for (char& c : m) c = static_cast<char>(std::toupper(c));
                                           return m;
                                       }())}),
         -4},
        {"path length over 8191", hugeField, -2},
        {"one trailing byte", good + "1", -2},
        {"127 trailing bytes", good + std::string(127, '0'), -2},
        // Each text field may take 8191 bytes (the digest then fails), not 8192.
        {"an MD5 text of 8191 bytes",
         testsupport::writePackage({pf("res/", "l.txt", "x", std::string(8191, 'a'))}), -4},
        {"an MD5 text of 8192 bytes",
         testsupport::writePackage({pf("res/", "l.txt", "x", std::string(8192, 'a'))}), -2},
        {"file name climbs out", testsupport::writePackage({pf("res/", "../../../evil", "x")}), -2},
        {"absolute file name", testsupport::writePackage({pf("res/", "/tmp/evil", "x")}), -2},
        {"dot-dot folder without slash", testsupport::writePackage({pf("res/..", "x", "x")}), -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unbind(c.bytes), c.rc) << c.name;
    }
    EXPECT_FALSE(testsupport::readFile(root() + "res/w.txt").size());
    EXPECT_EQ(updater().unbindRes("", RESOURCE_KIND_PATCH), -1);
    EXPECT_EQ(updater().unbindRes(root() + "missing.pkg", RESOURCE_KIND_PATCH), -1);
    EXPECT_EQ(testsupport::readFile(dir.path() + "/evil"), "");
}

TEST_F(Packages, ChainStartIsFoundForNothingInstalled) {
    CupdateProcess& u = updater();
    u.m_patch_list->push_back(pkgInfo("1.1", "1.2"));
    u.m_patch_list->push_back(pkgInfo("1.0", "1.1"));
    EXPECT_EQ(u.findUpdateInfo("no")->FromVersion, "1.0");
    EXPECT_EQ(u.findUpdateInfo("1.1")->ToVersion, "1.2");
    EXPECT_EQ(u.findUpdateInfo("1.2"), nullptr);
    u.clearData();
    u.m_base_list->push_back(pkgInfo("1.0", "1.1"));
    u.m_base_list->push_back(pkgInfo("1.1", "1.0"));
    EXPECT_EQ(u.findUpdateInfoFromBase("no"), nullptr);
    EXPECT_EQ(u.findUpdateInfoFromBase("1.1")->ToVersion, "1.0");
}

TEST_F(Packages, UpdateVersionChecksTheWholePackageBeforeUnpacking) {
    ship(testsupport::LocalVersion{}, "1");
    ASSERT_EQ(updater().copyLocalVersionToResource(), 0);
    const std::string pkg = testsupport::writePackage({pf("res/", "a.txt", "patched")});
    server.route("/p/ok.pkg", HttpTestServer::file(pkg));
    std::string damaged = pkg;
    damaged[damaged.size() - 1] = 'X';
    server.route("/p/bad.pkg", HttpTestServer::file(damaged));

    std::unique_ptr<_tagUpdateInfo> badInfo(pkgInfo("1.0", "1.1", server.url("/p/bad.pkg"),
                                                    testsupport::md5Hex(pkg), static_cast<int>(pkg.size())));
    _tagUpdateInfo& bad = *badInfo;
    CupdateProcess::setUpdateFileSize(bad.FileSize);
    EXPECT_EQ(updater().updateVersion(&bad, RESOURCE_KIND_PATCH), -2);
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_VERSION);
    EXPECT_EQ(updater().getUpdateResult(), UPDATE_RESULT_ERROR);
    EXPECT_FALSE(testsupport::readFile(root() + "res/a.txt").size());
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "bad.pkg"), 0);  // removed

    _tagUpdateInfo ok = bad;
    ok.PatchFileName = "ok.pkg";
    ok.PatchFile = server.url("/p/ok.pkg");
    ASSERT_EQ(updater().updateVersion(&ok, RESOURCE_KIND_PATCH), 0);
    EXPECT_EQ(testsupport::readFile(root() + "res/a.txt"), "patched");
    EXPECT_EQ(updater().get_local_res_version(), "1.1");
    EXPECT_NE(testsupport::readFile(root() + "localVersion.xml").find("<local_path_res_version>1.1<"),
              std::string::npos);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "ok.pkg"), 0);
    EXPECT_NE(log().find("RIGHT-1- checkResource:name:ok.pkg"), std::string::npos);
}

TEST_F(Packages, FailedDownloadIsTriedFourTimes) {
    std::unique_ptr<_tagUpdateInfo> gone(pkgInfo("1.0", "1.1", server.url("/gone.pkg"), "00", 10));
    EXPECT_EQ(updater().updateVersion(gone.get(), RESOURCE_KIND_PATCH), -1);
    EXPECT_EQ(server.requests().size(), 4u);
    EXPECT_NE(log().find("try download again, 3 time"), std::string::npos);
    EXPECT_EQ(CupdateProcess::getStatusText(), CText::GetText(1116));
}

TEST_F(Packages, FileDigestIsLowerCaseHex) {
    testsupport::writeFile(root() + "f", "abc");
    EXPECT_EQ(CupdateProcess::FileDigest(root() + "f"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CupdateProcess::FileDigest(root() + "missing"), "");
    EXPECT_TRUE(updater().checkResource(root() + "f", "900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_FALSE(updater().checkResource(root() + "f", "900150983CD24FB0D6963F7D28E17F72"));
}

TEST_F(Packages, PathRules) {
    CupdateProcess& u = updater();
    EXPECT_EQ(u.splitPath("..\\..\\build\\res\\ui\\"), "res/ui/");
    EXPECT_EQ(u.splitPath("a/../b/"), "b/");
    EXPECT_EQ(u.splitPath(""), "");
    EXPECT_EQ(u.genRealPath("x\\res\\y\\"), root() + "res/y/");
    CupdateProcess::genPath(root() + "d1/d2/d3/");
    struct stat st;
    EXPECT_EQ(::stat((root() + "d1/d2/d3").c_str(), &st), 0);
    CupdateProcess::genPath(root() + "e1/file");
    EXPECT_NE(::stat((root() + "e1/file").c_str(), &st), 0);
    std::string s = "{a}";
    CupdateProcess::replace_str(s, '{', 0);
    EXPECT_EQ(s, "{a}");
}

}  // namespace

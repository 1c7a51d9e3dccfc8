#include <chrono>
#include <set>

#include "UpdateTestEnv.h"

namespace {

using testsupport::HttpTestServer;

class FileMap : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        updater().m_local_res_path = "res";
        files = {pf("..\\build\\res\\ui\\", "a.png", "AAAAAAAA"),
                 pf("res/ui/", "b.png", std::string(3000, 'b')), pf("res/data/", "c.bin", "cccc"),
                 pf("res/", "empty.txt", "")};
        package = testsupport::writePackage(files);
        map = testsupport::writeFileMap(files);
        server.route("/base/base.pkg", HttpTestServer::file(package));
        server.route("/base/base.map", HttpTestServer::file(map));
    }

    // Installs every file as the base package would.
    void install() {
        testsupport::writeFile(root() + "p.pkg", package);
        ASSERT_EQ(updater().unbindRes(root() + "p.pkg", RESOURCE_KIND_PATCH), 0);
        ::remove((root() + "p.pkg").c_str());
    }

    void addBase(const std::string& from, const std::string& to) {
        _tagUpdateInfo* info = pkgInfo(from, to, server.url("/base/base.pkg"), testsupport::md5Hex(package),
                                       static_cast<int>(package.size()));
        info->mapFile = server.url("/base/base.map");
        info->mapFileName = "base.map";
        info->mapFileMD5 = testsupport::md5Hex(map);
        info->mapFileSize = static_cast<int>(map.size());
        updater().m_base_list->push_back(info);
    }

    // The byte ranges asked of the package.
    std::set<std::string> packageRanges() {
        std::set<std::string> out;
        for (const auto& r : server.requests())
            if (r.target == "/base/base.pkg") out.insert(r.headers.at("range"));
        return out;
    }

    std::vector<testsupport::PackFile> files;
    std::string package, map;
};

TEST_F(FileMap, RepairFetchesOnlyMissingOrDamagedFilesAsRanges) {
    install();
    ::remove((root() + "res/ui/b.png").c_str());                  // missing
    testsupport::writeFile(root() + "res/data/c.bin", "cc");      // wrong length
    testsupport::writeFile(root() + "res/ui/a.png", "XXXXXXXX");  // right length, wrong bytes
    updater().m_local_base_res_version = "3.0";
    addBase("no", "3.0");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(updater().checkMap(), 0);
    // Five threads, each start followed by a second's wait.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    EXPECT_EQ(testsupport::readFile(root() + "res/ui/b.png"), files[1].data);
    EXPECT_EQ(testsupport::readFile(root() + "res/data/c.bin"), "cccc");
    EXPECT_EQ(testsupport::readFile(root() + "res/ui/a.png"), "XXXXXXXX");  // only lengths in normal mode
    EXPECT_EQ(packageRanges().size(), 2u);
    EXPECT_EQ(CupdateProcess::hasDownloadFilesSum(), 3004);
    EXPECT_EQ(testsupport::readFile(root() + "base.map"), map);  // fetched, kept for the next run

    // Repair mode compares digests: now the damaged a.png is fetched, and nothing else.
    server.route("/base/base.map", HttpTestServer::answer(500, "map must not be fetched again"));
    updateGlobal::getInstance()->m_repair = true;
    size_t before = server.requests().size();
    ASSERT_EQ(updater().checkMap(), 0);
    EXPECT_EQ(testsupport::readFile(root() + "res/ui/a.png"), "AAAAAAAA");
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), before + 1);
    const long long first = 128 + files[0].folder.size() + files[0].name.size() + 32;
    EXPECT_EQ(reqs.back().headers["range"],
              "bytes=" + std::to_string(first) + "-" + std::to_string(first + 7));
    EXPECT_FALSE(updateGlobal::getInstance()->m_repair);  // repair mode ends with the step
    EXPECT_FALSE(eng::UserDefault::getInstance()->getBoolForKey("repair", true));
}

TEST_F(FileMap, CheckListFallsBackToTheChainStart) {
    install();
    ::remove((root() + "res/data/c.bin").c_str());
    updater().m_local_base_res_version = "0.5";  // lower than every ToVersion
    addBase("no", "3.0");
    ASSERT_EQ(updater().checkMap(), 0);
    EXPECT_EQ(testsupport::readFile(root() + "res/data/c.bin"), "cccc");
    // The chain start's map is fetched again even when the one on disk matches.
    auto mapFetches = [&] {
        size_t n = 0;
        for (const auto& r : server.requests()) n += r.target == "/base/base.map";
        return n;
    };
    const size_t before = mapFetches();
    ASSERT_EQ(testsupport::readFile(root() + "base.map"), map);
    ASSERT_EQ(updater().checkMap(), 0);
    EXPECT_EQ(mapFetches(), before + 1);
}

TEST_F(FileMap, BadMapsAndFailedFetchesFailTheStep) {
    install();
    updater().m_local_base_res_version = "3.0";
    addBase("no", "3.0");

    // A map that arrives damaged is refused and removed.
    server.route("/base/base.map", HttpTestServer::file(map.substr(0, map.size() - 1) + "!"));
    EXPECT_EQ(updater().checkMap(), -1);
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_VERSION);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "base.map"), 0);

    // A map record cut after 59 bytes of its header: the map check answers -2, the step -1.
    testsupport::writeFile(root() + "short.map", map.substr(0, 59));
    EXPECT_EQ(updater().checkResourceByMap(root() + "short.map", "u"), -2);

    // A map that names a file outside the root.
    testsupport::writeFile(root() + "evil.map", testsupport::writeFileMap({pf("res/", "../../x.txt", "x")}));
    EXPECT_EQ(updater().checkResourceByMap(root() + "evil.map", "u"), -2);
    EXPECT_EQ(CupdateProcess::needDownloadFileCount(), 0u);

    // The package is gone on the server: the fetch fails, the step fails, repair ends anyway.
    server.route("/base/base.map", HttpTestServer::file(map));
    server.route("/base/base.pkg", HttpTestServer::answer(404, "gone"));
    ::remove((root() + "res/ui/b.png").c_str());
    updateGlobal::getInstance()->m_repair = false;
    EXPECT_EQ(updater().checkMap(), -1);
    EXPECT_FALSE(CupdateProcess::isNeedDownloadFileListOk());
    EXPECT_NE(log().find("ERROR-3, download"), std::string::npos);

    // A server that ignores the range sends the whole package: not taken as the file.
    server.route("/base/base.pkg", HttpTestServer::answer(200, package));
    EXPECT_EQ(updater().checkMap(), -1);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "res/ui/b.png"), 0);
}

TEST_F(FileMap, MaxVersionOfAList) {
    std::list<_tagUpdateInfo*> list = {pkgInfo("", "1.2"), pkgInfo("", "1.10"), pkgInfo("", "1.9")};
    EXPECT_EQ(updater().findMaxVersion(&list), "1.10");
    EXPECT_EQ(updater().findMaxVersion(nullptr), "no");
    std::list<_tagUpdateInfo*> empty;
    EXPECT_EQ(updater().findMaxVersion(&empty), "");
    for (auto* p : list) delete p;
}

}  // namespace

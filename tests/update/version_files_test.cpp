#include "UpdateTestEnv.h"

namespace {

using testsupport::LocalVersion;
using testsupport::VersionFile;

class VersionFiles : public UpdateTest {
protected:
    int parse(const std::string& xml) {
        testsupport::writeFile(root() + "v.xml", xml);
        return updater().paraVersionXml(root() + "v.xml");
    }
};

TEST_F(VersionFiles, VersionFileFillsListsLoginNoticesAndTestSection) {
    VersionFile v;
    v.patches = {entry("1.0", "1.1", "http://h/p/a.pkg", "aa", 10), entry("1.1", "1.2", "b.pkg", "bb", 20)};
    v.bases = {entry("no", "3.0", "http://h/b/base.pkg", "cc", 30, "http://h/b/base.map", "dd", 40),
               entry("3.0", "4.0", "http://h/b/base2.pkg", "ee", 50)};
    v.hasApp = true;
    v.appVersion = "5";
    v.appUrl = "app.apk";
    v.appSize = 77;
    v.noticeTitle = "{color=red}T{/color}";
    v.notices = {"", "{b}x", "y"};
    v.bigAppVersion = "4";
    v.testPatches = {entry("", "", "", "", 0)};
    v.legalIps = {"1.2.3.4", ""};
    v.legalUsers = {"4:true"};
    v.legalMachines = {"m1"};
    v.testSize = 99;
    CupdateProcess& u = updater();
    ASSERT_EQ(parse(v.toXml()), 0);

    ASSERT_EQ(u.m_patch_list->size(), 2u);
    EXPECT_EQ(u.m_patch_list->front()->PatchFileName, "a.pkg");
    EXPECT_EQ(u.m_patch_list->back()->PatchFileName, "b.pkg");  // no '/' at all
    EXPECT_EQ(u.m_patch_list->back()->FileSize, 20);
    ASSERT_EQ(u.m_base_list->size(), 2u);
    EXPECT_EQ(u.m_base_list->front()->mapFileName, "base.map");
    EXPECT_EQ(u.m_base_list->front()->mapFileSize, 40);
    EXPECT_EQ(u.m_base_list->back()->mapFileName, "");
    EXPECT_EQ(u.m_base_list->back()->mapFileSize, 0);
    EXPECT_EQ(u.get_last_app_version(), "5");
    EXPECT_EQ(u.m_app_file_name, "app.apk");
    EXPECT_EQ(u.m_app_size, 77);
    EXPECT_EQ(u.get_login_ip(), "10.0.0.1");
    EXPECT_EQ(u.get_login_port(), 7000);
    EXPECT_EQ(u.getNoticeTitle(), "<color=red>T</color>");
    EXPECT_EQ(u.getNoticeList(), (std::vector<std::string>{"<b>x", "y"}));
    EXPECT_EQ(u.m_test_big_app_version, "4");
    EXPECT_EQ(u.m_test_patch_list->size(), 1u);
    EXPECT_EQ(CupdateProcess::m_test_size, 99);
    EXPECT_EQ(u.m_legal_ip_list->size(), 1u);
    EXPECT_TRUE(u.isLegalIp("1.2.3.4"));
    EXPECT_FALSE(u.isLegalIp("1.2.3.5"));
    u.m_local_app_version = "4";
    u.m_client_ip_server_ip = "1.1.1.1";
    EXPECT_TRUE(u.isTestUser(""));
    EXPECT_TRUE(u.isTestMachine("m1"));
    u.m_client_ip_server_ip = "no";
    EXPECT_FALSE(u.isTestUser(""));
    EXPECT_FALSE(u.isTestMachine("m1"));
}

TEST_F(VersionFiles, ReadFailuresGiveTheirCodes) {
    auto without = [](const std::string& xml, const std::string& element) {
        std::string out = xml;
        size_t a = out.find("<" + element + ">");
        size_t b = out.find("</" + element + ">", a);
        out.erase(a, b + element.size() + 3 - a);
        return out;
    };
    VersionFile ok;
    ok.patches = {entry("1.0", "1.1", "a.pkg", "aa", 10)};
    const std::string good = ok.toXml();
    VersionFile emptySize = ok;
    emptySize.patches.push_back(entry("1.1", "1.2", "b.pkg", "bb", 0));
    std::string emptySizeXml = emptySize.toXml();
    emptySizeXml.replace(emptySizeXml.rfind("<FileSize>0</FileSize>"), 22, "<FileSize></FileSize>");
    VersionFile noTest = ok;
    noTest.hasTestTag = false;

    const struct {
        std::string name;
        std::string xml;
        int rc;
    } cases[] = {
        {"empty file", "", -1},
        {"not xml", "<a><b></a>", -1},
        {"no PatchFilePos", without(good, "PatchFilePos"), -2},
        {"no loginSever", without(good, "loginSever"), -3},
        {"no notice title", without(good, "game_notice_title"), -3},
        {"no notice", without(good, "notice"), -3},
        {"no test_tag", noTest.toXml(), -3},
        {"no test_size", without(good, "test_size"), -4},
        {"empty login ip",
         [&] {
             std::string x = good;
             x.replace(x.find("<login_Ip>10.0.0.1</login_Ip>"), 29, "<login_Ip></login_Ip>");
             return x;
         }(),
         -4},
        {"empty patch size", emptySizeXml, -4},
    };
    for (const auto& c : cases) {
        up.reset();
        EXPECT_EQ(parse(c.xml), c.rc) << c.name;
        if (c.name == "empty patch size") {
            EXPECT_EQ(updater().m_patch_list->size(), 1u);
        }
    }
    EXPECT_EQ(updater().paraVersionXml(""), -1);
    EXPECT_EQ(updater().paraVersionXml(root() + "missing.xml"), -1);
}

// A read that fails part way keeps every value it took before the failing element.
TEST_F(VersionFiles, AFailedReadKeepsWhatItReadBeforeTheFault) {
    auto replaced = [](std::string xml, const std::string& from, const std::string& to) {
        xml.replace(xml.find(from), from.size(), to);
        return xml;
    };
    VersionFile v;
    v.noticeTitle = "{b}old news";
    v.testLoginIp = "10.0.0.9";
    v.clientIpServer = "10.0.0.8";
    const std::string good = v.toXml();
    const struct {
        std::string name;
        std::string xml;
        int rc;
        std::string title, testIp, clientIpServer;
    } cases[] = {
        {"no notice message", replaced(good, "<game_notice_message>message</game_notice_message>", ""), -3,
         "<b>old news", "", ""},
        {"empty test port", replaced(good, "<login_Port>7001</login_Port>", "<login_Port></login_Port>"), -4,
         "<b>old news", "10.0.0.9", ""},
        {"empty client address port",
         replaced(good, "<get_client_ip_server_port>0</get_client_ip_server_port>",
                  "<get_client_ip_server_port></get_client_ip_server_port>"),
         -4, "<b>old news", "10.0.0.9", "10.0.0.8"},
    };
    for (const auto& c : cases) {
        up.reset();
        EXPECT_EQ(parse(c.xml), c.rc) << c.name;
        EXPECT_EQ(updater().getNoticeTitle(), c.title) << c.name;
        EXPECT_EQ(updater().m_test_login_ip, c.testIp) << c.name;
        EXPECT_EQ(updater().m_client_ip_server_ip, c.clientIpServer) << c.name;
    }
}

TEST_F(VersionFiles, VersionFileWithoutPackagesReads) {
    VersionFile v;
    v.notices = {""};
    ASSERT_EQ(parse(v.toXml()), 0);
    EXPECT_TRUE(updater().m_patch_list->empty());
    EXPECT_TRUE(updater().m_base_list->empty());
    EXPECT_TRUE(updater().getNoticeList().empty());
}

// The updater lives for the process: a local version read later without the test address
// (a relogin after the file was replaced) goes to the served address, not the old one.
TEST_F(VersionFiles, ALocalVersionWithoutTheTestAddressDropsTheOneReadBefore) {
    LocalVersion local;
    local.testIp = "127.0.0.9";
    local.testPort = 7777;
    const std::string path = root() + "localVersion.xml";
    ASSERT_TRUE(testsupport::writeFile(path, local.toXml()));
    CupdateProcess& u = updater();
    ASSERT_EQ(u.getLocalResVersion(path), 0);
    EXPECT_EQ(u.get_local_test_ip(), "127.0.0.9");
    EXPECT_EQ(u.get_local_test_port(), 7777);
    local.testIp.clear();
    ASSERT_TRUE(testsupport::writeFile(path, local.toXml()));
    ASSERT_EQ(u.getLocalResVersion(path), 0);
    EXPECT_EQ(u.get_local_test_ip(), "");
    EXPECT_EQ(u.get_local_test_port(), 0);
}

TEST_F(VersionFiles, LocalVersionReadWriteAndCopies) {
    LocalVersion local;
    local.baseVersion = "0.5";
    local.versionUrl = "http://h/tolvane_android_ResourceVersion.xml";
    ship(local, "3");
    CupdateProcess& u = updater();
    ASSERT_EQ(u.copyLocalVersionToResource(), 0);
    ASSERT_EQ(u.copyAppVersionToResource(), 0);
    ASSERT_EQ(u.getLocalResVersion(root() + "localVersion.xml"), 0);
    EXPECT_TRUE(u.m_is_update_to_next_base_res);
    EXPECT_EQ(u.m_local_res_path, "res");
    EXPECT_EQ(u.get_local_test_ip(), "");
    ASSERT_EQ(u.getLocalAppVersion(root() + "appVersion.xml"), 0);
    EXPECT_EQ(u.get_local_app_version(), "3");

    // The root's copy is kept once it exists.
    testsupport::writeFile(apk + "localVersion.xml", "changed");
    EXPECT_EQ(u.copyLocalVersionToResource(), 0);
    EXPECT_NE(testsupport::readFile(root() + "localVersion.xml"), "changed");

    u.m_local_res_version = "1.7";
    u.updateLocalVersion("local_path_res_version", "1.7");
    u.updateLocalVersion2();
    EXPECT_EQ(u.getHasCopyRes(), "yes");
    std::string before = testsupport::readFile(root() + "localVersion.xml");
    u.updateLocalVersion("something_else", "x");
    EXPECT_EQ(testsupport::readFile(root() + "localVersion.xml"), before);
    u.change_tag_update_to("2.0");

    CupdateProcess again;
    ASSERT_EQ(again.getLocalResVersion(root() + "localVersion.xml"), 0);
    EXPECT_EQ(again.get_local_res_version(), "1.7");
    EXPECT_EQ(again.getHasCopyRes(), "yes");
    EXPECT_EQ(again.m_update_to, "2.0");

    testsupport::writeFile(root() + "empty.xml", "");
    CupdateProcess::setUpdateError(0);
    EXPECT_EQ(again.getLocalResVersion(root() + "empty.xml"), -1);
    EXPECT_EQ(again.getUpdateErrorCode(), UPDATE_ERROR_COPY_VERSION);
    testsupport::writeFile(root() + "short.xml", "<l><local_base_res_version>1</local_base_res_version></l>");
    EXPECT_EQ(again.getLocalResVersion(root() + "short.xml"), -2);
}

TEST_F(VersionFiles, MissingShippedFileFailsTheCopy) {
    EXPECT_EQ(updater().copyAppVersionToResource(), -1);
    EXPECT_EQ(updater().getUpdateErrorCode(), UPDATE_ERROR_VERSION);
    testsupport::writeFile(apk + "appVersion.xml", "");
    EXPECT_EQ(updater().copyAppVersionToResource(), 0);  // an empty shipped file copies as empty
    EXPECT_TRUE(updater().isOldVersion0621());
}

TEST(CompareVersion, Table) {
    const struct {
        const char* a;
        const char* b;
        int rc;
    } cases[] = {
        {"1.2", "1.2", 2},
        {"1.10", "1.9", 1},
        {"1.2", "1.2.0", 2},
        {"2", "1.9", 1},
        {"1.9", "2", 2},
        {"no", "1.0", 2},
        {"1.0", "no", 1},
        {"1.2.3.4.5.7", "1.2.3.4.5.6", 1},
        {"1.2.3.4.5.6.9", "1.2.3.4.5.6.1", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CupdateProcess::compareVersion(c.a, c.b), c.rc) << c.a << " vs " << c.b;
}

TEST_F(VersionFiles, AppUpdateComparesLeadingNumbers) {
    CupdateProcess& u = updater();
    const struct {
        const char* local;
        const char* last;
        bool update;
    } cases[] = {{"2.9", "3.0", true}, {"3.1", "3.5", false}, {"10", "9", false}, {"", "1", true}};
    for (const auto& c : cases) {
        u.m_local_app_version = c.local;
        u.m_last_app_version = c.last;
        EXPECT_EQ(u.isUpdateApp(), c.update) << c.local << " " << c.last;
    }
}

TEST_F(VersionFiles, AppOfferEndsWithTheVersionFileThatMadeIt) {
    VersionFile v;
    v.hasApp = true;
    v.appVersion = "5";
    v.appUrl = "http://h/app/game.apk";
    v.appSize = 10;
    v.appMd5 = "abc";
    ASSERT_EQ(parse(v.toXml()), 0);
    updater().m_local_app_version = "2";
    EXPECT_TRUE(updater().isUpdateApp());
    updater().clearData();
    v.hasApp = false;
    ASSERT_EQ(parse(v.toXml()), 0);
    EXPECT_FALSE(updater().isUpdateApp());
    EXPECT_EQ(updater().get_last_app_version_url(), "");
    EXPECT_EQ(updater().m_app_md5, "");
}

}  // namespace

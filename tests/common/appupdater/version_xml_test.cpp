#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AppUpdater/VersionXml.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace common_appupdater_version_xml_test {

using namespace UpdateTool;

namespace {

std::string patchXml(const char* tag, const std::string& from, const std::string& to,
                     const std::string& size) {
    return "<" + std::string(tag) + "><FromVersion>" + from + "</FromVersion><ToVersion>" + to +
           "</ToVersion><PatchFile>http://h/" + from + "</PatchFile><PatchFileMD5>m" + from +
           "</PatchFileMD5><FileSize>" + size + "</FileSize></" + tag + ">";
}

std::string versionXml(const std::string& body, bool protocol = true) {
    return "<root><PatchFilePos>pos</PatchFilePos><PatchFilePath>p</PatchFilePath>" + body +
           (protocol ? "<net_protocol_version>7</net_protocol_version>" : "") + "</root>";
}

std::string localXml(const std::string& hasCopy, const std::string& resElement = "local_res_version") {
    return "<root><language>en</language><version_url>http://v</version_url><" + resElement + ">1.2</" +
           resElement +
           "><local_base_res_version>1.0</local_base_res_version><local_res_path>res</local_res_path>"
           "<update_to>no</update_to><has_copy_res>" +
           hasCopy +
           "</has_copy_res><platform_fid>3</platform_fid>"
           "<net_protocol_version>9</net_protocol_version><channel_id>12</channel_id></root>";
}

}  // namespace

TEST(VersionXml, VersionFileListsAreReplacedAndSortedByteWise) {
    testsupport::TempDir dir;
    const std::string path = dir.file("ResourceVersion.xml");
    testsupport::writeFile(
        path, versionXml(patchXml("VersionPatch", "2.0", "2.1", "12abc") +
                         patchXml("VersionPatch", "10.0", "10.1", "abc") +
                         patchXml("VersionPatch", "1.5", "1.6", "5") +
                         "<game_notice_title>{font}T{/font}</game_notice_title>"
                         "<notice><message>a{b}</message></notice><notice><message>c</message></notice>"));
    ResourceVersionInfo info;
    ASSERT_TRUE(loadResourceVersionInfoFromXML(path.c_str(), &info, false));
    std::vector<std::string> order;
    for (const VersionPatch& p : info.patches) order.push_back(p.FromVersion);
    EXPECT_EQ(order, (std::vector<std::string>{"1.5", "10.0", "2.0"}));
    EXPECT_EQ(info.patches.back().FileSize, 12);              // "12abc"
    EXPECT_EQ(std::next(info.patches.begin())->FileSize, 0);  // "abc"
    EXPECT_EQ(info.loginServer.login_Ip, "");                 // no loginSever: empty, still read
    EXPECT_EQ(info.loginServer.login_Port, 0);
    EXPECT_EQ(info.net_protocol_version, 7);
    EXPECT_EQ(info.game_notice_title, "<font>T</font>");
    EXPECT_EQ(info.notices, (std::list<std::string>{"a<b>", "c"}));

    // A second file leaves nothing of the first behind.
    testsupport::writeFile(path, versionXml(patchXml("VersionPatch", "3.0", "3.1", "1")));
    ASSERT_TRUE(loadResourceVersionInfoFromXML(path.c_str(), &info, false));
    ASSERT_EQ(info.patches.size(), 1u);
    EXPECT_EQ(info.patches.front().FromVersion, "3.0");
    EXPECT_TRUE(info.notices.empty());

    testsupport::writeFile(path, versionXml("", false));
    EXPECT_FALSE(loadResourceVersionInfoFromXML(path.c_str(), &info, false));
    testsupport::writeFile(path, "<broken");
    EXPECT_FALSE(loadResourceVersionInfoFromXML(path.c_str(), &info, false));
    EXPECT_FALSE(loadResourceVersionInfoFromXML(nullptr, &info, false));
}

TEST(VersionXml, TestSectionOnlyWhenAsked) {
    testsupport::TempDir dir;
    const std::string path = dir.file("v.xml");
    testsupport::writeFile(
        path, versionXml("<test_tag><big_app_version>4</big_app_version><login_Ip>10.0.0.9</login_Ip>"
                         "<size>77</size>" +
                         patchXml("VersionBase", "b", "c", "1") +
                         "<legal_client_ip_list><legal_client_ip>1.1.1.1</legal_client_ip><legal_client_ip/>"
                         "</legal_client_ip_list></test_tag>"));
    ResourceVersionInfo info;
    ASSERT_TRUE(loadResourceVersionInfoFromXML(path.c_str(), &info, false));
    EXPECT_EQ(info.test.big_app_version, 0);
    ASSERT_TRUE(loadResourceVersionInfoFromXML(path.c_str(), &info, true));
    EXPECT_EQ(info.test.big_app_version, 4);
    EXPECT_EQ(info.test.loginServer.login_Ip, "10.0.0.9");
    EXPECT_EQ(info.test.app.size, 77);
    ASSERT_EQ(info.test.bases.size(), 1u);
    EXPECT_EQ(info.test.legalClientIps, (std::list<std::string>{"1.1.1.1", ""}));
}

TEST(VersionXml, LocalVersionRules) {
    testsupport::TempDir dir;
    const std::string path = dir.file("localVersion.xml");
    const struct {
        std::string xml;
        bool ok, hasCopy;
    } cases[] = {{localXml("YES"), true, true},
                 {localXml("no"), true, false},
                 {localXml("0"), true, false},
                 {localXml("maybe"), false, false},
                 {localXml("yes", "local_path_res_version"), true, true}};
    for (const auto& c : cases) {
        testsupport::writeFile(path, c.xml);
        LocalResVersionInfo info;
        EXPECT_EQ(getResVersionFromXML(path.c_str(), &info), c.ok) << c.xml;
        EXPECT_EQ(info.has_copy_res, c.hasCopy) << c.xml;
        EXPECT_EQ(info.local_res_version, "1.2");
        if (c.ok) {
            EXPECT_EQ(info.platform_fid, 3);
            EXPECT_EQ(info.channel_id, 12);
            EXPECT_EQ(info.language, "en");
        }
    }
    testsupport::writeFile(path, "<root><language>en</language></root>");
    LocalResVersionInfo info;
    EXPECT_FALSE(getResVersionFromXML(path.c_str(), &info));
    EXPECT_EQ(info.language, "en");

    int version = -1;
    testsupport::writeFile(dir.file("appVersion.xml"),
                           "<root><app_local_version>31</app_local_version></root>");
    EXPECT_TRUE(getAppVersionFromXML(dir.file("appVersion.xml").c_str(), &version));
    EXPECT_EQ(version, 31);
    testsupport::writeFile(dir.file("appVersion.xml"), "<root/>");
    EXPECT_FALSE(getAppVersionFromXML(dir.file("appVersion.xml").c_str(), &version));
    EXPECT_EQ(version, 0);
    EXPECT_FALSE(getAppVersionFromXML(dir.file("none.xml").c_str(), &version));
}

TEST(VersionXml, RewriteKeepsTheOldFileUntilTheNewOneIsSaved) {
    testsupport::TempDir dir;
    const std::string path = dir.file("localVersion.xml");
    testsupport::writeFile(path, localXml("yes"));
    ASSERT_TRUE(updateToXML(path.c_str(), {{"local_res_version", "1.3"}, {"extra", "x"}}, false));
    LocalResVersionInfo info;
    ASSERT_TRUE(getResVersionFromXML(path.c_str(), &info));
    EXPECT_EQ(info.local_res_version, "1.3");
    std::string text = testsupport::readFile(path);
    EXPECT_EQ(text.find("<extra>"), std::string::npos);
    EXPECT_EQ(testsupport::readFile(path + ".back"), "");  // backup removed
    EXPECT_EQ(testsupport::readFile(path + ".tmp"), "");

    ASSERT_TRUE(updateToXML(path.c_str(), {{"extra", "x"}}, true));
    text = testsupport::readFile(path);
    EXPECT_LT(text.find("<channel_id>"), text.find("<extra>x</extra>"));

    // An empty element takes the value instead of getting a second, ignored twin.
    testsupport::writeFile(path, "<root><update_to></update_to></root>");
    ASSERT_TRUE(updateToXML(path.c_str(), {{"update_to", "1.5"}}, true));
    text = testsupport::readFile(path);
    EXPECT_NE(text.find("<update_to>1.5</update_to>"), std::string::npos) << text;
    EXPECT_EQ(text.find("<update_to>"), text.rfind("<update_to>")) << text;  // only one

    EXPECT_FALSE(updateToXML(path.c_str(), {}, true));
    EXPECT_FALSE(updateToXML(dir.file("missing.xml").c_str(), {{"a", "b"}}, true));
    testsupport::writeFile(path, "<broken");
    EXPECT_FALSE(updateToXML(path.c_str(), {{"a", "b"}}, true));
    EXPECT_EQ(testsupport::readFile(path), "<broken");
}

}  // namespace common_appupdater_version_xml_test

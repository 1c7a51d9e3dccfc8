#pragma once
// Writers of the updater's files for tests: bound resource packages, their file maps, the
// update service's version file and the local version files.
//
//   std::vector<testsupport::PackFile> files = {{"..\\build\\res\\ui\\", "a.png", "bytes"}};
//   std::string pkg = testsupport::writePackage(files);
//   std::string map = testsupport::writeFileMap(files);

#include <string>
#include <vector>

namespace testsupport {

// One record of a package. An empty md5 is filled with the digest of data; set it to damage
// a record on purpose.
struct PackFile {
    std::string folder;  // as the package builder wrote it, ending in a separator
    std::string name;
    std::string data;
    std::string md5;
};

std::string md5Hex(const std::string& bytes);

// A package: records of a 128-byte header (four 32-byte ASCII decimal lengths), folder, name,
// MD5 text and data.
std::string writePackage(const std::vector<PackFile>& files);
// The file map of that package: 60-byte headers of six 10-byte decimal fields, path, name, MD5.
std::string writeFileMap(const std::vector<PackFile>& files);

struct PackageEntry {
    std::string from, to, url, md5;
    int size = 0;
    std::string mapUrl, mapMd5;  // base packages; empty: no map elements
    int mapSize = 0;
};

// The update service's version file.
struct VersionFile {
    std::vector<PackageEntry> patches;
    std::vector<PackageEntry> bases;
    bool hasApp = false;
    std::string appVersion, appUrl, appMd5;
    int appSize = 0;
    std::string loginIp = "10.0.0.1";
    int loginPort = 7000;
    std::string
        loginPortText;  // written instead of loginPort when set (a placeholder such as "@LOGIN_PORT@")
    std::string noticeTitle = "title";
    std::string noticeMessage = "message";
    std::vector<std::string> notices = {"notice one"};
    bool hasTestTag = true;
    std::string bigAppVersion, smallAppVersion;
    std::string testLoginIp = "10.0.0.2";
    int testLoginPort = 7001;
    std::string testLoginPortText;  // written instead of testLoginPort when set
    std::string clientIpServer = "no";
    int clientIpPort = 0;
    std::string testAppUrl, testAppVersion;
    int testSize = 0;
    std::vector<PackageEntry> testPatches, testBases;
    std::vector<std::string> legalIps, legalUsers, legalMachines;
    std::string extraXml;  // more elements of the root, written last as they stand

    std::string toXml() const;
};

struct LocalVersion {
    std::string baseVersion = "3.0";
    std::string patchVersion = "1.0";
    std::string resPath = "res";
    std::string versionUrl;
    std::string updateTo = "no";
    std::string hasCopyRes = "yes";
    std::string netProtocol = "1";
    std::string testIp;  // empty: no element
    int testPort = 0;
    std::string extraXml;  // more elements of the root, written last as they stand

    std::string toXml() const;
};

std::string appVersionXml(const std::string& code);

}  // namespace testsupport

#pragma once
// A storage folder, an app package folder with the shipped version files, and the platform
// values the updater reads, for one test.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "common/CText.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "support/UpdateFixtures.h"
#include "update/updateGlobal.h"
#include "update/updateProcess.h"

inline testsupport::PackFile pf(std::string folder, std::string name, std::string data,
                                std::string md5 = "") {
    testsupport::PackFile f;
    f.folder = std::move(folder);
    f.name = std::move(name);
    f.data = std::move(data);
    f.md5 = std::move(md5);
    return f;
}

inline testsupport::PackageEntry entry(std::string from, std::string to, std::string url, std::string md5,
                                       int size, std::string mapUrl = "", std::string mapMd5 = "",
                                       int mapSize = 0) {
    testsupport::PackageEntry e;
    e.from = std::move(from);
    e.to = std::move(to);
    e.url = std::move(url);
    e.md5 = std::move(md5);
    e.size = size;
    e.mapUrl = std::move(mapUrl);
    e.mapMd5 = std::move(mapMd5);
    e.mapSize = mapSize;
    return e;
}

inline _tagUpdateInfo* pkgInfo(std::string from, std::string to, std::string url = "", std::string md5 = "",
                               int size = 0) {
    auto* i = new _tagUpdateInfo;
    i->FromVersion = std::move(from);
    i->ToVersion = std::move(to);
    i->PatchFileName = updateFileNameOfUrl(url);
    i->PatchFile = std::move(url);
    i->PatchFileMD5 = std::move(md5);
    i->FileSize = size;
    return i;
}

class UpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdcard = dir.path() + "/sdcard";
        apk = dir.path() + "/apk/";
        testsupport::writeFile(apk + ".keep", "");
        testsupport::writeFile(sdcard + "/.keep", "");
        updateGlobal* g = updateGlobal::getInstance();
        g->set_sdCardPath_android(sdcard);
        g->m_platform_suffix.clear();
        g->m_sdcard_space = 100000;
        g->m_sdcard_space_ready = true;
        g->m_repair = false;
        eng::FileUtils* files = eng::FileUtils::getInstance();
        files->setResourceRoot(apk);
        files->setReadFromApp(false);
        CupdateProcess::setUpdateFileSize(-1);
        CupdateProcess::setDownloadedUpdateFileSize(0);
        CupdateProcess::setInsatllPercentage(0);
        CupdateProcess::openSignal = false;
        ASSERT_TRUE(server.start());
    }

    void TearDown() override {
        up.reset();
        server.stop();
        updateGlobal::getInstance()->set_sdCardPath_android("");
        eng::FileUtils::getInstance()->setResourceRoot("");
    }

    // The updater, made after the storage values are in place.
    CupdateProcess& updater() {
        if (!up) up = std::make_unique<CupdateProcess>();
        return *up;
    }
    std::string root() { return updater().getResRoot(); }
    std::string log() { return testsupport::readFile(root() + "updateReslog.txt"); }

    // Ships the two version files in the app package.
    void ship(const testsupport::LocalVersion& local, const std::string& appCode) {
        testsupport::writeFile(apk + "localVersion.xml", local.toXml());
        testsupport::writeFile(apk + "appVersion.xml", testsupport::appVersionXml(appCode));
    }

    testsupport::TempDir dir;
    std::string sdcard;
    std::string apk;
    testsupport::HttpTestServer server;
    std::unique_ptr<CupdateProcess> up;
};

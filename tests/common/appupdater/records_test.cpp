#include <gtest/gtest.h>

#include "common/AppUpdater/UpdateDefine.h"

using namespace UpdateTool;

TEST(UpdateRecords, EnumerationValuesAreTheStoredNumbers) {
    struct Case {
        int value, expected;
    } cases[] = {
        {PROGRESS_NONE, 0},
        {PROGRESS_COPY_RES_BEGIN, 1},
        {PROGRESS_COPY_LOCAL_VERSION_END, 6},
        {PROGRESS_DOWNLOAD_VERSION_BEGIN, 7},
        {PROGRESS_READ_LOCAL_VERSION_END, 14},
        {PROGRESS_DOWNLOAD_APP_BEGIN, 15},
        {PROGRESS_INSTALL_APP_BEGIN, 17},
        {PROGRESS_INSTALL_APP_END, 18},
        {PROGRESS_DOWNLOAD_BASE_BEGIN, 19},
        {PROGRESS_UNPACK_BASE_END, 22},
        {PROGRESS_DOWNLOAD_PATCH_BEGIN, 23},
        {PROGRESS_UNPACK_PATCH_END, 26},
        {PROGRESS_FINISHED, 27},
        {ERROR_NONE, 0},
        {ERROR_NO_SDCARD, 1},
        {ERROR_COPY_FAILED, 2},
        {ERROR_DISK_SPACE, 3},
        {ERROR_DOWNLOAD_FAILED, 4},
        {ERROR_MD5_MISMATCH, 5},
        {ERROR_WRITE_VERSION_FAILED, 6},
        {CONFIRM_INSTALL_APP, 1},
        {CONFIRM_START_UPDATE, 2},
        {CONFIRM_STEP_FAILED, 3},
        {CONFIRM_VALUE_NONE, 0},
        {CONFIRM_VALUE_CONTINUE, 1},
        {CONFIRM_VALUE_YES, 2},
        {CONFIRM_VALUE_NO, 3},
        {CONFIRM_VALUE_RETRY, 4},
        {CONFIRM_VALUE_SKIP, 5},
        {PATCH_TYPE_NONE, 0},
        {PATCH_TYPE_PATCH, 1},
        {PATCH_TYPE_BASE, 2},
        {USER_PURPOSE_NONE, 0},
        {USER_PURPOSE_NEXT_BASE_RES, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected);
}

TEST(UpdateRecords, RecordsStartEmpty) {
    LocalResVersionInfo local;
    EXPECT_TRUE(local.version_url.empty() && local.local_res_version.empty() &&
                local.local_base_res_version.empty() && local.local_res_path.empty() &&
                local.update_to.empty() && local.language.empty());
    EXPECT_FALSE(local.has_copy_res);
    EXPECT_EQ(local.platform_fid + local.net_protocol_version + local.channel_id, 0);

    ResourceVersionInfo remote;
    EXPECT_TRUE(remote.bases.empty() && remote.patches.empty() && remote.notices.empty());
    EXPECT_EQ(remote.latestApp.Version, 0);
    EXPECT_EQ(remote.latestApp.size, 0);
    EXPECT_EQ(remote.loginServer.login_Port, 0);
    EXPECT_EQ(remote.net_protocol_version, 0);
    EXPECT_EQ(remote.test.big_app_version + remote.test.small_app_version, 0);
    EXPECT_TRUE(remote.test.legalClientIps.empty() && remote.test.legalClientUsers.empty() &&
                remote.test.legalClientMachines.empty() && remote.test.patches.empty());

    VersionPatch p;
    EXPECT_EQ(p.FileSize, 0);
    EXPECT_TRUE(p.FromVersion.empty() && p.ToVersion.empty() && p.PatchFile.empty() &&
                p.PatchFileMD5.empty());
}

TEST(UpdateRecords, PackagesCompareAndSortByTheirFromVersion) {
    VersionPatch a{"1.0", "1.1", "http://h/a.zip", "abc", 10};
    VersionPatch b{"1.1", "1.2", "http://h/b.zip", "def", 20};
    EXPECT_TRUE(a == std::string("1.0"));
    EXPECT_FALSE(a == std::string("1.0 "));
    EXPECT_FALSE(a == std::string("1.1"));
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    // Byte-wise order: "1.10" comes before "1.9".
    VersionPatch ten{"1.10", "", "", "", 0}, nine{"1.9", "", "", "", 0};
    EXPECT_TRUE(ten < nine);

    std::list<VersionPatch> list{b, nine, a, ten};
    list.sort();
    std::vector<std::string> order;
    for (const auto& p : list) order.push_back(p.FromVersion);
    EXPECT_EQ(order, (std::vector<std::string>{"1.0", "1.1", "1.10", "1.9"}));

    VersionPatch copy = b;
    EXPECT_EQ(copy.ToVersion, "1.2");
    EXPECT_EQ(copy.PatchFile, "http://h/b.zip");
    EXPECT_EQ(copy.PatchFileMD5, "def");
    EXPECT_EQ(copy.FileSize, 20);
}

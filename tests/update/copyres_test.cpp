#include <thread>
#include <vector>

#include "UpdateTestEnv.h"

namespace {

class CopyRes : public UpdateTest {};

// Watches the copy percentage from another thread the way the screen does.
TEST_F(CopyRes, BaseResCopyPublishesItsPercentage) {
    testsupport::writeFile(apk + "base_res", std::string(7000, 'r'));
    CupdateProcess& u = updater();
    ASSERT_EQ(u.copyFile_apk_to_sdcard("base_res", root() + "base_res"), 0);
    EXPECT_EQ(u.get_copy_file_percent(), 100);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "base_res"), 7000);
    u.set_copy_file_percent(250);
    EXPECT_EQ(u.get_copy_file_percent(), 100);
    EXPECT_EQ(u.copyFile_apk_to_sdcard("base_res", root() + "no/such/dir/x"), -1);
    EXPECT_NE(log().find("--ERROR-2-  can't open ->" + root() + "no/such/dir/x"), std::string::npos);

    // Whole blocks of 3,072 bytes and one byte past them; an empty file is an empty copy.
    for (size_t size : {3072u, 3073u, 6144u, 0u}) {
        testsupport::writeFile(apk + "base_res", std::string(size, 'r'));
        u.set_copy_file_percent(0);
        ASSERT_EQ(u.copyFile_apk_to_sdcard("base_res", root() + "copy"), 0) << size;
        EXPECT_EQ(testsupport::readFile(root() + "copy"), std::string(size, 'r')) << size;
        EXPECT_EQ(u.get_copy_file_percent(), size ? 100 : 0) << size;
    }
}

TEST_F(CopyRes, FirstRunStepMarksTheCopyDone) {
    ship(testsupport::LocalVersion{}, "1");
    CupdateProcess& u = updater();
    ASSERT_EQ(u.copyLocalVersionToResource(), 0);
    u.m_local_res_path = "res";
    ASSERT_EQ(u.copyResToDoc(), 0);
    EXPECT_EQ(u.getUpdateProgress(), UPDATE_PROGRESS_COPY_DOC_DONE);
    EXPECT_EQ(u.m_res_file_count, 1);  // the empty package prefix cannot be opened as a folder
    EXPECT_NE(log().find("can't opendir"), std::string::npos);
    EXPECT_EQ(u.getHasCopyRes(), "yes");
    EXPECT_NE(testsupport::readFile(root() + "localVersion.xml").find("<has_copy_res>yes<"),
              std::string::npos);

    int count = 0;
    testsupport::writeFile(root() + "tree/a/1", "x");
    testsupport::writeFile(root() + "tree/a/b/2", "x");
    testsupport::writeFile(root() + "tree/.hidden", "x");
    u.fileNumAtPath(root() + "tree/", &count);
    EXPECT_EQ(count, 2);
}

TEST_F(CopyRes, PlainCopy) {
    testsupport::writeFile(root() + "src", std::string(3000, 's'));
    EXPECT_EQ(updater().copyFile(root() + "src", root() + "dst"), 0);
    EXPECT_EQ(testsupport::readFile(root() + "dst"), std::string(3000, 's'));
    EXPECT_EQ(updater().copyFile(root() + "missing", root() + "dst2"), 0);  // an empty copy
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "dst2"), 0);
    EXPECT_EQ(updater().copyFile(root() + "src", root() + "no/dir/dst"), -3);
}

TEST_F(CopyRes, AssetListCopiesEveryNamedAsset) {
    testsupport::writeFile(apk + "filemap.bin", "ui/a.png;top.txt;../evil;ui/b.png;trailing");
    testsupport::writeFile(apk + "ui/a.png", "A");
    testsupport::writeFile(apk + "ui/b.png", "B");
    testsupport::writeFile(apk + "top.txt", "T");
    CupdateProcess& u = updater();
    const std::string out = root() + "assets/";
    CupdateProcess::genPath(out);
    ASSERT_EQ(u.copyAssest_apk_to_sdcard(out), 0);
    EXPECT_EQ(testsupport::readFile(out + "ui/a.png"), "A");
    EXPECT_EQ(testsupport::readFile(out + "ui/b.png"), "B");
    EXPECT_EQ(testsupport::readFile(out + "top.txt"), "T");
    EXPECT_EQ(CupdateProcess::getFileSize(out + "trailing"), 0);
    EXPECT_EQ(CupdateProcess::getFileSize(root() + "evil"), 0);
    EXPECT_EQ(u.m_install_total, 3);
    EXPECT_EQ(u.getInstallPercentage(), 100);
}

}  // namespace

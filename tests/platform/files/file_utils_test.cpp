/*
 * Checks how file names become paths and how reads treat disk files, members of an app package and
 * members of a named zip. The fixture starts each test with a new FileUtils singleton whose
 * writable path is a temporary folder; the tests then set the resource root, the package and the
 * read-from-app switch, which together decide where a name leads. Misses are remembered between
 * calls, so the order of lookups, writes and setting changes is part of what is tested. Out values
 * are often preset so that a failed read can be seen to clear them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"
#include "support/TempDir.h"
#include "support/ZipWriter.h"

using eng::FileUtils;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // Destroying first drops the root, package, switch and remembered misses an earlier test may
    // have left in the shared instance.
    void SetUp() override {
        FileUtils::destroyInstance();
        fu = FileUtils::getInstance();
        fu->setWritablePath(tmp.path());
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    std::string read(const std::string& name, bool* found = nullptr) {
        // Preset to 99 so that a 0 after a failed read must have come from getFileData. The buffer
        // belongs to the caller and is freed with delete[], which the array form of unique_ptr
        // does.
        unsigned long size = 99;
        std::unique_ptr<unsigned char[]> data(fu->getFileData(name, "rb", &size));
        // A missing file and an empty one both return an empty string; only this flag tells them
        // apart.
        if (found) *found = data != nullptr;
        if (!data) {
            EXPECT_EQ(size, 0u);
            return {};
        }
        return std::string(reinterpret_cast<char*>(data.get()), size);
    }

    TempDir tmp;
    FileUtils* fu = nullptr;
};

TEST_F(FileUtilsTest, WritablePathEndsWithSlash) {
    fu->setWritablePath(tmp.path() + "/data");
    EXPECT_EQ(fu->getWritablePath(), tmp.path() + "/data/");
    fu->setWritablePath(tmp.path() + "/data/");
    EXPECT_EQ(fu->getWritablePath(), tmp.path() + "/data/");
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    // A relative path is taken from the process's working directory and made absolute.
    fu->setWritablePath("rel/dir");
    EXPECT_EQ(fu->getWritablePath(), std::string(cwd) + "/rel/dir/");
}

TEST_F(FileUtilsTest, NamesResolveAgainstRootOrPackage) {
    std::string zip = tmp.file("app.apk");
    ASSERT_TRUE(testsupport::writeZip(zip, {{"assets/a.txt", "x"}}));
    const std::string w = tmp.path() + "/";
    struct Case {
        const char* root;
        bool package, fromApp;
        const char* name;
        std::string expected;
    } cases[] = {
        {"", false, false, "UI/a.ui", w + "UI/a.ui"},
        {"zorawen/res", false, false, "UI/a.ui", w + "zorawen/res/UI/a.ui"},
        {"/opt/res/", false, false, "UI/a.ui", "/opt/res/UI/a.ui"},
        {"/opt/res", false, true, "UI/a.ui", "/opt/res/UI/a.ui"},  // switch without a package
        {"/opt/res", true, true, "UI/a.ui", "assets/UI/a.ui"},
        {"/opt/res", true, false, "UI/a.ui", "/opt/res/UI/a.ui"},
        {"/opt/res", true, false, "assets/a.txt", "assets/a.txt"},
        {"/opt/res", true, true, "assets/a.txt", "assets/a.txt"},
        {"/opt/res", true, true, "/abs/file", "/abs/file"},
        {"/opt/res", false, false, "", ""},
    };
    for (const auto& c : cases) {
        fu->setResourceRoot(c.root);
        // An empty name removes the package of the previous row and counts as success.
        ASSERT_EQ(fu->setAppPackage(c.package ? zip : ""), true);
        fu->setReadFromApp(c.fromApp);
        // Resolving works on the name alone: the zip has no UI/a.ui, yet with package and switch
        // on the name becomes assets/UI/a.ui. A relative root goes below the writable path, an
        // absolute one replaces it, and the rows whose names start with assets/ or a slash keep
        // them as they are.
        EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected)
            << c.root << " package=" << c.package << " app=" << c.fromApp << " " << c.name;
        // Resolving is idempotent: reads may get either form.
        EXPECT_EQ(fu->fullPathForFilename(fu->fullPathForFilename(c.name)), c.expected);
    }
}

TEST_F(FileUtilsTest, DiskReadsMissingEmptyAndDirectory) {
    fu->setResourceRoot(tmp.path() + "/res");
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    ASSERT_TRUE(writeFile(tmp.file("res/Data/a.bin"), std::string("\0\1\2abc", 6)));
    ASSERT_TRUE(writeFile(tmp.file("res/empty.bin"), ""));
    bool found = false;
    EXPECT_EQ(read("Data/a.bin", &found), std::string("\0\1\2abc", 6));
    EXPECT_TRUE(found);
    EXPECT_TRUE(fu->isFileExist("Data/a.bin"));
    EXPECT_TRUE(fu->isFileExist(tmp.file("res/Data/a.bin")));

    // An empty file is there: a buffer of size 0, not null.
    EXPECT_EQ(read("empty.bin", &found), "");
    EXPECT_TRUE(found);
    std::vector<unsigned char> v{1, 2};
    EXPECT_TRUE(fu->getFileBytes("empty.bin", v));
    EXPECT_TRUE(v.empty());

    // Data is a folder that exists under the root, but it counts as no file; the empty name is a
    // miss as well.
    for (const char* name : {"missing.bin", "Data", ""}) {
        read(name, &found);
        EXPECT_FALSE(found) << name;
        EXPECT_FALSE(fu->isFileExist(name)) << name;
        EXPECT_FALSE(fu->getFileBytes(name, v)) << name;
    }
    // A null size pointer is allowed.
    delete[] fu->getFileData("Data/a.bin", "rb", nullptr);
}

TEST_F(FileUtilsTest, ReadsFromAppPackage) {
    std::string big(200000, 'q');
    // Changing each seventh byte, zeros and high values included, makes truncation or a text
    // conversion of the large member show up in the comparison.
    for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i);
    std::string zip = tmp.file("app.apk");
    ASSERT_TRUE(testsupport::writeZip(zip, {{"assets/UI/main.ui", big},
                                            {"assets/stored.txt", "plain bytes", false},
                                            {"assets/empty", ""},
                                            {"classes.dex", "dex"}}));
    ASSERT_TRUE(fu->setAppPackage(zip));
    fu->setResourceRoot(tmp.path() + "/res");
    fu->setReadFromApp(true);

    bool found = false;
    EXPECT_EQ(read("UI/main.ui", &found), big);
    EXPECT_EQ(read("stored.txt"), "plain bytes");
    EXPECT_EQ(read("assets/stored.txt"), "plain bytes");
    EXPECT_EQ(read("empty", &found), "");
    EXPECT_TRUE(found);
    EXPECT_TRUE(fu->isFileExist("UI/main.ui"));
    EXPECT_EQ(fu->getFileBytes("UI/main.ui").size(), big.size());

    // Missing members and members outside assets/ (names differing in case: below).
    for (const char* name : {"UI/none.ui", "classes.dex", "UI"}) {
        // classes.dex resolves to assets/classes.dex, which the zip lacks, so the top-level member
        // stays out of reach. UI is only the start of a member's name and not a member.
        read(name, &found);
        EXPECT_FALSE(found) << name;
        EXPECT_FALSE(fu->isFileExist(name)) << name;
    }

    // With the switch off, the same name comes from the disk root.
    fu->setReadFromApp(false);
    EXPECT_FALSE(fu->isFileExist("UI/main.ui"));
    // The check above recorded a miss for this path. The fixture's writeFile announces the file;
    // without that the next read would still answer from the miss.
    ASSERT_TRUE(writeFile(tmp.file("res/UI/main.ui"), "disk"));
    EXPECT_EQ(read("UI/main.ui"), "disk");
    // Explicit package names still reach the package.
    EXPECT_EQ(read("assets/stored.txt"), "plain bytes");
}

TEST_F(FileUtilsTest, NamesWithBackslashesOrAnotherCaseFindTheFile) {
    fu->setResourceRoot(tmp.path() + "/res");
    ASSERT_TRUE(writeFile(tmp.file("res/Icon/SkillIcon/s1.png"), "disk icon"));
    ASSERT_TRUE(writeFile(tmp.file("res/Icon/SkillIcon/S2.png"), "upper"));
    std::string zip = tmp.file("app.apk");
    ASSERT_TRUE(testsupport::writeZip(zip, {{"assets/Icon/ItemIcon/i7.png", "package icon"}}));
    struct Case {
        bool fromPackage;
        const char* name;
        const char* content;  // null: not found
    } cases[] = {
        {false, "Icon\\SkillIcon\\s1.png", "disk icon"}, {false, "icon/skillicon/S1.PNG", "disk icon"},
        {false, "ICON\\SKILLICON\\s2.png", "upper"},     {false, "Icon/SkillIcon/s3.png", nullptr},
        {false, "Icon/Other/s1.png", nullptr},           {true, "Icon\\ItemIcon\\i7.png", "package icon"},
        {true, "icon/itemicon/I7.png", "package icon"},  {true, "Icon/ItemIcon/i8.png", nullptr},
    };
    for (const Case& c : cases) {
        // Disk rows run with no package and the switch off, so each row can find its file in one
        // place only.
        ASSERT_TRUE(fu->setAppPackage(c.fromPackage ? zip : ""));
        fu->setReadFromApp(c.fromPackage);
        bool found = false;
        const std::string got = read(c.name, &found);
        EXPECT_EQ(found, c.content != nullptr) << c.name;
        EXPECT_EQ(fu->isFileExist(c.name), c.content != nullptr) << c.name;
        if (c.content) {
            EXPECT_EQ(got, c.content) << c.name;
        }
    }
}

// Folder listings behind the case fallback are kept, but a file added later is still found.
TEST_F(FileUtilsTest, AnotherCaseFindsAFileAddedAfterAMiss) {
    fu->setResourceRoot(tmp.path() + "/res");
    ASSERT_TRUE(writeFile(tmp.file("res/Sprite/monster/m1_0.pvr.gz"), "one"));
    EXPECT_FALSE(fu->isFileExist("sprite/MONSTER/m2_0.pvr.gz"));
    // The second call meets the remembered miss and the kept folder listing, and must give the
    // same answer.
    EXPECT_FALSE(fu->isFileExist("sprite/MONSTER/m2_0.pvr.gz"));
    EXPECT_EQ(read("sprite/MONSTER/M1_0.pvr.gz"), "one");
    ASSERT_TRUE(writeFile(tmp.file("res/Sprite/monster/m2_0.pvr.gz"), "two"));
    EXPECT_EQ(read("sprite/MONSTER/m2_0.pvr.gz"), "two");
    // Deleted without an announcement: a listing kept from the read above may still hold the name,
    // so a hit there must not count as proof that the file exists.
    ASSERT_EQ(::unlink(tmp.file("res/Sprite/monster/m1_0.pvr.gz").c_str()), 0);
    EXPECT_FALSE(fu->isFileExist("sprite/MONSTER/M1_0.pvr.gz"));
}

// A missing name is looked for once: a file that appears unannounced stays unseen (by every
// reader, and by the path fullPathForFilename gave) until a writer says it wrote a file or the
// places names resolve against change. (The fixture writer announces its files.)
TEST_F(FileUtilsTest, AMissIsRememberedUntilAWriteOrAPlaceChanges) {
    const std::string root = tmp.path() + "/res";
    const std::string file = tmp.file("res/Font/9.fnt");
    // The root and writable path setters are given the values already in effect, which shows that
    // the call itself forgets the misses, whether or not the value differs.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a file written", [&] { FileUtils::noteFileWritten(file); }},
        {"the resource root", [&] { fu->setResourceRoot(root); }},
        {"the writable path", [&] { fu->setWritablePath(tmp.path()); }},
        {"the package", [&] { fu->setAppPackage(""); }},
        {"the read-from-app switch", [&] { fu->setReadFromApp(false); }},
    };
    for (const auto& [what, change] : changes) {
        fu->setResourceRoot(root);
        std::filesystem::create_directories(tmp.file("res/Font"));
        ::unlink(file.c_str());
        // Taken before the miss, so the loop can check that the short name and its full path share
        // one remembered answer.
        const std::string full = fu->fullPathForFilename("Font/9.fnt");
        EXPECT_FALSE(fu->isFileExist("Font/9.fnt")) << what;
        {
            // Written with a plain stream because writeFile would announce the file and end the
            // miss.
            std::ofstream out(file);  // another process: nobody says so
            out << "font";
        }
        EXPECT_TRUE(fu->isKnownMissing("Font/9.fnt")) << what;
        EXPECT_TRUE(fu->isKnownMissing(full)) << what;
        EXPECT_FALSE(fu->isFileExist("Font/9.fnt")) << what;
        EXPECT_FALSE(fu->isFileExist(full)) << what;
        bool found = true;
        read("Font/9.fnt", &found);
        EXPECT_FALSE(found) << what;
        std::vector<unsigned char> v;
        EXPECT_FALSE(fu->getFileBytes(full, v)) << what;
        change();
        EXPECT_FALSE(fu->isKnownMissing("Font/9.fnt")) << what;
        EXPECT_TRUE(fu->isFileExist("Font/9.fnt")) << what;
        EXPECT_EQ(read("Font/9.fnt"), "font") << what;
    }
    // A name that exists is never remembered as missing.
    EXPECT_FALSE(fu->isKnownMissing("Font/9.fnt"));
}

TEST_F(FileUtilsTest, MemberOfAnyZip) {
    std::string zip = tmp.file("pack.zip");
    ASSERT_TRUE(testsupport::writeZip(zip, {{"dir/File.txt", "hello"}, {"empty", ""}}));
    unsigned long size = 7;
    std::unique_ptr<unsigned char[]> d(fu->getFileDataFromZip(zip, "dir/File.txt", &size));
    ASSERT_TRUE(d);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(d.get()), size), "hello");
    d.reset(fu->getFileDataFromZip(zip, "empty", &size));
    EXPECT_TRUE(d);
    EXPECT_EQ(size, 0u);

    struct Case {
        std::string zip, member;
    } misses[] = {
        {zip, "dir/file.txt"}, {zip, "nothing"}, {zip, ""}, {tmp.file("none.zip"), "empty"}, {"", "x"}};
    // Member names must match exactly here: dir/file.txt misses dir/File.txt, unlike the disk and
    // package lookups, which fall back to another case.
    for (const auto& c : misses) {
        size = 7;
        d.reset(fu->getFileDataFromZip(c.zip, c.member, &size));
        EXPECT_FALSE(d) << c.zip << " " << c.member;
        EXPECT_EQ(size, 0u);
    }
}

// Damaged archives give errors: no package, no data, no crash.
TEST_F(FileUtilsTest, DamagedZips) {
    std::string good = tmp.file("good.zip");
    std::string payload(5000, 'z');
    // Stored without compression, these bytes stand unchanged in the archive, which lets the
    // search below find them.
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>('a' + i % 23);
    ASSERT_TRUE(testsupport::writeZip(good, {{"assets/a.txt", payload, false}, {"assets/b.txt", "bbb"}}));
    std::string bytes = testsupport::readFile(good);
    ASSERT_FALSE(bytes.empty());

    // Not a zip at all, and a zip cut short (its directory is gone).
    for (const std::string& junk :
         {std::string("this is not a zip file"), bytes.substr(0, bytes.size() / 2), std::string()}) {
        std::string p = tmp.file("junk.zip");
        ASSERT_TRUE(writeFile(p, junk));
        EXPECT_FALSE(fu->setAppPackage(p));
        EXPECT_FALSE(fu->hasAppPackage());
        // The rejected file must leave no package behind, even with reads switched to the package.
        fu->setReadFromApp(true);
        EXPECT_FALSE(fu->isFileExist("assets/a.txt"));
        unsigned long size = 1;
        EXPECT_EQ(fu->getFileData("assets/a.txt", "rb", &size), nullptr);
        EXPECT_EQ(fu->getFileDataFromZip(p, "assets/a.txt", &size), nullptr);
        EXPECT_EQ(size, 0u);
    }

    // A flipped byte inside a stored member's data: the directory is fine, the CRC is not.
    std::string damaged = bytes;
    // The text repeats after 23 bytes, so the piece from offset 100 is first found at offset 100 -
    // 4 * 23 = 8. That still lies inside the payload, and changing one byte there makes the data
    // disagree with its recorded CRC.
    std::size_t at = damaged.find(payload.substr(100, 50));
    ASSERT_NE(at, std::string::npos);
    damaged[at] ^= 0x55;
    std::string p = tmp.file("crc.zip");
    ASSERT_TRUE(writeFile(p, damaged));
    ASSERT_TRUE(fu->setAppPackage(p));
    // Opening the package and checking for a member succeed despite the damage; the CRC fails only
    // when the data is read, and then no partial buffer is returned.
    EXPECT_TRUE(fu->isFileExist("assets/a.txt"));
    unsigned long size = 1;
    EXPECT_EQ(fu->getFileData("assets/a.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(fu->getFileDataFromZip(p, "assets/a.txt", &size), nullptr);
    // The intact member still reads.
    std::unique_ptr<unsigned char[]> ok(fu->getFileData("assets/b.txt", "rb", &size));
    ASSERT_TRUE(ok);
    EXPECT_EQ(size, 3u);
}

}  // namespace

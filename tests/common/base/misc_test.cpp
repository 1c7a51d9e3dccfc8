/*
 * Exercises the Misc helpers against real files, archives and output streams: making and removing
 * directories, copying and reading whole files, walking trees, reading zip members, telling the
 * time and tracing. The file tests build what they need in a TempDir, call a helper, and then look
 * at the disk, since a refusal must also leave nothing behind. Recorder takes down what a tree
 * walk reports so that content and order can be checked apart. The open log and the FileUtils
 * resource root belong to the whole process, so the tests that set them close or clear them at the
 * end.
 */
#include "common/base/Misc.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "common/base/Log.h"
#include "engine/FileUtils.h"
#include "support/TempDir.h"
#include "support/ZipWriter.h"
#include "update/updateGlobal.h"

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// 131 is odd, so 256 positions in a row give 256 different bytes, zero and those above 127
// included: 7, 138, 13, 144 and so on. A helper that stops at a zero byte or treats data as text
// is caught. The run repeats every 256 bytes.
std::string pattern(size_t n) {
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 131 + 7) & 0xff);
    return s;
}

TEST(MiscFiles, CreateDirectoriesMakesEveryLevel) {
    TempDir t;
    std::string abs = t.path() + "/a/b/";
    EXPECT_TRUE(Misc::createDirectories(abs.c_str()));
    EXPECT_TRUE(Misc::isDirectory((t.path() + "/a").c_str()));
    EXPECT_TRUE(Misc::isDirectory((t.path() + "/a/b").c_str()));
    EXPECT_TRUE(Misc::createDirectories(abs.c_str()));  // already there
    // The single-level call reports an existing directory as a failure, while createDirectories
    // above reports success, so one can't simply stand in for the other.
    EXPECT_FALSE(Misc::createDirectory((t.path() + "/a").c_str()));

    // Backslashes and runs of separators split too.
    std::string mixed = t.path() + "/c\\d//e";
    EXPECT_TRUE(Misc::createDirectories(mixed.c_str()));
    EXPECT_TRUE(Misc::isDirectory((t.path() + "/c/d/e").c_str()));

    // A relative path stays relative.
    ASSERT_EQ(chdir(t.path().c_str()), 0);
    EXPECT_TRUE(Misc::createDirectories("rel/x"));
    EXPECT_TRUE(Misc::isDirectory((t.path() + "/rel/x").c_str()));
}

TEST(MiscFiles, CreateDirectoriesRefusals) {
    TempDir t;
    ASSERT_TRUE(writeFile(t.file("file"), "x"));
    // "file" is a regular file, so no level can be made below it.
    EXPECT_FALSE(Misc::createDirectories((t.path() + "/file/sub").c_str()));
    EXPECT_FALSE(Misc::createDirectories(""));
    EXPECT_FALSE(Misc::createDirectories(nullptr));
    std::string longPath = t.path() + "/" + std::string(600, 'n');
    EXPECT_FALSE(Misc::createDirectories(longPath.c_str()));
    EXPECT_FALSE(Misc::isDirectory(longPath.c_str()));
    // 511 characters are made, 512 refused before anything is made (levels of at most 200, as
    // a name may be 255 bytes at most).
    for (size_t length : {511u, 512u}) {
        SCOPED_TRACE(length);
        // Each length gets its own top folder, so that what the 511 case makes can't be mistaken
        // for something made by the 512 case.
        const std::string top = t.path() + "/" + std::to_string(length);
        std::string path = top;
        // Each round adds a separator and up to 200 characters; the -1 keeps room for the
        // separator, so the path ends exactly at length. From 60 characters towards 511 it grows
        // to 261, then 462, then by 1 + 48 to 511.
        while (path.size() < length)
            path += "/" + std::string(std::min<size_t>(200, length - path.size() - 1), 'd');
        ASSERT_EQ(path.size(), length);
        EXPECT_EQ(Misc::createDirectories(path.c_str()), length == 511);
        EXPECT_EQ(Misc::isDirectory(path.c_str()), length == 511);
        // The first level tells a refusal up front from a failure halfway, which would leave this
        // folder behind.
        EXPECT_EQ(Misc::isDirectory(top.c_str()), length == 511);
    }
}

TEST(MiscFiles, IsDirectoryAndIsFile) {
    TempDir t;
    ASSERT_TRUE(writeFile(t.file("f.txt"), "abc"));
    // A trailing separator of either kind is accepted on a directory, and a missing or empty path
    // is neither a directory nor a file.
    struct Case {
        std::string path;
        bool dir, file;
    } cases[] = {
        {t.path(), true, false},
        {t.path() + "/", true, false},
        {t.path() + "\\", true, false},
        {t.file("f.txt"), false, true},
        {t.file("none"), false, false},
        {"", false, false},
        {"/", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Misc::isDirectory(c.path.c_str()), c.dir) << c.path;
        EXPECT_EQ(Misc::isFile(c.path.c_str()), c.file) << c.path;
    }
    EXPECT_EQ(Misc::getFileLength(t.file("f.txt").c_str()), 3);
    // A missing file gives 0, the same as an empty one; a caller who must tell them apart needs
    // isFile.
    EXPECT_EQ(Misc::getFileLength(t.file("none").c_str()), 0);
}

TEST(MiscFiles, CopyFileCopiesBytes) {
    TempDir t;
    // Sizes around the copy's 4096-byte step, and nothing at all.
    for (size_t n : {0u, 4095u, 4096u, 4097u, 8192u}) {
        SCOPED_TRACE(n);
        const std::string bytes = pattern(n);
        const std::string from = t.file("src" + std::to_string(n)), to = t.file("dst" + std::to_string(n));
        ASSERT_TRUE(writeFile(from, bytes));
        EXPECT_TRUE(Misc::copyFile(from.c_str(), to.c_str(), false));
        EXPECT_EQ(readFile(to), bytes);
    }
    std::string data = pattern(10000);
    ASSERT_TRUE(writeFile(t.file("src.bin"), data));
    EXPECT_TRUE(Misc::copyFile(t.file("src.bin").c_str(), t.file("dst.bin").c_str(), false));
    EXPECT_EQ(readFile(t.file("dst.bin")), data);
    // Overwrite replaces a longer file entirely.
    ASSERT_TRUE(writeFile(t.file("long.bin"), std::string(20000, 'z')));
    // The old file has 20,000 bytes and the source 10,000, so a copy that did not shorten the
    // target would leave a tail of "z" behind the data.
    EXPECT_TRUE(Misc::copyFile(t.file("src.bin").c_str(), t.file("long.bin").c_str(), true));
    EXPECT_EQ(readFile(t.file("long.bin")), data);
}

TEST(MiscFiles, CopyFileOntoItselfKeepsTheData) {
    TempDir t;
    std::string data = pattern(5000);
    ASSERT_TRUE(writeFile(t.file("a.bin"), data));
    // The folder has to exist, or the spelling through "sub/.." would not resolve to a.bin.
    ASSERT_EQ(mkdir(t.file("sub").c_str(), 0755), 0);
    ASSERT_EQ(link(t.file("a.bin").c_str(), t.file("hard.bin").c_str()), 0);
    ASSERT_EQ(symlink(t.file("a.bin").c_str(), t.file("soft.bin").c_str()), 0);
    std::string same = t.file("a.bin");
    const std::string others[] = {
        t.file("a.bin"),             // equal text
        t.path() + "/./a.bin",       // another spelling
        t.path() + "/sub/../a.bin",  // through a directory
        t.file("hard.bin"),          // a hard link
        t.file("soft.bin"),          // a symbolic link
    };
    // Opening the target for writing would empty the very file being read. Equal text is the easy
    // case; the others below can only be recognised by the file they lead to.
    EXPECT_FALSE(Misc::copyFile(same.c_str(), same.c_str(), true));
    for (const std::string& other : others) {
        EXPECT_FALSE(Misc::copyFile(same.c_str(), other.c_str(), true)) << other;
        // Tried in both directions, as the link or the odd spelling may be on the source side as
        // well as on the target side.
        EXPECT_FALSE(Misc::copyFile(other.c_str(), same.c_str(), true)) << other;
        EXPECT_EQ(readFile(same), data) << other;
    }
}

TEST(MiscFiles, CopyFileRefusalsLeaveDestinationAlone) {
    TempDir t;
    ASSERT_TRUE(writeFile(t.file("src"), "new"));
    ASSERT_TRUE(writeFile(t.file("old"), "keep me"));
    EXPECT_FALSE(Misc::copyFile(t.file("src").c_str(), t.file("old").c_str(), false));
    EXPECT_EQ(readFile(t.file("old")), "keep me");
    // copyFile makes no folders for its target, unlike writeFileAll, which makes one missing
    // level.
    EXPECT_FALSE(Misc::copyFile(t.file("src").c_str(), (t.path() + "/no/dir/x").c_str(), true));
    EXPECT_FALSE(Misc::isDirectory((t.path() + "/no").c_str()));
    EXPECT_FALSE(Misc::copyFile(t.file("missing").c_str(), t.file("x").c_str(), true));
    // A missing source must be noticed before the target is created, or an empty "x" would be left
    // here.
    EXPECT_FALSE(Misc::isFile(t.file("x").c_str()));
    EXPECT_FALSE(Misc::copyFile(t.path().c_str(), t.file("y").c_str(), true));  // not a regular file
    // A destination that is a directory is neither written nor removed.
    ASSERT_EQ(mkdir(t.file("adir").c_str(), 0755), 0);
    EXPECT_FALSE(Misc::copyFile(t.file("src").c_str(), t.file("adir").c_str(), true));
    EXPECT_TRUE(Misc::isDirectory(t.file("adir").c_str()));
    EXPECT_FALSE(Misc::copyFile(nullptr, t.file("z").c_str(), true));
    EXPECT_FALSE(Misc::copyFile(t.file("src").c_str(), nullptr, true));
}

TEST(MiscFiles, ReadAndWriteWholeFiles) {
    TempDir t;
    // Filled beforehand, so that the checks below show that a failed read empties the buffer
    // instead of leaving old bytes in it.
    Misc::Bytes bytes{1, 2, 3};
    ASSERT_TRUE(writeFile(t.file("empty"), ""));
    // An empty file counts as a failed read, so false does not mean that the file is missing.
    EXPECT_FALSE(Misc::readFileAll(t.file("empty").c_str(), bytes));
    EXPECT_TRUE(bytes.empty());
    bytes = {9};
    EXPECT_FALSE(Misc::readFileAll(t.file("missing").c_str(), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(Misc::readFileAll(t.path().c_str(), bytes));  // a directory

    std::string data = pattern(70000);
    // One missing level is made.
    std::string path = t.path() + "/newdir/data.bin";
    ASSERT_TRUE(Misc::writeFileAll(path.c_str(), data.data(), data.size()));
    ASSERT_TRUE(Misc::readFileAll(path.c_str(), bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), data);
    // Two missing levels are not.
    std::string deep = t.path() + "/x/y/data.bin";
    EXPECT_FALSE(Misc::writeFileAll(deep.c_str(), "a", 1));

    // A bare name has no folder part to make, so it must land in the working directory, which is
    // moved here for that.
    ASSERT_EQ(chdir(t.path().c_str()), 0);
    EXPECT_TRUE(Misc::writeFileAll("out.bin", "hello", 5));
    EXPECT_EQ(readFile(t.file("out.bin")), "hello");
    // A null pointer is accepted when the size is 0, and the call still makes the empty file.
    EXPECT_TRUE(Misc::writeFileAll(t.file("zero").c_str(), nullptr, 0));
    EXPECT_TRUE(Misc::isFile(t.file("zero").c_str()));
}

TEST(MiscFiles, DeleteAndRename) {
    TempDir t;
    ASSERT_TRUE(writeFile(t.file("a"), "1"));
    EXPECT_TRUE(Misc::renameFile(t.file("a").c_str(), t.file("b").c_str()));
    EXPECT_FALSE(Misc::isFile(t.file("a").c_str()));
    EXPECT_TRUE(Misc::deleteFile(t.file("b").c_str()));
    EXPECT_FALSE(Misc::deleteFile(t.file("b").c_str()));
}

// A resource that was missing is found once one of these writers has put it in place.
TEST(MiscFiles, WrittenResourcesAreFoundAfterAMiss) {
    TempDir t;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setResourceRoot(t.path() + "/res");
    ASSERT_TRUE(writeFile(t.file("src.bin"), "src"));
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can't capture anything and get both paths as
        // arguments.
        bool (*write)(const std::string& src, const std::string& dst);
    } cases[] = {
        {"UI/whole.ui", [](const std::string&,
                           const std::string& dst) { return Misc::writeFileAll(dst.c_str(), "src", 3); }},
        {"copied.ui", [](const std::string& src,
                         const std::string& dst) { return Misc::copyFile(src.c_str(), dst.c_str(), true); }},
        {"renamed.ui",
         [](const std::string& src, const std::string& dst) {
             return writeFile(src + ".tmp", "src") && Misc::renameFile((src + ".tmp").c_str(), dst.c_str());
         }},
    };
    // copyFile and renameFile need the folder in place. It is made before the lookups, so the only
    // thing that changes between a miss and a hit is the file itself.
    ASSERT_TRUE(Misc::createDirectories((t.path() + "/res/UI").c_str()));
    for (const Case& c : cases) {
        // This lookup is part of the test: it gives FileUtils the chance to remember the miss,
        // which the writer must then make it forget.
        EXPECT_FALSE(files->isFileExist(c.name)) << c.name;
        ASSERT_TRUE(c.write(t.file("src.bin"), t.file(std::string("res/") + c.name))) << c.name;
        EXPECT_TRUE(files->isFileExist(c.name)) << c.name;
        EXPECT_EQ(files->getFileBytes(c.name).size(), 3u) << c.name;
    }
    // The root is held by the shared FileUtils instance and would otherwise go on pointing into a
    // folder that is removed with t.
    files->setResourceRoot("");
}

// Keeps the calls in the order they came, as pairs of directory flag and path.
struct Recorder : Misc::TreeWalker {
    std::vector<std::pair<bool, std::string>> calls;
    // 0 never stops the walk. Otherwise the call with this number returns false: with 1, the first
    // call makes the size 1, and 1 < 1 is false.
    size_t stopAfter = 0;
    bool operator()(bool isDirectory, const char* path) override {
        calls.emplace_back(isDirectory, path);
        return stopAfter == 0 || calls.size() < stopAfter;
    }
};

TEST(MiscWalk, VisitsEveryEntryDirectoriesBeforeTheirContents) {
    TempDir t;
    std::string root = t.path() + "/root";
    for (const char* f : {"a.txt", "d1/b.txt", "d1/d2/c.txt", "d3/e.txt"})
        ASSERT_TRUE(writeFile(root + "/" + f, "x"));
    ASSERT_EQ(mkdir((root + "/empty").c_str(), 0755), 0);
    // The link leads to the parent of root, so a walk that followed it would come back to root
    // again and again. It is not reported as an entry either.
    ASSERT_EQ(symlink(t.path().c_str(), (root + "/loop").c_str()), 0);  // never followed

    Recorder r;
    Misc::treeWalk(root.c_str(), r);
    // The file system gives entries in no fixed order, so the content is compared as sets.
    std::set<std::pair<bool, std::string>> got(r.calls.begin(), r.calls.end());
    std::set<std::pair<bool, std::string>> want = {
        {false, root + "/a.txt"},    {true, root + "/d1"},           {false, root + "/d1/b.txt"},
        {true, root + "/d1/d2"},     {false, root + "/d1/d2/c.txt"}, {true, root + "/d3"},
        {false, root + "/d3/e.txt"}, {true, root + "/empty"},
    };
    EXPECT_EQ(got, want);
    // A set hides an entry visited twice; the plain count does not.
    EXPECT_EQ(r.calls.size(), want.size());
    // Position of a call in the record, or the number of calls if it never came.
    auto index = [&](bool dir, const std::string& p) {
        return std::find(r.calls.begin(), r.calls.end(), std::make_pair(dir, p)) - r.calls.begin();
    };
    EXPECT_LT(index(true, root + "/d1"), index(false, root + "/d1/b.txt"));
    EXPECT_LT(index(true, root + "/d1/d2"), index(false, root + "/d1/d2/c.txt"));

    // A trailing '/' on the root gives no doubled separator.
    Recorder r2;
    Misc::treeWalk((root + "/d3/").c_str(), r2);
    ASSERT_EQ(r2.calls.size(), 1u);
    EXPECT_EQ(r2.calls[0].second, root + "/d3/e.txt");
}

TEST(MiscWalk, WalkerReturningFalseEndsTheWalk) {
    TempDir t;
    for (const char* f : {"a", "b", "c/d", "e/f"}) ASSERT_TRUE(writeFile(t.path() + "/r/" + f, "x"));
    Recorder r;
    // Four entries lie directly under "r" and any of them may come first. Its false must end the
    // whole walk, not just the level it is on.
    r.stopAfter = 1;
    Misc::treeWalk((t.path() + "/r").c_str(), r);
    EXPECT_EQ(r.calls.size(), 1u);
    Recorder none;
    // A missing root is a walk without calls; treeWalk does not report it in any other way here.
    Misc::treeWalk((t.path() + "/missing").c_str(), none);
    EXPECT_TRUE(none.calls.empty());
}

TEST(MiscWalk, ClearAndDeleteDirectory) {
    TempDir t;
    std::string d = t.path() + "/d";
    ASSERT_TRUE(writeFile(d + "/x/y/f", "1"));
    ASSERT_TRUE(writeFile(d + "/g", "2"));
    // A link to a directory outside: its target must survive the clear.
    ASSERT_TRUE(writeFile(t.path() + "/outside/keep", "3"));
    ASSERT_EQ(symlink((t.path() + "/outside").c_str(), (d + "/x/link").c_str()), 0);

    // Clearing empties the directory but keeps the directory itself; deleteDirectory further down
    // removes both.
    EXPECT_TRUE(Misc::clearDirectory(d.c_str()));
    EXPECT_TRUE(Misc::isDirectory(d.c_str()));
    EXPECT_FALSE(Misc::isDirectory((d + "/x/y").c_str()));
    EXPECT_FALSE(Misc::isFile((d + "/g").c_str()));
    // Had the clear gone through the link, this file would be gone: the link may be removed, its
    // target not.
    EXPECT_EQ(readFile(t.path() + "/outside/keep"), "3");

    ASSERT_TRUE(writeFile(d + "/x/y/f", "1"));
    EXPECT_TRUE(Misc::deleteDirectory((t.path() + "/outside").c_str()));
    // The result is not checked, as the clear above may already have taken the link away.
    unlink((d + "/x/link").c_str());
    EXPECT_TRUE(Misc::deleteDirectory(d.c_str()));
    EXPECT_FALSE(Misc::isDirectory(d.c_str()));
    // Clearing a directory that does not exist is a failure, not a job already done.
    EXPECT_FALSE(Misc::clearDirectory(d.c_str()));
}

TEST(MiscZip, ReadsMembersCaseSensitively) {
    TempDir t;
    std::string zip = t.file("app.apk");
    std::string big = pattern(200000);
    ASSERT_TRUE(testsupport::writeZip(
        zip,
        {{"assets/UI/a.ui", "layout"}, {"assets/big.bin", big}, {"empty", ""}, {"stored", "plain", false}}));

    Misc::Bytes bytes;
    EXPECT_TRUE(Misc::isFileInZip(zip.c_str(), "assets/UI/a.ui"));
    ASSERT_TRUE(Misc::readFileAllFromZip(zip.c_str(), "assets/UI/a.ui", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "layout");
    ASSERT_TRUE(Misc::readFileAllFromZip(zip.c_str(), "assets/big.bin", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), big);
    ASSERT_TRUE(Misc::readFileAllFromZip(zip.c_str(), "stored", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "plain");
    // An empty member is read successfully, whereas readFileAll refuses an empty file. Here true
    // with no bytes is a proper answer.
    EXPECT_TRUE(Misc::readFileAllFromZip(zip.c_str(), "empty", bytes));
    EXPECT_TRUE(bytes.empty());

    // The first pair differs from a real member only in "ui" for "UI". The rest are an absent
    // member, an empty name on either side, and an archive that does not exist.
    struct Miss {
        std::string archive, member;
    } misses[] = {
        {zip, "assets/ui/a.ui"}, {zip, "assets/none"},      {zip, ""},
        {"", "assets/UI/a.ui"},  {t.file("none.zip"), "x"},
    };
    for (const Miss& m : misses) {
        // Filled again in each round, so that each failed read has to empty the buffer itself.
        bytes = {1, 2};
        EXPECT_FALSE(Misc::isFileInZip(m.archive.c_str(), m.member.c_str())) << m.member;
        EXPECT_FALSE(Misc::readFileAllFromZip(m.archive.c_str(), m.member.c_str(), bytes)) << m.member;
        EXPECT_TRUE(bytes.empty());
    }
    EXPECT_FALSE(Misc::isFileInZip(nullptr, "x"));
}

TEST(MiscZip, DamagedArchiveFailsCleanly) {
    TempDir t;
    std::string zip = t.file("bad.zip");
    ASSERT_TRUE(testsupport::writeZip(zip, {{"m.txt", std::string(5000, 'q') + pattern(5000)}}));
    std::string data = readFile(zip);
    Misc::Bytes bytes;
    // Not a zip at all.
    ASSERT_TRUE(writeFile(t.file("text.zip"), "PK but not really an archive"));
    EXPECT_FALSE(Misc::readFileAllFromZip(t.file("text.zip").c_str(), "m.txt", bytes));
    // Cut short, and with the compressed data damaged.
    ASSERT_TRUE(writeFile(t.file("cut.zip"), data.substr(0, data.size() / 2)));
    // A zip keeps its list of members at the end, so the first half of the file has none in which
    // to find m.txt.
    EXPECT_FALSE(Misc::readFileAllFromZip(t.file("cut.zip").c_str(), "m.txt", bytes));
    std::string damaged = data;
    // Starting at 60 passes over the member's local header, 30 fixed bytes and the five of its
    // name, so the member can still be found and the failure has to come from unpacking it. XOR
    // with a nonzero value changes each byte it touches.
    for (size_t i = 60; i < 200 && i < damaged.size(); ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    ASSERT_TRUE(writeFile(t.file("damaged.zip"), damaged));
    EXPECT_FALSE(Misc::readFileAllFromZip(t.file("damaged.zip").c_str(), "m.txt", bytes));
    // Bytes unpacked before the damage was noticed must not be left for the caller.
    EXPECT_TRUE(bytes.empty());
}

TEST(MiscTime, GlobalTimeIsMillisecondsIn64Bits) {
    // Whole seconds, so this lies up to 999 ms behind the real time; the further 1,000 ms allowed
    // below cover a small difference between the two ways of asking.
    int64_t before = static_cast<int64_t>(time(nullptr)) * 1000;
    int64_t a = Misc::getGlobalTimeMS();
    EXPECT_GE(a, before - 1000);
    EXPECT_GT(a, int64_t(1) << 31);  // past the 32-bit range since 1970-01-25
    Misc::sleep(150);
    int64_t d = Misc::getGlobalTimeMS() - a;
    // A little less than the 150 ms asked for, to allow for rounding; the wide upper bound is for
    // a busy machine.
    EXPECT_GE(d, 145);
    EXPECT_LT(d, 5000);
}

class MiscTrace : public ::testing::Test {
protected:
    void SetUp() override {
        updateGlobal::getInstance()->set_sdCardPath_android(dir.path());
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on an
        // open log.
        ASSERT_EQ(Log::GetInstance()->createLogFile(), 1);
    }
    void TearDown() override { Log::GetInstance()->closeLogFile(); }
    // The log is still open when it is read, hence the flush. Asking Log for the path keeps this
    // free of the channel folder's name.
    std::string logText() {
        Log::GetInstance()->flushLog();
        return readFile(Log::GetInstance()->path());
    }
    TempDir dir;
};

TEST_F(MiscTrace, TraceAddsOneNewlineCutsLongTextAndLogsIt) {
    testing::internal::CaptureStdout();
    Misc::trace("step %d of %s", 3, "copy");
    Misc::trace("done\n");
    Misc::trace("%s", "");
    // 2,000 characters come out as 1,019 and the newline, 1,020 bytes in all: the cut keeps room
    // for the newline.
    Misc::trace("%s", std::string(2000, 'w').c_str());
    Misc::error("bad %s", "100%");
    std::string out = testing::internal::GetCapturedStdout();
    // "done\n" already ends in a newline and gets no second one; the lone newline after it is the
    // trace of an empty text.
    std::string want = "step 3 of copy\ndone\n\n" + std::string(1019, 'w') + "\nbad 100%\n";
    EXPECT_EQ(out, want);

    std::string log = logText();
    EXPECT_NE(log.find("[I]\t"), std::string::npos);
    // Two line breaks in a row: the one trace puts behind its text and the one the log puts behind
    // each line.
    EXPECT_NE(log.find("\tstep 3 of copy\n\n"), std::string::npos);
    EXPECT_NE(log.find("[E]\t"), std::string::npos);
    EXPECT_NE(log.find("\tbad 100%\n\n"), std::string::npos);
}

TEST_F(MiscTrace, TraceExGoesToStandardOutputOnly) {
    testing::internal::CaptureStdout();
    Misc::traceEx("UI/UILoader.cpp", 42, false, false, "read localized text failed");
    // Without a file name the "file(line): " part is left out altogether. No newline is added
    // either, so the next call goes on right behind "bare 7".
    Misc::traceEx(nullptr, 0, false, false, "bare %d", 7);
    Misc::traceEx("f.cpp", 1, false, false, "%s", std::string(3000, 'k').c_str());
    std::string out = testing::internal::GetCapturedStdout();
    std::string first = "UI/UILoader.cpp(42): read localized text failed\nbare 7";
    EXPECT_EQ(out.substr(0, first.size()), first);
    // The third call gives 1,023 bytes with its "f.cpp(1): " included, so the limit is on the
    // finished line and not on the text alone.
    EXPECT_EQ(out.size(), first.size() + 1023);
    // The fixture's log is open here, so the missing text shows that traceEx does not write to it,
    // not that there was nowhere to write.
    EXPECT_EQ(logText().find("localized"), std::string::npos);
}

TEST(MiscTraceDeath, BreakPointStopsTheProcess) {
    // EXPECT_EXIT runs the call in a child process, so the SIGTRAP ends that child and not the
    // test run.
    EXPECT_EXIT(Misc::breakIfNoDebugger(), testing::KilledBySignal(SIGTRAP), "");
    Misc::breakToDebugger();  // no debugger: nothing happens
    // Holds for a run without a debugger; under one, this check fails.
    EXPECT_FALSE(Misc::isDebuggerPresent());
}

}  // namespace

/*
 * Tests reading file lists and moving trees of files, either by a list of names or by walking a
 * source folder. Each test builds real files in a temporary folder, runs a move and compares the
 * step counts, the copied files and what a recording reporter saw. Steps are directories made,
 * copies tried, names refused and, for the list file form, the read of the list. The walking tests
 * also change the process's current directory, because their sources are relative paths.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "common/base/Misc.h"
#include "support/TempDir.h"

// Own names: the folder's sources are compiled together.
namespace common_base_tree_move_test {

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

Misc::Bytes bytesOf(const std::string& s) {
    return Misc::Bytes(s.begin(), s.end());
}

struct Counts {
    int failed, succeeded, total;
};
// Comparing the three numbers one by one makes a failure show which of them is off.
void expectCounts(const Misc::OpResult& r, Counts c) {
    EXPECT_EQ(r.failed, c.failed);
    EXPECT_EQ(r.succeeded, c.succeeded);
    EXPECT_EQ(r.total, c.total);
}

// Records what the move reports; copies with the default copy unless told otherwise.
struct Reporter : Misc::TreeMoveReporter {
    std::vector<std::pair<std::string, bool>> reported;
    // Filled as each copy begins, so a name that was refused or filtered earlier does not appear
    // here.
    std::vector<std::string> copied;
    bool filterAll = false;
    bool stopOnFirstCopy = false;
    // What the stop request returned: true if a move was running at that moment.
    bool stopAnswer = false;

    bool copyFile(const char* source, const char* destination, bool overwrite) override {
        copied.push_back(source);
        // The join makes the request complete before this copy goes on, so the move sees it before
        // its next file and the result does not depend on timing.
        if (stopOnFirstCopy && copied.size() == 1) {
            // The stop request comes from another thread, as the updater's kill does.
            std::thread([this] { stopAnswer = Misc::terminateTreeMoving(); }).join();
        }
        return Misc::TreeMoveReporter::copyFile(source, destination, overwrite);
    }
    // True means that the file is skipped.
    bool filter(const char*) override { return filterAll; }
    void operator()(const char* path, bool ok) override { reported.emplace_back(path, ok); }
};

// Lines are skipped until one holds two numbers with a count other than 0, so "0,5" is passed over
// and "1 7" becomes the header. Without a header, both numbers stay 0 and no names are read.
// Values too large are held at 2147483647, and the count is taken from the header without being
// matched to the names. Names lose leading blanks but keep trailing ones, and blank lines are
// dropped.
TEST(FileList, ReadsHeaderAndNames) {
    struct Case {
        std::string text;
        int count;
        long long size;
        std::vector<std::string> names;
    } cases[] = {
        {"3, 1024\nUI/a.ui\r\n  Sprite/b.bsprite\nMap/c.scn",
         3,
         1024,
         {"UI/a.ui", "Sprite/b.bsprite", "Map/c.scn"}},
        {"abc\n2, 10\nx\ny\n", 2, 10, {"x", "y"}},
        {"0,5\n1 7\nkeep trailing  \n\n\t\n", 1, 7, {"keep trailing  "}},
        {"2,3\na\0hidden\n", 2, 3, {"a"}},
        {"9999999999999, 99999999999\nz", 2147483647, 2147483647, {"z"}},
        {"-2, 4\nn", -2, 4, {"n"}},
        {"just names\nno header", 0, 0, {}},
    };
    for (const Case& c : cases) {
        Misc::FileList list;
        // An old name must not survive, as reading replaces the list.
        list.fileNames = {"stale"};
        ASSERT_TRUE(Misc::readFileListFileFromMemory(bytesOf(c.text), &list)) << c.text;
        EXPECT_EQ(list.fileCount, c.count) << c.text;
        EXPECT_EQ(list.totalSize, c.size) << c.text;
        EXPECT_EQ(list.fileNames, c.names) << c.text;
    }
    // Empty data and a null target are refused, and so are a file that does not exist, a directory
    // and an empty path.
    Misc::FileList list;
    EXPECT_FALSE(Misc::readFileListFileFromMemory(Misc::Bytes(), &list));
    EXPECT_FALSE(Misc::readFileListFileFromMemory(bytesOf("1,1\na"), nullptr));

    TempDir t;
    ASSERT_TRUE(writeFile(t.file("list.txt"), "1, 4\nonly.txt"));
    ASSERT_TRUE(Misc::readFileListFile(t.file("list.txt").c_str(), &list));
    EXPECT_EQ(list.fileNames, std::vector<std::string>{"only.txt"});
    EXPECT_FALSE(Misc::readFileListFile(t.file("none.txt").c_str(), &list));
    EXPECT_FALSE(Misc::readFileListFile(t.path().c_str(), &list));
    EXPECT_FALSE(Misc::readFileListFile("", &list));
}

// Three source files at different depths, listed in order. Each file contains its own relative
// name, so the text of a copy tells which source it came from. The destination is not created
// here, and each test decides whether it exists.
class ListMove : public ::testing::Test {
protected:
    void SetUp() override {
        src = t.path() + "/src";
        dst = t.path() + "/dst";
        for (const char* f : {"a.txt", "UI/b.ui", "Map/m/c.scn"}) ASSERT_TRUE(writeFile(src + "/" + f, f));
        list.fileCount = 3;
        list.fileNames = {"a.txt", "UI/b.ui", "Map/m/c.scn"};
    }
    TempDir t;
    std::string src, dst;
    Misc::FileList list;
};

TEST_F(ListMove, CopiesIntoExistingDirectories) {
    // The empty entry makes dst itself. With the directories in place, no directory step is
    // counted and the total is just the three copies.
    for (const char* d : {"", "/UI", "/Map", "/Map/m"})
        ASSERT_TRUE(Misc::createDirectories((dst + d).c_str()));
    Reporter rep;
    Misc::OpResult r = Misc::treeMoveWithList(list, src.c_str(), dst.c_str(), nullptr, false, &rep);
    expectCounts(r, {0, 3, 3});
    EXPECT_TRUE(static_cast<bool>(r));
    EXPECT_EQ(readFile(dst + "/Map/m/c.scn"), "Map/m/c.scn");
    // The list form reports source paths.
    ASSERT_EQ(rep.reported.size(), 3u);
    // Reports follow the order of the list.
    EXPECT_EQ(rep.reported[1], std::make_pair(src + "/UI/b.ui", true));
    EXPECT_FALSE(Misc::isTreeMoving());
}

// The fourth name has no source file. Its failure is counted but does not undo or stop the rest:
// four directories and three copies succeed, which gives 7 of 8.
TEST_F(ListMove, CountsEveryDirectoryMadeAndFailedCopies) {
    list.fileNames.push_back("missing.txt");
    Misc::OpResult r = Misc::treeMoveWithList(list, src.c_str(), dst.c_str(), "sub", true, nullptr);
    // dst (1), dst/sub (1), dst/sub/UI (1), dst/sub/Map/m (1, both levels in one step), and
    // four copies of which one fails.
    expectCounts(r, {1, 7, 8});
    EXPECT_FALSE(static_cast<bool>(r));
    EXPECT_EQ(readFile(dst + "/sub/UI/b.ui"), "UI/b.ui");
}

// The parent of the destination is a regular file, so the directory cannot be made. The move ends
// after that one failed step, and the three names are not counted.
TEST_F(ListMove, DestinationThatCannotBeMadeCopiesNothing) {
    ASSERT_TRUE(writeFile(t.file("blocker"), "x"));
    Misc::OpResult r =
        Misc::treeMoveWithList(list, src.c_str(), (t.file("blocker") + "/d").c_str(), nullptr, true, nullptr);
    expectCounts(r, {1, 0, 1});
    EXPECT_FALSE(static_cast<bool>(r));
}

// Each refused name counts as one failed step and is reported with false, so the eight names give
// eight reports and a single copy.
TEST_F(ListMove, NamesEscapingTheDestinationAreRefused) {
    ASSERT_TRUE(Misc::createDirectories((t.path() + "/dst/deep").c_str()));
    ASSERT_TRUE(writeFile(t.path() + "/evil", "evil"));
    Misc::FileList bad;
    bad.fileCount = 1;
    std::string outside = t.path() + "/evil";
    // The refused forms are leading and inner "..", backslashes as separators, an absolute path, a
    // leading backslash, and names that end in "..". Only "a.txt" is allowed.
    bad.fileNames = {"../../evil", "ok/../../../evil", "..\\..\\evil", outside, "\\evil", "a.txt", "..",
                     "x/.."};
    Reporter rep;
    // Sources are resolved against the same root, so a refused name must not reach the copy.
    Misc::OpResult r = Misc::treeMoveWithList(bad, src.c_str(), (dst + "/deep").c_str(), nullptr, true, &rep);
    expectCounts(r, {7, 1, 8});
    EXPECT_EQ(rep.copied, std::vector<std::string>{src + "/a.txt"});
    EXPECT_EQ(readFile(dst + "/deep/a.txt"), "a.txt");
    EXPECT_EQ(readFile(t.path() + "/evil"), "evil");
    EXPECT_FALSE(Misc::isFile((t.path() + "/dst/evil").c_str()));
    // A refused name must not leave its first directory behind either.
    EXPECT_FALSE(Misc::isDirectory((t.path() + "/ok").c_str()));
    ASSERT_EQ(rep.reported.size(), 8u);
    EXPECT_FALSE(rep.reported[0].second);

    // Names that only look like it stay allowed.
    ASSERT_TRUE(writeFile(src + "/..data/x..y", "dots"));
    Misc::FileList dots;
    dots.fileCount = 1;
    dots.fileNames = {"..data/x..y"};
    // dst exists by now, so the two steps are the folder "..data" and the copy.
    expectCounts(Misc::treeMoveWithList(dots, src.c_str(), dst.c_str(), nullptr, true, nullptr), {0, 2, 2});
    EXPECT_EQ(readFile(dst + "/..data/x..y"), "dots");
}

TEST_F(ListMove, StopFromAnotherThreadEndsBeforeTheNextFile) {
    // With no move running there is nothing to stop, so the answer is false.
    EXPECT_FALSE(Misc::terminateTreeMoving());
    ASSERT_TRUE(Misc::createDirectories(dst.c_str()));
    Misc::FileList flat;
    flat.fileCount = 3;
    // One name three times, in a destination that exists, leaves just copies to count.
    flat.fileNames = {"a.txt", "a.txt", "a.txt"};
    Reporter rep;
    rep.stopOnFirstCopy = true;
    Misc::OpResult r = Misc::treeMoveWithList(flat, src.c_str(), dst.c_str(), nullptr, true, &rep);
    EXPECT_TRUE(rep.stopAnswer);
    EXPECT_EQ(rep.copied.size(), 1u);
    // The file being copied is finished, and the two that were not reached are missing from the
    // total too.
    expectCounts(r, {0, 1, 1});
    EXPECT_FALSE(Misc::isTreeMoving());
    EXPECT_FALSE(Misc::terminateTreeMoving());
    // The next move runs normally.
    Reporter again;
    // An earlier stop request must not carry over into the next move.
    expectCounts(Misc::treeMoveWithList(flat, src.c_str(), dst.c_str(), nullptr, true, &again), {0, 3, 3});
}

TEST_F(ListMove, ListFileFormCountsTheRead) {
    ASSERT_TRUE(writeFile(t.file("files.lst"), "2, 20\na.txt\nUI/b.ui\n"));
    Misc::OpResult r =
        Misc::treeMoveWithList(t.file("files.lst").c_str(), src.c_str(), dst.c_str(), "", true, nullptr);
    expectCounts(r, {0, 5, 5});  // the read, dst, dst/UI and two copies
    // A list that cannot be read ends the move with one failed step, before any directory is made.
    Misc::OpResult missing =
        Misc::treeMoveWithList(t.file("nope.lst").c_str(), src.c_str(), dst.c_str(), "", true, nullptr);
    expectCounts(missing, {1, 0, 1});
}

// The names in a list are copied as given; the filter has an effect in walking moves only.
TEST_F(ListMove, ReporterFilterIsIgnoredByListMoves) {
    Reporter rep;
    rep.filterAll = true;
    Misc::OpResult r = Misc::treeMoveWithList(list, src.c_str(), dst.c_str(), nullptr, true, &rep);
    EXPECT_EQ(rep.copied.size(), 3u);
    EXPECT_TRUE(static_cast<bool>(r));
}

// A small tree below "sdcard/res", again with each file holding its relative name. dst is
// absolute, so it stays the same when a test changes the current directory.
class WalkMove : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* f : {"ui/a.png", "ui/deep/b.png", "c.txt"})
            ASSERT_TRUE(writeFile(t.path() + "/sdcard/res/" + f, f));
        dst = t.path() + "/out";
        // The prefix's first occurrence in a walked path counts, so the walks start below the
        // temporary folder, whose path may hold "res" itself (".../stress/...").
        ASSERT_EQ(chdir(t.path().c_str()), 0);
    }
    TempDir t;
    std::string dst;
    const std::string source = "sdcard/res";
};

// The path is cut after the prefix and its separator: "sdcard/res/ui/a.png" becomes "ui/a.png"
// below the destination.
TEST_F(WalkMove, PrefixIsStrippedFromWalkedPaths) {
    Reporter rep;
    Misc::OpResult r = Misc::treeMove(source.c_str(), dst.c_str(), "res", false, &rep);
    EXPECT_EQ(readFile(dst + "/ui/a.png"), "ui/a.png");
    EXPECT_EQ(readFile(dst + "/ui/deep/b.png"), "ui/deep/b.png");
    EXPECT_EQ(readFile(dst + "/c.txt"), "c.txt");
    // out made, out/ui, out/ui/deep, three copies.
    expectCounts(r, {0, 6, 6});
    // The walk form reports destination paths.
    bool sawDest = false;
    // Searches the reports, so the check does not depend on the order of the walk.
    for (const auto& [path, ok] : rep.reported) sawDest |= path == dst + "/ui/a.png" && ok;
    EXPECT_TRUE(sawDest);
}

// Without a prefix, the cut falls after the first separator, so "res/ui/a.png" becomes "ui/a.png".
// The walk therefore has to start inside "sdcard"; from above it, "res/" would stay in the result.
TEST_F(WalkMove, EmptyPrefixDropsTheFirstComponent) {
    ASSERT_EQ(chdir((t.path() + "/sdcard").c_str()), 0);
    Misc::OpResult r = Misc::treeMove("res", dst.c_str(), nullptr, false, nullptr);
    EXPECT_EQ(readFile(dst + "/ui/a.png"), "ui/a.png");
    EXPECT_TRUE(static_cast<bool>(r));
}

TEST_F(WalkMove, RelativePartsEscapingTheDestinationAreRefused) {
    // With an empty prefix a source of "x/../../y" leaves "../../y/..." after its first separator.
    ASSERT_TRUE(writeFile(t.path() + "/a/b/f.txt", "f"));
    // The folder x must exist for "x/../../b" to resolve, and it then leads back to a/b. After the
    // cut, "../../b/f.txt" would land in w/b, two levels above the destination's content.
    ASSERT_TRUE(Misc::createDirectories((t.path() + "/a/b/x").c_str()));
    ASSERT_TRUE(Misc::createDirectories((t.path() + "/w/d/out").c_str()));
    ASSERT_EQ(chdir((t.path() + "/a/b").c_str()), 0);
    ASSERT_TRUE(Misc::isDirectory("x/../../b"));
    Reporter rep;
    Misc::OpResult r = Misc::treeMove("x/../../b", (t.path() + "/w/d/out").c_str(), nullptr, true, &rep);
    // The destination exists and f.txt is the one file found, so its refusal is the one step.
    expectCounts(r, {1, 0, 1});
    EXPECT_TRUE(rep.copied.empty());
    EXPECT_FALSE(Misc::isFile((t.path() + "/w/b/f.txt").c_str()));
    EXPECT_FALSE(Misc::isFile((t.path() + "/w/d/b/f.txt").c_str()));
}

TEST_F(WalkMove, FilterSkipsFilesAndOverwriteIsPassed) {
    Reporter rep;
    rep.filterAll = true;
    Misc::treeMove(source.c_str(), dst.c_str(), "res", false, &rep);
    EXPECT_TRUE(rep.copied.empty());
    EXPECT_FALSE(Misc::isFile((dst + "/c.txt").c_str()));

    // Without overwrite, the existing file keeps its text and counts as the one failure; with it,
    // the same move replaces the text.
    ASSERT_TRUE(writeFile(dst + "/c.txt", "old"));
    Misc::OpResult keep = Misc::treeMove(source.c_str(), dst.c_str(), "res", false, nullptr);
    EXPECT_EQ(readFile(dst + "/c.txt"), "old");
    EXPECT_EQ(keep.failed, 1);
    Misc::treeMove(source.c_str(), dst.c_str(), "res", true, nullptr);
    EXPECT_EQ(readFile(dst + "/c.txt"), "c.txt");

    // A source folder that does not exist gives no steps at all, not a failed one, so callers
    // cannot detect it by the failed count.
    expectCounts(Misc::treeMove((t.path() + "/none").c_str(), dst.c_str(), "res", true, nullptr), {0, 0, 0});
}

// The stop also holds for a walk: the first copy finishes and no second one starts.
TEST_F(WalkMove, StopFromAnotherThreadEndsTheWalk) {
    Reporter rep;
    rep.stopOnFirstCopy = true;
    Misc::treeMove(source.c_str(), dst.c_str(), "res", true, &rep);
    EXPECT_TRUE(rep.stopAnswer);
    EXPECT_EQ(rep.copied.size(), 1u);
    EXPECT_FALSE(Misc::isTreeMoving());
}

// A result is true only if it has at least one step and none failed, so a fresh one is false.
// Adding sums each count: 0 + 1 failed, 1 + 1 succeeded and 1 + 2 in total, and the one failure
// makes the sum false.
TEST(OpResult, SumAndTruth) {
    Misc::OpResult a, b;
    EXPECT_FALSE(static_cast<bool>(a));
    a.step(true);
    b.step(true);
    b.step(false);
    Misc::OpResult s = a + b;
    expectCounts(s, {1, 2, 3});
    EXPECT_TRUE(static_cast<bool>(a));
    EXPECT_FALSE(static_cast<bool>(s));
}

}  // namespace

}  // namespace common_base_tree_move_test
